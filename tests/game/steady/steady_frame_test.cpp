// A counted stretch of the real Game scene: once it has settled (its sprites
// painted, every pool member woken once), play and the first showing of a
// message and of the screens that come in the middle of a game allocate nothing.
// This suite replaces the global operator new to count.
#include <gtest/gtest.h>

#include <string>

#include "bench/support/allocation_counter.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_warm.h"
#include "engine/store/prefs.h"
#include "game/ads/ads_control.h"
#include "game/core/save_controller.h"
#include "game/ocean/object_controller.h"
#include "game/ui/screen_death.h"
#include "game/ui/screen_framework/screens_controller.h"
#include "game/ui/screen_pause.h"
#include "game/ui/screen_settings.h"
#include "tests/game/scenes/game_scene_fixture.h"

namespace Tarnwick::scene_test {
namespace {

class SteadyFrameTest : public GameSceneTest {
protected:
    // Walks forward, turning, and counts what the frames allocate (the fed
    // input is not the frame's).
    uint64_t CountedFrames(int n) {
        uint64_t total = 0;
        for (int i = 0; i < n; ++i) {
            session->systems.input->FeedEvent(eng::InputEvent::MouseMove({0.0f, 0.0f}, {1.0f, 0.0f}));
            bench::AllocationScope scope;
            world->Tick(kFrame);
            total += scope.Count();
        }
        return total;
    }
};

TEST_F(SteadyFrameTest, PlayAndTheFirstMessagePauseSettingsAndDeathAllocateNothingOnceSettled) {
    // A returning player: the first run's ad, 15 s in, writes a new store key once.
    eng::Prefs::SetInt(AdsControl::kShowStartKey, 1);
    Reload();
    auto* warmer = world->FindObjectOfType<eng::UIWarmer>(true);
    ASSERT_NE(warmer, nullptr);
    for (int i = 0; i < 2000 && warmer->Pending() > 0; ++i) Frames(1);
    EXPECT_EQ(warmer->Pending(), 0u);
    auto* pools = world->FindObjectOfType<ObjectController>();
    ASSERT_NE(pools, nullptr);
    pools->WakeEveryMember();
    session->systems.input->FeedEvent(eng::InputEvent::KeyDown(eng::KeyFromName("w")));
    Frames(120);

    EXPECT_EQ(CountedFrames(240), 0u) << "walking about";

    const std::string message = "The raft creaks as a wave lifts it";
    const std::string icon = SaveController::kSavedIcon;
    {
        bench::AllocationScope scope;
        gc->AddInfoMsg(message, icon);
        EXPECT_EQ(scope.Count() + CountedFrames(240), 0u) << "a message coming up";
    }
    // The screens over a world standing still: what stops moving joins the
    // render grid where it stands (the grid's business), not counted here.
    // Hiding the pause or settings screen sets the game going again.
    const auto firstShowing = [&](auto show) {
        eng::Time::SetTimeScale(0.0f);
        Frames(10);
        bench::AllocationScope scope;
        show();
        for (int i = 0; i < 30; ++i) world->Tick(kFrame);
        return scope.Count();
    };
    EXPECT_EQ(firstShowing([&] { gc->screens->PushScreen<ScreenPause>(true); }), 0u) << "the pause screen";
    gc->screens->HideScreen<ScreenPause>();
    EXPECT_EQ(firstShowing([&] { gc->screens->PushScreen<ScreenSettings>(true); }), 0u) << "the settings screen";
    gc->screens->HideScreen<ScreenSettings>();
    EXPECT_EQ(firstShowing([&] { gc->screens->ShowScreen<ScreenDeath>(false); }), 0u) << "the death screen";
    EXPECT_TRUE(gc->screens->FoundScreen<ScreenDeath>()->IsShowed());
    // Switching screens by hiding the others walks copies of the lists.
    {
        bench::AllocationScope scope;
        gc->screens->HideAll();
        gc->screens->ShowScreen<ScreenDeath>(true);
        gc->screens->PushScreen<ScreenSettings>(false);
        EXPECT_EQ(scope.Count(), 0u) << "hiding all, showing one alone, pushing over it";
    }
}

}  // namespace
}  // namespace Tarnwick::scene_test
