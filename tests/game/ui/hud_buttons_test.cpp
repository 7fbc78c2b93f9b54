// The gameplay screen's buttons: what each press asks for, the selection
// guard, the button groups of each player state and the chest button's slide.
#include <map>
#include <string>
#include <vector>

#include "engine/input/on_screen_control.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/screen_framework/screens_controller.h"
#include "game/ui/screen_gameplay.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tarnwick::hud_test {
namespace {

// Counts what the buttons ask of the game.
struct GameRecorder {
    bool canSelect = true;
    std::map<std::string, int> calls;

    bool CheckCanSelect() { return canSelect; }
    // The name is a template argument, so each action gets its own member function taking no
    // arguments, which is the shape the links are bound with. One recorder can then tell all the
    // actions apart without a handler written for each.
    template <const char* Name>
    void Count() {
        // A name not yet in the map starts at zero, so its first call makes it 1. Names that were
        // never asked for have no entry, which lets a test compare whole maps.
        ++calls[Name];
    }
};

// These are named arrays and not plain literals because a string literal cannot be a template
// argument, while the address of an array with static storage can. The same names serve as the
// keys of the recorder's map.
constexpr char kBuildPiece[] = "BuildPiece", kTakeItem[] = "TakeItem", kInteractBtn[] = "InteractBtn",
               kCancelBuild[] = "CancelBuild", kRotateBuild[] = "RotateBuild",
               kTakeChest[] = "TakeChestSupply", kInventory[] = "ScreenInventory", kCraft[] = "ScreenCraft",
               kMission[] = "ScreenMissions", kChestSupply[] = "ScreenChestSupply",
               kSettings[] = "ScreenSettings";

class HudButtonsTest : public HudTest {
protected:
    // The links must be bound before the frame at the end. A screen that starts with a panel's
    // link unbound greys that panel's button, and the presses below would then be refused.
    HudButtonsTest() {
        GameplayLinks& l = screen().links;
        // The guard reads canSelect when it is called, so a test can still change the answer after
        // the fixture is built.
        l.checkCanSelect = {&game, &GameRecorder::CheckCanSelect};
        l.buildPiece = {&game, &GameRecorder::Count<kBuildPiece>};
        l.takeItem = {&game, &GameRecorder::Count<kTakeItem>};
        l.interactBtn = {&game, &GameRecorder::Count<kInteractBtn>};
        l.cancelBuild = {&game, &GameRecorder::Count<kCancelBuild>};
        l.rotateBuild = {&game, &GameRecorder::Count<kRotateBuild>};
        l.takeChestSupply = {&game, &GameRecorder::Count<kTakeChest>};
        l.showInventory = {&game, &GameRecorder::Count<kInventory>};
        l.showCraft = {&game, &GameRecorder::Count<kCraft>};
        l.showMission = {&game, &GameRecorder::Count<kMission>};
        l.showChestSupply = {&game, &GameRecorder::Count<kChestSupply>};
        l.showSettings = {&game, &GameRecorder::Count<kSettings>};
        Frame();  // the screen's Start adds the listeners
    }
    ScreenGameplay& screen() { return *hud.screen; }
    // Presses and expects exactly `call` to have been asked for, once.
    void ExpectPressCalls(const std::string& button, const char* call) {
        // Calls left from an earlier press would otherwise be counted against this button.
        game.calls.clear();
        // Press returns the reason a press was refused, and an empty string when it was accepted.
        // A refusal ends only this helper; the calling test goes on to its next button.
        ASSERT_EQ(Press(button), "");
        std::map<std::string, int> expected;
        // A null call leaves the expected map empty: the press must be accepted and yet ask for
        // nothing. Comparing whole maps also catches a button that triggers a second action
        // besides its own.
        if (call) expected[call] = 1;
        EXPECT_EQ(game.calls, expected) << button;
    }
    // Checks the whole parent chain, so a button under a hidden group counts as hidden even if its
    // own object is switched on.
    static bool Shown(const eng::Ref<eng::Button>& b) { return b->GetGameObject().ActiveInHierarchy(); }

