/*
 * Builds small scenes of images, groups, labels and canvases, then asks the event system which
 * object lies topmost under a screen point. The shared helper turns the answer into a name, so a
 * miss compares as text instead of a null pointer. The cases build up from draw order among
 * siblings and children to the settings that make an element transparent to touches, and then to
 * nested and competing canvases. Scene and canvas come from the fixture, and creation order
 * matters because later objects cover earlier ones.
 */
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::testing {
namespace {

class Raycast : public UITest {
protected:
    Raycast() : canvas(MakeCanvas()) {}

    // A point that hits nothing gives a null object, which becomes "(nothing)" so that a failed
    // expectation still prints readably.
    std::string HitName(const glm::vec2& screen) {
        GameObject* go = ui->Events().RaycastObject(screen);
        return go ? go->Name() : "(nothing)";
    }

    Canvas& canvas;
};

TEST_F(Raycast, TheLaterSiblingIsOnTop) {
    MakeImage(canvas, "back", {500.0f, 500.0f}, {400.0f, 400.0f});
    MakeImage(canvas, "front", {600.0f, 500.0f}, {400.0f, 400.0f});
    // The back image spans x 300 to 700 and the front one 400 to 800, so 350 lies in the back one
    // alone and 550 in both.
    EXPECT_EQ(HitName({350.0f, 500.0f}), "back");
    EXPECT_EQ(HitName({550.0f, 500.0f}), "front");
    EXPECT_EQ(HitName({1500.0f, 500.0f}), "(nothing)");

    // Moving the back one last in the sibling order puts it on top.
    canvas.GetTransform().GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(HitName({550.0f, 500.0f}), "back");
}

TEST_F(Raycast, ChildrenDrawOverTheirParent) {
    Image& panel = MakeImage(canvas, "panel", {500.0f, 500.0f}, {400.0f, 400.0f});
    // The position counts from the panel's lower left corner at (300, 300), so the cell is centred
    // at (500, 500) and spans 450 to 550.
    MakeImage(panel, "cell", {200.0f, 200.0f}, {100.0f, 100.0f});
    EXPECT_EQ(HitName({500.0f, 500.0f}), "cell");
    EXPECT_EQ(HitName({350.0f, 350.0f}), "panel");
}

TEST_F(Raycast, ElementsThatDoNotTakeTouchesAreSeenThrough) {
    MakeImage(canvas, "button", {500.0f, 500.0f}, {200.0f, 200.0f});
    struct Case {
        const char* what;
        std::function<void(Image&)> setUp;
    } cases[] = {
        {"not a raycast target", [](Image& i) { i.SetRaycastTarget(false); }},
        {"disabled", [](Image& i) { i.SetEnabled(false); }},
        {"inactive", [](Image& i) { i.GetGameObject().SetActive(false); }},
        {"in a group that lets touches through",
         [](Image& i) { i.GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
    };
    for (const Case& c : cases) {
        Image& cover = MakeImage(canvas, "cover", {500.0f, 500.0f}, {300.0f, 300.0f});
        // The cover must take the hit first; otherwise reaching the button below would not prove
        // that the setting did it.
        EXPECT_EQ(HitName({500.0f, 500.0f}), "cover");
        c.setUp(cover);
        EXPECT_EQ(HitName({500.0f, 500.0f}), "button") << c.what;
        world.DestroyImmediate(&cover.GetGameObject());
    }
}

// A group that blocks touches stops them at its members even when it is
// invisible; once it lets touches through, what is below gets them, and the
// group's whole subtree follows it.
TEST_F(Raycast, GroupsDecideForTheirWholeSubtree) {
    MakeImage(canvas, "button", {500.0f, 500.0f}, {200.0f, 200.0f});
    Image& fade = MakeImage(canvas, "fade", {960.0f, 540.0f}, {1920.0f, 1080.0f});
    CanvasGroup* group = fade.GetGameObject().AddComponent<CanvasGroup>();
    // The fade starts at the canvas's corner, so child positions equal canvas positions and this
    // image spans 200 to 600, over the button.
    MakeImage(fade, "deep", {400.0f, 400.0f}, {400.0f, 400.0f});
    group->SetAlpha(0.0f);
    EXPECT_EQ(HitName({500.0f, 500.0f}), "deep");
    EXPECT_EQ(HitName({1500.0f, 900.0f}), "fade");

    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitName({500.0f, 500.0f}), "button");
    EXPECT_EQ(HitName({1500.0f, 900.0f}), "(nothing)");

    // A nested group cannot switch blocking back on, unless it ignores its parents.
    CanvasGroup* inner = fade.GetTransform().GetChild(0)->GetGameObject().AddComponent<CanvasGroup>();
    EXPECT_EQ(HitName({500.0f, 500.0f}), "button");
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitName({500.0f, 500.0f}), "deep");
}

TEST_F(Raycast, ADisabledNestedCanvasHidesItsSubtree) {
    MakeImage(canvas, "button", {500.0f, 500.0f}, {200.0f, 200.0f});
    RectTransform& screen = MakeRect(canvas, "screen", {960.0f, 540.0f}, {1920.0f, 1080.0f});
    Canvas* nested = screen.GetGameObject().AddComponent<Canvas>();
    // The panel belongs to the nested canvas. Once that is disabled, its content drops out instead
    // of passing to the outer canvas.
    MakeImage(screen, "panel", {500.0f, 500.0f}, {600.0f, 600.0f});
    EXPECT_EQ(HitName({500.0f, 500.0f}), "panel");
    nested->SetEnabled(false);
    EXPECT_EQ(HitName({500.0f, 500.0f}), "button");
}

TEST_F(Raycast, LaterCanvasesAndHigherSortingOrdersAreOnTop) {
    MakeImage(canvas, "first", {500.0f, 500.0f}, {200.0f, 200.0f});
    Canvas& overlay = MakeCanvas("Overlay");
    MakeImage(overlay, "second", {500.0f, 500.0f}, {200.0f, 200.0f});
    EXPECT_EQ(HitName({500.0f, 500.0f}), "second");
    canvas.SetSortingOrder(10);
    EXPECT_EQ(HitName({500.0f, 500.0f}), "first");
}

TEST_F(Raycast, RotatedElementsAreHitByTheirShape) {
    Image& bar = MakeImage(canvas, "bar", {500.0f, 500.0f}, {400.0f, 40.0f});
    // Unturned, the bar spans x 300 to 700 and y 480 to 520. The quarter turn swaps these, so
    // (500, 680) hits and (680, 500) misses.
    bar.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    EXPECT_EQ(HitName({500.0f, 680.0f}), "bar");
    EXPECT_EQ(HitName({680.0f, 500.0f}), "(nothing)");
}

TEST_F(Raycast, LabelsLetTouchesThroughUnlessAskedNotTo) {
    MakeImage(canvas, "button", {500.0f, 500.0f}, {200.0f, 200.0f});
    RectTransform& labelRect = MakeRect(canvas, "label", {500.0f, 500.0f}, {200.0f, 200.0f});
    Text* label = labelRect.GetGameObject().AddComponent<Text>();
    EXPECT_EQ(HitName({500.0f, 500.0f}), "button");
    label->SetRaycastTarget(true);
    EXPECT_EQ(HitName({500.0f, 500.0f}), "label");
}

}  // namespace
}  // namespace eng::testing
