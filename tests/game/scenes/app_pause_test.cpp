// The app leaving the front and quitting, in the whole Game scene: what the
// autosave writes (and that a second run continues from it), and which clock
// the pause screen gives back, also with an advertisement card up.
#include <gtest/gtest.h>

#include "engine/ads/local_ad_provider.h"
#include "engine/core/app_lifecycle.h"
#include "engine/core/time.h"
#include "game/ads/ad_card.h"
#include "game/ads/ads_control.h"
#include "game/ads/ads_show.h"
#include "game/core/app_pause.h"
#include "game/core/save_controller.h"
#include "game/inventory/cell_pad.h"
#include "game/inventory/inventory_controller.h"
#include "game/ui/screen_framework/screens_controller.h"
#include "game/ui/screen_pause.h"
#include "game/ui/screen_settings.h"
#include "tests/game/scenes/game_scene_fixture.h"

namespace Tarnwick::scene_test {
namespace {

using eng::AppEvent;
using eng::AppLifecycle;

// Raises app events on a running Game scene and checks the store, the clock and the screens. Put
// places items, an event triggers the autosave or the pause screen, and Continue rebuilds the
// scene over the same store to show what was kept. Reload replaces the world and the controller,
// so references taken before it are no longer valid. The lifecycle state and the time scale
// outlive a scene, so tests put them back by hand.
class AppPauseTest : public GameSceneTest {
protected:
    // Runs before the base destructor drops the session, so the event still reaches a live scene
    // unless TearDown has already ended it.
    ~AppPauseTest() override {
        // The app's place is process-wide: the next test starts in front.
        AppLifecycle::Raise(AppEvent::Foreground);
        // Coming to the front is not enough, because the pause screen keeps the clock at 0 until
        // Resume.
        eng::Time::SetTimeScale(1.0f);
    }
    // Writes straight into the given cell, which must exist. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void Put(int cell, const char* name, int count) {
        const Item* item = gc->inventory->FindItemByName(name);
        ASSERT_NE(item, nullptr) << name;
        gc->inventory->CellItems()[static_cast<size_t>(cell)]->CopyItem(item, count);
    }
    std::string CellName(int i) const {
        const CellPad& cell = *gc->inventory->CellItems()[static_cast<size_t>(i)];
        return cell.curItem ? cell.curItem->nameItem : "";
    }
    AppPause& App() { return *Find<AppPause>(); }
    ScreenPause& Pause() { return *Find<ScreenPause>(); }
    template <class T>
    T* Find() {
        return world->FindObjectOfType<T>(true);
    }
    // The flag must be in the store before Reload, because the scene starts inside that call.
    void Continue() {
        Store().SetInt("LoadSave", 2);
        Reload();
    }
};

// The autosave field is both the setting to apply and the result to expect.
struct AutosaveCase {
    const char* name;
    AppEvent event;
    bool autosave;
};

TEST_F(AppPauseTest, LeavingTheFrontOrQuittingSavesOnlyWithAutosaveOn) {
    const AutosaveCase cases[] = {
        {"background, autosave on", AppEvent::Background, true},
        {"background, autosave off", AppEvent::Background, false},
        {"quit, autosave on", AppEvent::Quit, true},
        {"quit, autosave off", AppEvent::Quit, false},
    };
    for (const AutosaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the store before the rebuild removes the save and the setting left by the
        // previous case.
        Store().DeleteAll();
        Reload();
        // Without the key autosave is on. It is written after the scene has started, so the
        // setting has to be looked up when the event arrives.
        if (!c.autosave) Store().SetInt("Autosave", 0);
        Put(0, "Plank", 7);
        AppLifecycle::Raise(c.event);
        EXPECT_EQ(App().Autosaves(), c.autosave ? 1 : 0);
        EXPECT_EQ(Store().GetInt(SaveController::kHasSaveKey, 0), c.autosave ? 2 : 0);
        // Going to the background stops the clock, while quitting leaves it at 1.
        EXPECT_EQ(eng::Time::TimeScale(), c.event == AppEvent::Background ? 0.0f : 1.0f);
        AppLifecycle::Raise(AppEvent::Foreground);
        eng::Time::SetTimeScale(1.0f);

        // The next run of the app continues with what was there when it left.
        Continue();
        EXPECT_EQ(CellName(0), c.autosave ? "Plank" : "");
    }
}

TEST_F(AppPauseTest, TheAutosaveKeepsTheLatestChangeOverAnEarlierManualSave) {
    Put(0, "Plank", 2);
    ASSERT_TRUE(gc->saveController->Save());
    // Added after the manual save, so only the autosave can bring the Rope back.
    Put(1, "Rope", 3);
    AppLifecycle::Raise(AppEvent::Background);
    Continue();
    EXPECT_EQ(CellName(0), "Plank");
    EXPECT_EQ(CellName(1), "Rope");
}

TEST_F(AppPauseTest, ResumeGivesBackTheClockTheGameHadWhenItLeft) {
    struct Case {
        const char* name;
        bool settingsOpen;
        float resumed;
    };
    // The settings screen has already stopped the clock, so Resume must return 0 there and not
    // simply 1.
    for (const Case& c : {Case{"in play", false, 1.0f}, Case{"under the settings screen", true, 0.0f}}) {
        SCOPED_TRACE(c.name);
        Reload();
        if (c.settingsOpen) gc->screens->ShowScreen<ScreenSettings>(false);
        Frames(2);
        AppLifecycle::Raise(AppEvent::Background);
        Frames(2);
        AppLifecycle::Raise(AppEvent::Foreground);
        Frames(2);
        ASSERT_TRUE(Pause().IsShowed());
        EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
        // Leaving again from the pause screen must not make it give back a stopped clock.
        AppLifecycle::Raise(AppEvent::Background);
        AppLifecycle::Raise(AppEvent::Foreground);
        Frames(2);
        Pause().Resume();
        Frames(2);
        EXPECT_FALSE(Pause().IsShowed());
        EXPECT_EQ(eng::Time::TimeScale(), c.resumed);
        EXPECT_EQ(Find<ScreenSettings>()->IsShowed(), c.settingsOpen);
    }
}

TEST_F(AppPauseTest, ThePeriodicAdTimerStandsStillWhileTheAppIsAwayAndUnderThePauseScreen) {
    AdsControl& ads = *gc->adscontrol;
    Frames(60);
    const float before = ads.timerAds;
    EXPECT_GT(before, 0.9f);
    AppLifecycle::Raise(AppEvent::Background);
    // These 120 frames and the 120 under the pause screen are four seconds of ticks that must add
    // nothing to the timer.
    Frames(120);
    AppLifecycle::Raise(AppEvent::Foreground);
    Frames(120);
    EXPECT_FLOAT_EQ(ads.timerAds, before);
    Pause().Resume();
    Frames(60);
    // Sixty frames are one second. The tolerance of 0.05 allows for three frames.
    EXPECT_NEAR(ads.timerAds, before + 1.0f, 0.05f);
}

// With the in-game advertising service, whose card stops the clock itself.
class AppPauseWithAdsTest : public AppPauseTest {
protected:
    static eng::LocalAdProvider& Provider() {
        static eng::LocalAdProvider provider{{0.1f, 0.2f, 1.0f}};
        return provider;
    }
    // The base constructor has already started a scene without this provider, so the scenes are
    // registered again and rebuilt.
    void SetUp() override {
        RegisterScenes(*Config(), nullptr, &Provider(), nullptr);
        Store().SetInt(AdsControl::kShowStartKey, AdsControl::kShownStart);
        Reload();
    }
    void TearDown() override {
        // The scene goes first, while its registration with the provider still stands. The plain
        // registration is then restored for later tests.
        session.reset();
        RegisterScenes(*Config());
    }
};

TEST_F(AppPauseWithAdsTest, AnAdCardClosedAfterTheAppCameBackLeavesTheGameUnderThePauseScreen) {
    AdsShow& ads = *AdsShow::Existing();
    AdCard& card = *ads.GetGameObject().GetComponent<AdCard>();
    Frames(60);
    ads.ShowAd();
    Frames(2);
    ASSERT_TRUE(card.Shown());
    AppLifecycle::Raise(AppEvent::Background);
    AppLifecycle::Raise(AppEvent::Foreground);
    // The countdown has to run although the clock stands at 0. Ten frames are added as a margin.
    Frames(static_cast<int>(card.interstitialSeconds * 60.0f) + 10);
    ASSERT_EQ(card.SecondsLeft(), 0.0f);
    card.Close();
    Frames(2);
    EXPECT_TRUE(Pause().IsShowed());
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);  // the pause screen still holds the game
    Pause().Resume();
    // The card had stopped the clock before the app left. Had that 0 been remembered, Resume would
    // leave the game frozen.
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace Tarnwick::scene_test
