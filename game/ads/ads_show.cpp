/*
 * Drives the provider from one registered component: Start launches the routine that initializes
 * the service, Update ticks it, and events come back through one handler per format. Each handler
 * counts the event and asks for the next load once an advertisement has been used up. ShowAd and
 * ShowAdReward show what is ready or ask for a load instead.
 */
#include "game/ads/ads_show.h"

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Tarnwick {

using eng::AdEvent;
using eng::AdFormat;

void AdsShow::Awake() {
    // A duplicate stays unregistered, and the checks of this flag keep it from starting, ticking
    // or unhooking the service that the first one uses.
    m_Registered = RegisterInstance();
    if (m_Registered) GetWorld().DontDestroyOnLoad(&GetGameObject());
}

void AdsShow::Start() {
    if (m_Registered && provider) StartRoutine(StartSdk());
}

void AdsShow::OnDestroy() {
    // The service outlives this object: it must not call back into it.
    if (m_Registered && provider) {
        provider->SetInitializedHandler(nullptr);
        provider->SetEventHandler(AdFormat::Interstitial, nullptr);
        provider->SetEventHandler(AdFormat::Rewarded, nullptr);
    }
    UnregisterInstance();
}

// Real time: a paused game still starts and loads advertisements.
void AdsShow::Update() {
    if (m_Registered && provider) provider->Tick(eng::Time::UnscaledDeltaTime());
}

eng::Routine AdsShow::StartSdk() {
    provider->SetInitializedHandler([] {});
    provider->SetSdkKey(sdkKey);
    provider->SetUserId(kUserId);
    provider->Initialize();
    co_await eng::NextFrame{};
    // At most ten retries half a second apart, so about 5 s of real time after the first attempt;
    // waiting in real time keeps a paused game from holding this up.
    while (!provider->IsInitialized() && m_InitRetries < kMaxInitRetries) {
        co_await eng::WaitSecondsRealtime{kRetrySeconds};
        provider->SetSdkKey(sdkKey);
        provider->Initialize();
        ++m_InitRetries;
    }
    // Set up even when the service never came up: loads then simply fail.
    InitializeInterstitialAds();
    InitializeRewardedAds();
    m_FormatsSetUp = true;
}

void AdsShow::InitializeInterstitialAds() {
    // The handler goes in before the load is asked for, so no result can arrive unheard, even one
    // reported during the Load call.
    provider->SetEventHandler(AdFormat::Interstitial, [this](AdEvent event) { OnInterstitialEvent(event); });
    LoadInterstitial();
}

void AdsShow::InitializeRewardedAds() {
    provider->SetEventHandler(AdFormat::Rewarded, [this](AdEvent event) { OnRewardedEvent(event); });
    LoadRewardedAd();
}

void AdsShow::LoadInterstitial() {
    if (!provider) return;
    // Counts requests made, whatever the provider does with them, so it can exceed loaded plus
    // loadFailed.
    ++CountsOf(AdFormat::Interstitial).loadsAsked;
    provider->Load(AdFormat::Interstitial, interstitialUnitId);
}

void AdsShow::LoadRewardedAd() {
    if (!provider) return;
    ++CountsOf(AdFormat::Rewarded).loadsAsked;
    provider->Load(AdFormat::Rewarded, rewardedUnitId);
}

void AdsShow::Count(FormatCounts& counts, AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: ++counts.loaded; break;
        case AdEvent::LoadFailed: ++counts.loadFailed; break;
        case AdEvent::Displayed: ++counts.displayed; break;
        case AdEvent::Clicked: ++counts.clicked; break;
        case AdEvent::Hidden: ++counts.hidden; break;
        case AdEvent::DisplayFailed: ++counts.displayFailed; break;
        case AdEvent::RewardReceived: ++counts.rewardsReceived; break;
        // Listed without a counter, since FormatCounts keeps none for revenue.
        case AdEvent::RevenuePaid: break;
    }
}

// A failed load asks for no new one: the next show does.
void AdsShow::OnInterstitialEvent(AdEvent event) {
    Count(CountsOf(AdFormat::Interstitial), event);
    switch (event) {
        case AdEvent::Loaded: retryAttempt = 0; break;
        case AdEvent::LoadFailed: ++retryAttempt; break;
        case AdEvent::Hidden:
        // Either way the advertisement is gone, so the next one is loaded at once to be ready for
        // the next ShowAd.
        case AdEvent::DisplayFailed: LoadInterstitial(); break;
        default: break;
    }
}

// A failed load is only counted here; the next ShowAdReward call asks again.
void AdsShow::OnRewardedEvent(AdEvent event) {
    Count(CountsOf(AdFormat::Rewarded), event);
    switch (event) {
        case AdEvent::Loaded: retryAttempt = 0; break;
        case AdEvent::Hidden:
        case AdEvent::DisplayFailed: LoadRewardedAd(); break;
        default: break;
    }
}

void AdsShow::ShowAd() {
    if (!provider) return;
    if (provider->IsReady(AdFormat::Interstitial))
        provider->Show(AdFormat::Interstitial);
    else
        LoadInterstitial();
}

// True means only that Show was called. Whether the player earned the reward comes later, as a
// RewardReceived event.
bool AdsShow::ShowAdReward() {
    if (!provider) return false;
    if (provider->IsReady(AdFormat::Rewarded)) {
        provider->Show(AdFormat::Rewarded);
        return true;
    }
    LoadRewardedAd();
    return false;
}

}  // namespace Tarnwick