    GameRecorder game;
};

TEST_F(HudButtonsTest, EachButtonAsksForItsOwnAction) {
    const struct {
        const char* button;
        const char* call;
    } presses[] = {
        {"btnInventory", kInventory}, {"btnCraft", kCraft},   {"btnMission", kMission},
        {"btnSettings", kSettings},   {"btnTake", kTakeItem}, {"btnInteract", kInteractBtn},
        {"btnHook", nullptr},         {"btnAttack", nullptr},  // these reach the game as input actions
    };
    for (const auto& p : presses) ExpectPressCalls(p.button, p.call);

    // The build buttons start hidden and a hidden button refuses presses, so they are shown before
    // they are tried.
    screen().ShowBuildBtns(true);
    for (const auto& p : {std::pair{"btnBuild", kBuildPiece}, std::pair{"btnRotate", kRotateBuild},
                          std::pair{"btnCancelBuild", kCancelBuild}})
        ExpectPressCalls(p.first, p.second);

    screen().ShowChestBtn(true);
    // Lets the slide finish: 0.7 s rounds to 45 frames of 1/64 s. Before that the button may still
    // be off the left edge, out of reach of a press.
    Seconds(0.7);
    ExpectPressCalls("btnChest", kChestSupply);
}

TEST_F(HudButtonsTest, PanelsOpenOnlyWhenTheControllerAllowsSelecting) {
    // The three panel buttons still accept the press here, because the helper demands an empty
    // reason. The guard stops the action when pressed; it does not grey the button.
    game.canSelect = false;  // hook flying or player in the water
    for (const char* button : {"btnInventory", "btnCraft", "btnMission"}) ExpectPressCalls(button, nullptr);
    ExpectPressCalls("btnSettings", kSettings);
    ExpectPressCalls("btnTake", kTakeItem);
    screen().ShowChestBtn(true);
    Seconds(0.7);
    ExpectPressCalls("btnChest", kChestSupply);
}

// No button on screen is dead: a panel that nothing opens greys its button,
// and a greyed button takes no press until it is switched on.
TEST_F(HudTest, ButtonsThatNothingServesAreGreyedAndTakeNoPress) {
    // Built on the plain HudTest, whose links are all unbound, so that only the link set below is
    // served.
    ScreenGameplay& screen = *hud.screen;
    struct Counter {
        int n = 0;
        void Add() { ++n; }
    } settings;
    screen.links.showSettings = {&settings, &Counter::Add};
    Frame();  // the screen's Start
    const auto alpha = [](const eng::Ref<eng::Button>& b) {
        return b->GetGameObject().GetComponent<eng::CanvasGroup>()->Alpha();
    };
    for (const char* name : {"btnCraft", "btnMission"}) EXPECT_NE(Press(name), "") << name;
    EXPECT_FLOAT_EQ(alpha(screen.btnCraft), ScreenGameplay::kUnavailableAlpha);
    EXPECT_EQ(Press("btnSettings"), "");
    EXPECT_EQ(settings.n, 1);
    EXPECT_FLOAT_EQ(alpha(screen.btnSettings), 1.0f);

    screen.SetAvailable(screen.btnAttack, false);
    // The attack button reaches the game through this control and not through a link, so greying
    // the button must switch the control off as well.
    eng::OnScreenControl* hold = screen.btnAttack->GetGameObject().GetComponent<eng::OnScreenControl>();
    EXPECT_NE(Press("btnAttack"), "");
    EXPECT_FALSE(hold->IsActiveAndEnabled()) << "it holds no gamepad button either";
    screen.SetAvailable(screen.btnAttack, true);  // one call switches it on
    EXPECT_EQ(Press("btnAttack"), "");
    EXPECT_TRUE(hold->IsActiveAndEnabled());
    EXPECT_FLOAT_EQ(alpha(screen.btnAttack), 1.0f);
}

TEST_F(HudButtonsTest, ShowChestAsksForTheSupplyChest) {
    // ShowChest uses the takeChestSupply link, while pressing the chest button uses
    // showChestSupply; the two must not be swapped.
    screen().ShowChest();
    EXPECT_EQ(game.calls[kTakeChest], 1);
}

TEST_F(HudButtonsTest, ButtonGroupsFollowThePlayerState) {
    ScreenGameplay& s = screen();
    const std::vector<const eng::Ref<eng::Button>*> build{&s.btnBuild, &s.btnCancelBuild, &s.btnRotate};
    const std::vector<const eng::Ref<eng::Button>*> hands{&s.btnInventory, &s.btnCraft, &s.btnHook,
                                                          &s.btnAttack};
    const std::vector<const eng::Ref<eng::Button>*> always{&s.btnTake, &s.btnInteract, &s.btnMission,
                                                           &s.btnSettings};
    // The two groups are switched separately and are not opposites: BOAT hides both, so neither
    // can be worked out from the other.
    const struct {
        const char* state;
        bool buildShown, handsShown;
    } states[] = {{"BUILDING", true, false}, {"BOAT", false, false}, {"DEFAULT", false, true}};
    EXPECT_FALSE(Shown(s.btnBuild)) << "build buttons start hidden";
    for (const auto& st : states) {
        s.ShowBuildBtns(st.buildShown);
        s.ShowBtnsInventory(st.handsShown);
        for (auto* b : build)
            EXPECT_EQ(Shown(*b), st.buildShown) << st.state << " " << (*b)->GetGameObject().Name();
        for (auto* b : hands)
            EXPECT_EQ(Shown(*b), st.handsShown) << st.state << " " << (*b)->GetGameObject().Name();
        for (auto* b : always) EXPECT_TRUE(Shown(*b)) << st.state << " " << (*b)->GetGameObject().Name();
    }
}

TEST_F(HudButtonsTest, ChestButtonSlidesInFromItsRestAndJumpsBack) {
    ScreenGameplay& s = screen();
    eng::RectTransform& rect = *s.rectBtnChest;
    // Read before the first slide, since the end position is measured from it: rest + 230.
    const float rest = rect.AnchoredPosition().x;
    EXPECT_FALSE(Shown(s.btnChest));
    EXPECT_LT(rect.CanvasBounds().max.x, 0.0f) << "waits off the left edge";

    s.ShowChestBtn(true);
    EXPECT_TRUE(Shown(s.btnChest));
    // 19 frames, part of the way in. With the 26 frames further down that makes 45, about 0.70 s,
    // by which time the button must have arrived.
    Seconds(0.3);
    EXPECT_GT(rect.AnchoredPosition().x, rest);
    EXPECT_LT(rect.AnchoredPosition().x, rest + 230.0f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, rest + 230.0f);
    EXPECT_GT(rect.CanvasBounds().min.x, 0.0f) << "fully on screen once in";

    // Hiding works within the call: no frame runs before the checks, so the button must already be
    // inactive and back at its rest.
    s.ShowChestBtn(false);
    EXPECT_FALSE(Shown(s.btnChest));
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, rest);
}

