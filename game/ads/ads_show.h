#pragma once
// The game's side of the advertising service, one for the whole run of the
// app (a later one destroys itself; it survives scene changes). It starts the
// service, keeps one interstitial and one rewarded advertisement loading, and
// shows them. The service itself is handed in by the scene builder and
// outlives every scene.
#include <cstdint>
#include <string>

#include "engine/ads/ad_provider.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"

namespace Tarnwick {

class AdsShow : public eng::Component, public eng::Singleton<AdsShow, eng::DuplicatePolicy::DestroyDuplicate> {
public:
    static constexpr const char* kObjectName = "Ads";
    static constexpr const char* kUserId = "USER_ID";
    static constexpr int kMaxInitRetries = 10;
    static constexpr float kRetrySeconds = 0.5f;

    // What happened to one format, for the state dump and tests.
    struct FormatCounts {
        int loadsAsked = 0;
        int loaded = 0;
        int loadFailed = 0;
        int displayed = 0;
        int hidden = 0;
        int displayFailed = 0;
        int clicked = 0;
        int rewardsReceived = 0;
    };

    std::string androidGameId;
    std::string iOSGameId;
    int32_t retryAttempt = 0;  // failed interstitial loads since the last good one

    std::string sdkKey;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    eng::AdProvider* provider = nullptr;

    // Shows a loaded interstitial, or asks for one (nothing shows now).
    void ShowAd();
    // True when a loaded rewarded advertisement starts to show; otherwise asks for one.
    bool ShowAdReward();

    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadInterstitial();
    void LoadRewardedAd();

    int InitRetries() const { return m_InitRetries; }
    bool FormatsSetUp() const { return m_FormatsSetUp; }
    const FormatCounts& Counts(eng::AdFormat format) const { return m_Counts[static_cast<size_t>(format)]; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine StartSdk();
    void OnInterstitialEvent(eng::AdEvent event);
    void OnRewardedEvent(eng::AdEvent event);
    FormatCounts& CountsOf(eng::AdFormat format) { return m_Counts[static_cast<size_t>(format)]; }
    static void Count(FormatCounts& counts, eng::AdEvent event);

    FormatCounts m_Counts[2];
    int m_InitRetries = 0;
    bool m_FormatsSetUp = false;
    bool m_Registered = false;
};

}  // namespace Tarnwick
