/*
 * Checks the local ad provider's start-up, loads, shows and closes without waiting, since time
 * passes only through the seconds given to Tick. The fixture records the events of each ad format
 * in its own list, and the tests compare those lists, order included, and the format's status. A
 * load can succeed only after a key is set, Initialize is called and the start-up delay has been
 * ticked away, which Start does for the tests that need it.
 */
#include "engine/ads/local_ad_provider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace eng {
namespace {

// As the tests below bear out: 0.2 s to start, 1 s for a load to fill and 5 s for one to time out.
constexpr LocalAdSettings kSettings{0.2f, 1.0f, 5.0f};

class LocalAds : public ::testing::Test {
protected:
    // `format` is captured by value because the loop variable is gone by the time an event
    // arrives.
    LocalAds() {
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
            ads.SetEventHandler(format, [this, format](AdEvent e) { (format == AdFormat::Rewarded ? rewarded : interstitial).push_back(e); });
    }
    void Start() {
        ads.SetSdkKey("key");
        ads.Initialize();
        ads.Tick(kSettings.initSeconds);
        ASSERT_TRUE(ads.IsInitialized());
    }

    LocalAdProvider ads{kSettings};
    std::vector<AdEvent> interstitial, rewarded;
};

TEST_F(LocalAds, StartsOnlyWithAKeyAndWhenAllowed) {
    ads.Initialize();
    // Five times the start-up delay, so a provider that is still not started was held back by the
    // missing key, not by time.
    ads.Tick(1.0f);
    EXPECT_FALSE(ads.IsInitialized());  // no key
    ads.SetSdkKey("key");
    ads.SetCanInitialize(false);
    ads.Initialize();
    ads.Tick(1.0f);
    EXPECT_FALSE(ads.IsInitialized());
    ads.SetCanInitialize(true);
    ads.Initialize();
    // Two ticks of 0.1 s add up to the 0.2 s delay: the first is not enough, the second completes
    // it.
    ads.Tick(0.1f);
    EXPECT_FALSE(ads.IsInitialized());
    ads.Tick(0.1f);
    EXPECT_TRUE(ads.IsInitialized());
    // The two refused calls are counted as well.
    EXPECT_EQ(ads.InitializeCalls(), 3);
}

// No Tick is needed here: the failure is raised inside Load itself.
TEST_F(LocalAds, LoadsBeforeStartFailAtOnce) {
    ads.Load(AdFormat::Interstitial, "unit");
    EXPECT_EQ(interstitial, std::vector<AdEvent>{AdEvent::LoadFailed});
    EXPECT_EQ(ads.Status(AdFormat::Interstitial), AdStatus::NotLoaded);
}

struct FillCase {
    AdFill fill;
    // Zero means that the event comes from within Load, before any Tick.
    float eventAfter;  // seconds
    AdEvent event;
    AdStatus statusAfter;
};

class LocalAdsFill : public LocalAds, public ::testing::WithParamInterface<FillCase> {};

TEST_P(LocalAdsFill, LoadEndsAsTheFillSays) {
    Start();
    const FillCase c = GetParam();
    ads.SetFill(c.fill);
    ads.Load(AdFormat::Rewarded, "unit");
    if (c.eventAfter > 0.0f) {
        EXPECT_EQ(ads.Status(AdFormat::Rewarded), AdStatus::Loading);
        ads.Load(AdFormat::Rewarded, "unit");  // one at a time
        // The two ticks reach 0.9 and then 1.1 times the expected delay. For the timeout that is
        // 4.5 s with no event yet, then 5.5 s with exactly one, although Load was called twice.
        ads.Tick(c.eventAfter * 0.9f);
        EXPECT_TRUE(rewarded.empty());
        ads.Tick(c.eventAfter * 0.2f);
    }
    EXPECT_EQ(rewarded, std::vector<AdEvent>{c.event});
    EXPECT_EQ(ads.Status(AdFormat::Rewarded), c.statusAfter);
    EXPECT_EQ(ads.Status(AdFormat::Interstitial), AdStatus::NotLoaded);
}

INSTANTIATE_TEST_SUITE_P(Fills, LocalAdsFill,
                         ::testing::Values(FillCase{AdFill::Fill, 1.0f, AdEvent::Loaded, AdStatus::Loaded},
                                           FillCase{AdFill::NoFill, 0.0f, AdEvent::LoadFailed, AdStatus::NotLoaded},
                                           FillCase{AdFill::Timeout, 5.0f, AdEvent::LoadFailed,
                                                    AdStatus::NotLoaded}));

TEST_F(LocalAds, ShowingAndClosingRaiseTheFormatsEvents) {
    Start();
    ads.Show(AdFormat::Rewarded);  // nothing loaded
    ads.Load(AdFormat::Rewarded, "unit");
    ads.Tick(1.0f);
    ads.Show(AdFormat::Rewarded);
    ads.Click(AdFormat::Rewarded);
    // `true` closes the ad as watched to its end. The reward must arrive before Hidden, so a
    // handler of Hidden already knows whether it was earned.
    ads.Close(AdFormat::Rewarded, true);
    EXPECT_EQ(rewarded, (std::vector<AdEvent>{AdEvent::DisplayFailed, AdEvent::Loaded, AdEvent::Displayed,
                                              AdEvent::RevenuePaid, AdEvent::Clicked, AdEvent::RewardReceived,
                                              AdEvent::Hidden}));
    // Showing uses the ad up; another Load is needed before the next Show.
    EXPECT_EQ(ads.Status(AdFormat::Rewarded), AdStatus::NotLoaded);

    // An interstitial pays nothing, closed early or not.
    ads.Load(AdFormat::Interstitial, "unit");
    ads.Tick(1.0f);
    ads.Show(AdFormat::Interstitial);
    ads.Close(AdFormat::Interstitial, true);
    EXPECT_EQ(interstitial, (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::Displayed, AdEvent::Hidden}));
}

TEST_F(LocalAds, ARewardedAdClosedEarlyPaysNoReward) {
    Start();
    ads.Load(AdFormat::Rewarded, "unit");
    ads.Tick(1.0f);
    ads.Show(AdFormat::Rewarded);
    ads.Close(AdFormat::Rewarded, false);
    EXPECT_EQ(rewarded.back(), AdEvent::Hidden);
    EXPECT_EQ(std::count(rewarded.begin(), rewarded.end(), AdEvent::RewardReceived), 0);
}

// A handler that loads again from its own event must find the slot free.
TEST_F(LocalAds, AHandlerMayLoadAgainFromAFailedLoad) {
    Start();
    ads.SetFill(AdFill::Timeout);
    int failures = 0;
    ads.SetEventHandler(AdFormat::Interstitial, [&](AdEvent e) {
        // Only the first failure loads again; without the count each timeout would start another
        // load.
        if (e == AdEvent::LoadFailed && ++failures == 1) ads.Load(AdFormat::Interstitial, "unit");
    });
    ads.Load(AdFormat::Interstitial, "unit");
    ads.Tick(5.0f);
    // The second load began inside the Tick that failed the first, so that Tick must not clear the
    // slot after calling the handler. The new load then gets its own full 5 s.
    EXPECT_EQ(ads.Status(AdFormat::Interstitial), AdStatus::Loading);
    ads.Tick(5.0f);
    EXPECT_EQ(failures, 2);
}

}  // namespace
}  // namespace eng