TEST_F(HudButtonsTest, HidingDuringTheSlideLeavesNoDrift) {
    ScreenGameplay& s = screen();
    eng::RectTransform& rect = *s.rectBtnChest;
    const float rest = rect.AnchoredPosition().x;
    s.ShowChestBtn(true);
    Seconds(0.3);
    s.ShowChestBtn(false);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, rest);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, rest) << "the cut-off slide must not carry on";
    s.ShowChestBtn(true);
    // A second show with no frame in between must not add its distance to the first: the button
    // ends at rest + 230, not rest + 460.
    s.ShowChestBtn(true);
    Seconds(0.7);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, rest + 230.0f);
}

TEST_F(HudButtonsTest, TakeAndInteractAreReachableForTheInteractionRay) {
    EXPECT_EQ(screen().BtnTake(), screen().btnTake.Get());
    EXPECT_EQ(screen().BtnInteract(), screen().btnInteract.Get());
    EXPECT_EQ(screen().BtnTake()->GetGameObject().Name(), "btnTake");
}

// As in the game scene: the screens controller hides every screen at its
// start and the game controller shows the HUD a frame later.
class HudInScreensTest : public HudTest {
public:
    // Public because the test binds it as &HudInScreensTest::Take, and a class derived from this
    // one may not form that pointer to a protected member.
    void Take() { ++taken; }

protected:
    HudInScreensTest() {
        // Holds back Awake until the constructor ends, so the controller already has its list of
        // screens when it wakes.
        eng::World::DeferAwakeScope defer(world);
        screens = canvas->GetGameObject().AddComponent<ScreensController>();
        screens->currentScreens = {hud.screen};
    }

    ScreensController* screens = nullptr;
    int taken = 0;
};

TEST_F(HudInScreensTest, TheButtonsWorkOnceTheScreenIsShown) {
    hud.screen->links.takeItem = {this, &HudInScreensTest::Take};
    Frame();
    EXPECT_FALSE(hud.screen->GetGameObject().ActiveSelf());
    // The controller has hidden the screen in the frame before, so the button is inactive and the
    // press is refused.
    EXPECT_NE(Press("btnTake"), "");
    screens->ShowScreen<ScreenGameplay>(false);
    EXPECT_EQ(Press("btnTake"), "");
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(hud.screen->IsShowed());
}

}  // namespace
}  // namespace Tarnwick::hud_test
