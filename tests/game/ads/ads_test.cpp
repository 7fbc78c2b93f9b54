#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/local_ad_provider.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "engine/store/prefs.h"
#include "game/ads/ad_card.h"
#include "game/ads/ads_control.h"
#include "game/ads/ads_show.h"

namespace Tarnwick {
namespace {

using eng::AdFill;
using eng::AdFormat;
using eng::AdStatus;

class Ads : public ::testing::Test {
protected:
    Ads() { eng::Prefs::Install(store.get()); }
    ~Ads() override {
        eng::Time::SetTimeScale(1.0f);
        eng::Prefs::Install(nullptr);
    }

    AdsShow& MakeAds() {
        eng::GameObject* go = world.CreateObject(AdsShow::kObjectName);
        AdsShow* ads = go->AddComponent<AdsShow>();
        ads->sdkKey = "key";
        ads->interstitialUnitId = "0123456789abcdef";
        ads->rewardedUnitId = "fedcba9876543210";
        ads->provider = &provider;
        card = go->AddComponent<AdCard>();
        card->provider = &provider;
        return *ads;
    }
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) world.Tick(1.0 / 60.0);
    }

    std::unique_ptr<eng::KeyValueStore> store = eng::KeyValueStore::InMemory();
    eng::LocalAdProvider provider{{0.2f, 1.0f, 5.0f}};
    eng::World world;
    AdCard* card = nullptr;
};

TEST_F(Ads, StartUpRetriesTenTimesThenSetsUpBothFormatsAnyway) {
    provider.SetCanInitialize(false);
    AdsShow& ads = MakeAds();
    Seconds(4.0);
    EXPECT_FALSE(ads.FormatsSetUp());
    Seconds(1.5);
    EXPECT_TRUE(ads.FormatsSetUp());
    EXPECT_EQ(ads.InitRetries(), AdsShow::kMaxInitRetries);
    EXPECT_EQ(provider.InitializeCalls(), 1 + AdsShow::kMaxInitRetries);
    EXPECT_EQ(provider.UserId(), AdsShow::kUserId);
    EXPECT_EQ(ads.Counts(AdFormat::Interstitial).loadFailed, 1);
    EXPECT_EQ(ads.Counts(AdFormat::Rewarded).loadFailed, 1);
    EXPECT_EQ(ads.retryAttempt, 1);  // counts interstitial failures only
    Seconds(10.0);
    EXPECT_EQ(ads.Counts(AdFormat::Interstitial).loadsAsked, 1);  // a failed load asks for no new one
}

TEST_F(Ads, AServiceThatComesUpStopsTheRetriesAndLoadsBoth) {
    AdsShow& ads = MakeAds();
    Seconds(2.0);
    EXPECT_TRUE(ads.FormatsSetUp());
    EXPECT_LE(ads.InitRetries(), 1);
    EXPECT_EQ(provider.Status(AdFormat::Interstitial), AdStatus::Loaded);
    EXPECT_EQ(provider.Status(AdFormat::Rewarded), AdStatus::Loaded);
}

TEST_F(Ads, ARewardIsGrantedOnlyWhenALoadedAdStartsAndAfterAFailedLoadOnTheRetry) {
    provider.SetFill(AdFill::NoFill);
    AdsShow& ads = MakeAds();
    Seconds(2.0);
    EXPECT_FALSE(ads.ShowAdReward());  // none: asks again, which fails again
    EXPECT_EQ(ads.Counts(AdFormat::Rewarded).loadsAsked, 2);
    provider.SetFill(AdFill::Fill);
    EXPECT_FALSE(ads.ShowAdReward());  // the retry starts a load
    Seconds(1.2);
    EXPECT_TRUE(ads.ShowAdReward());
    world.Tick(1.0 / 60.0);
    EXPECT_TRUE(card->Shown());
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);  // the game stands still under the card
    card->Close();
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_EQ(ads.Counts(AdFormat::Rewarded).rewardsReceived, 0);       // closed before the countdown ended
    EXPECT_EQ(provider.Status(AdFormat::Rewarded), AdStatus::Loading);  // hidden: the next one loads
}

// Loads that fail (no fill, timeout) ask for no new one; a failed or finished
// show asks for the next; only interstitial failures count in retryAttempt,
// and a load of either format clears it.
TEST_F(Ads, EachFormatHandlesItsEventsAsTheServiceRaisesThem) {
    provider.SetFill(AdFill::Timeout);
    AdsShow& ads = MakeAds();
    Seconds(0.7);  // started, and the first retry check saw it
    ASSERT_TRUE(ads.FormatsSetUp());
    EXPECT_EQ(provider.Status(AdFormat::Interstitial), AdStatus::Loading);
    Seconds(5.2);  // both time out
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(eng::AdFormatName(format));
        EXPECT_EQ(ads.Counts(format).loadFailed, 1);
        EXPECT_EQ(ads.Counts(format).loadsAsked, 1);
        // A show of nothing fails to display, which asks for the next load.
        provider.SetFill(AdFill::Fill);
        provider.Show(format);
        EXPECT_EQ(ads.Counts(format).displayFailed, 1);
        EXPECT_EQ(ads.Counts(format).loadsAsked, 2);
        provider.SetFill(AdFill::Timeout);
    }
    EXPECT_EQ(ads.retryAttempt, 1);
    Seconds(1.2);
    EXPECT_EQ(ads.retryAttempt, 0);
    ASSERT_EQ(provider.Status(AdFormat::Rewarded), AdStatus::Loaded);
    ASSERT_TRUE(ads.ShowAdReward());
    world.Tick(1.0 / 60.0);  // the card opens on its next frame
    card->LearnMore();
    EXPECT_EQ(ads.Counts(AdFormat::Rewarded).clicked, 1);
    Seconds(card->rewardedSeconds + 0.1);
    card->Close();
    EXPECT_EQ(ads.Counts(AdFormat::Rewarded).rewardsReceived, 1);  // watched to the end
    EXPECT_EQ(ads.Counts(AdFormat::Rewarded).loadsAsked, 3);       // hidden: the next one
}

TEST_F(Ads, TheCardClosesOnlyAfterItsCountdown) {
    AdsShow& ads = MakeAds();
    Seconds(2.0);
    ads.ShowAd();
    world.Tick(1.0 / 60.0);
    ASSERT_TRUE(card->Shown());
    Seconds(card->interstitialSeconds + 0.1);  // the card counts real time while the game is paused
    EXPECT_EQ(card->SecondsLeft(), 0.0f);
    card->Close();
    EXPECT_EQ(ads.Counts(AdFormat::Interstitial).hidden, 1);
    Seconds(1.2);
    EXPECT_EQ(provider.Status(AdFormat::Interstitial), AdStatus::Loaded);
}

class AdsTimers : public Ads {
protected:
    AdsControl& MakeControl(float delay) {
        AdsControl* control = world.CreateObject("AdsControl")->AddComponent<AdsControl>();
        control->delayAds = delay;
        control->links.showAd = [] { ++s_Shown; };
        s_Shown = 0;
        return *control;
    }
    static inline int s_Shown = 0;
};

TEST_F(AdsTimers, TheFirstGameInterstitialComesOncePerInstallation) {
    AdsControl& control = MakeControl(1000.0f);
    control.Init();
    Seconds(14.9);
    EXPECT_EQ(s_Shown, 0);
    Seconds(0.2);
    EXPECT_EQ(s_Shown, 1);
    EXPECT_EQ(eng::Prefs::GetInt(AdsControl::kShowStartKey, 0), AdsControl::kShownStart);

    AdsControl& again = MakeControl(1000.0f);  // the next game
    again.Init();
    Seconds(20.0);
    EXPECT_EQ(s_Shown, 0);
    EXPECT_FALSE(again.FirstAdPending());
}

TEST_F(AdsTimers, TheSceneCanTurnTheFirstInterstitialOff) {
    AdsControl& control = MakeControl(1000.0f);
    control.showAdsStart = false;
    control.Init();
    Seconds(16.0);
    EXPECT_EQ(s_Shown, 0);
    EXPECT_EQ(eng::Prefs::GetInt(AdsControl::kShowStartKey, 0), 0);
}

TEST_F(AdsTimers, ThePeriodicTimerStandsStillWhilePaused) {
    eng::Prefs::SetInt(AdsControl::kShowStartKey, 2);
    AdsControl& control = MakeControl(10.0f);
    control.Init();
    Seconds(6.0);
    eng::Time::SetTimeScale(0.0f);
    Seconds(30.0);
    EXPECT_EQ(s_Shown, 0);
    eng::Time::SetTimeScale(1.0f);
    Seconds(4.2);
    EXPECT_EQ(s_Shown, 1);
    Seconds(10.1);
    EXPECT_EQ(s_Shown, 2);
}

}  // namespace
}  // namespace Tarnwick
