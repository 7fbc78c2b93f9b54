// The renderer reuses a canvas's triangles until something it draws changes.
// Each test here changes one thing and expects the next build to show it; the
// fixture also checks every reused or redrawn canvas against a fresh build.
#include <functional>
#include <vector>

#include "engine/tween/tween_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::testing {
namespace {

// Holds one scene with the kinds of element whose changes are tested. The panel is the parent of
// the bar, the label and the button, while the other image sits directly on the canvas and outside
// the panel's group.
class UIChanges : public UITest {
public:  // the changes below reach in
    using UITest::Feed;
    using UITest::MakeImage;
    using UITest::world;

    UIChanges()
        : canvas(MakeCanvas()),
          panel(MakeImage(canvas, "panel", {600.0f, 500.0f}, {800.0f, 600.0f})),
          bar(MakeImage(panel, "bar", {400.0f, 500.0f}, {600.0f, 40.0f})),
          label(*MakeRect(panel, "label", {400.0f, 300.0f}, {400.0f, 80.0f})
                     .GetGameObject()
                     .AddComponent<Text>()),
          button(MakeButton(panel, "btnTake", {200.0f, 100.0f})),
          other(MakeImage(canvas, "other", {1500.0f, 500.0f}, {200.0f, 200.0f})) {
        // A half-filled bar leaves room for changes of both amount and origin to show.
        bar.SetType(ImageType::Filled);
        bar.SetFillAmount(0.5f);
        label.SetText("12");
        group = panel.GetGameObject().AddComponent<CanvasGroup>();
        // The first build creates the triangles, so that the tests start from a drawn canvas and
        // do not count that work.
        Build();
    }

    // Returns a copy, because the next build may overwrite the batch's own vertices and callers
    // compare results from before and after.
    std::vector<UIVertex> Build() {
        ui->BuildFrame();
        return ui->Renderer().Batch().Vertices();
    }
    // Compares exactly, with no tolerance: reused triangles must be identical, and even a tiny
    // tween step must count as a change.
    static bool Same(const std::vector<UIVertex>& a, const std::vector<UIVertex>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].position != b[i].position || a[i].uv != b[i].uv || a[i].color != b[i].color)
                return false;
        return true;
    }
    // The counters describe the latest build. Zero in both means that no canvas was rebuilt or
    // refreshed.
    bool Reused() const {
        return ui->Renderer().RebuiltCanvases() == 0 && ui->Renderer().RefreshedCanvases() == 0;
    }
    // Exactly one canvas had its vertices refreshed and none was rebuilt, so this also fails when
    // a second canvas was touched needlessly.
    bool RedrawnInPlace() const {
        return ui->Renderer().RebuiltCanvases() == 0 && ui->Renderer().RefreshedCanvases() == 1;
    }

    // Members are initialised in the order they are declared here, and later ones use earlier
    // ones: the panel needs the canvas, and the bar, label and button need the panel.
    Canvas& canvas;
    Image& panel;
    Image& bar;
    Text& label;
    Button& button;
    Image& other;
    CanvasGroup* group = nullptr;
};

TEST_F(UIChanges, AFrameWithoutChangesReusesTheTrianglesAndSendsNothing) {
    const uint64_t revision = ui->Renderer().Batch().Revision();
    Build();
    EXPECT_TRUE(Reused());
    // An unchanged revision means that the batch's contents count as the same, so there is nothing
    // new to send.
    EXPECT_EQ(ui->Renderer().Batch().Revision(), revision);
    // Setting what is already there is no change either.
    bar.SetFillAmount(0.5f);
    label.SetText("12");
    group->SetAlpha(1.0f);
    panel.GetComponent<RectTransform>()->SetSizeDelta({800.0f, 600.0f});
    Build();
    EXPECT_TRUE(Reused());
    EXPECT_EQ(ui->Renderer().Batch().Revision(), revision);
}

// How a change is expected to reach the screen.
enum class Redraw { InPlace, Whole, Either };

// One step of a change test: its name for failure messages, the expected kind of redraw, and the
// edit itself.
struct Change {
    const char* what;
    Redraw redraw;
    std::function<void(UIChanges&)> apply;
};

class EveryChangeShows : public UIChanges {
protected:
    // Builds once to settle the scene, applies the change and builds again, which must give
    // different vertices by the expected route. A further build must then reuse everything, which
    // shows that the change is not reported twice. For Either, the route is not checked.
    void Expect(const Change& change) {
        SCOPED_TRACE(change.what);
        const std::vector<UIVertex> before = Build();
        change.apply(*this);
        const std::vector<UIVertex> after = Build();
        EXPECT_FALSE(Same(before, after));
        if (change.redraw == Redraw::InPlace) {
            EXPECT_TRUE(RedrawnInPlace());
        } else if (change.redraw == Redraw::Whole) {
            EXPECT_EQ(ui->Renderer().RebuiltCanvases(), 1);
        }
        Build();
        EXPECT_TRUE(Reused());
    }
};

TEST_F(EveryChangeShows, LooksPlacesAndStructure) {
    // The steps run on one scene and build on each other, so their order matters. The button can
    // only become interactable again after the step that turned it off, and disabling the group
    // shows only because its alpha was left at a half.
    const Change changes[] = {
        {"bar fills", Redraw::InPlace, [](UIChanges& t) { t.bar.SetFillAmount(0.7f); }},
        {"bar colour", Redraw::InPlace,
         [](UIChanges& t) {
             t.bar.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
         }},
        {"image alpha", Redraw::InPlace, [](UIChanges& t) { t.other.SetAlpha(0.5f); }},
        {"sprite", Redraw::Either, [](UIChanges& t) { t.other.SetSprite("icon_fish"); }},
        {"fill origin", Redraw::InPlace, [](UIChanges& t) { t.bar.SetFillOrigin(FillOrigin::Right); }},
        {"text, same length", Redraw::InPlace, [](UIChanges& t) { t.label.SetText("11"); }},
        {"text, longer", Redraw::Whole, [](UIChanges& t) { t.label.SetText("1 000"); }},
        {"font size", Redraw::Either, [](UIChanges& t) { t.label.SetFontSize(60.0f); }},
        {"button pressed", Redraw::InPlace,
         [](UIChanges& t) {
             // The pointer goes down at the button's centre and is not lifted, so the next build
             // draws the pressed look.
             t.Feed(0, PointerPhase::Down, t.button.GetComponent<RectTransform>()->ScreenCenter());
         }},
        {"button not interactable", Redraw::InPlace, [](UIChanges& t) { t.button.SetInteractable(false); }},
        {"button interactable again", Redraw::InPlace, [](UIChanges& t) { t.button.SetInteractable(true); }},
        {"group alpha", Redraw::InPlace, [](UIChanges& t) { t.group->SetAlpha(0.5f); }},
        {"group not interactable", Redraw::InPlace, [](UIChanges& t) { t.group->SetInteractable(false); }},
        {"moved", Redraw::InPlace,
         [](UIChanges& t) {
             // Moving the panel carries its children along, and this must still work without a
             // rebuild.
             t.panel.GetComponent<RectTransform>()->SetAnchoredPosition({700.0f, 500.0f});
         }},
        {"resized", Redraw::InPlace,
         [](UIChanges& t) {
             t.panel.GetComponent<RectTransform>()->SetSizeDelta({900.0f, 600.0f});
         }},
        {"anchors", Redraw::InPlace,
         [](UIChanges& t) {
             t.bar.GetComponent<RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
         }},
        {"pivot", Redraw::InPlace,
         [](UIChanges& t) {
             // The anchored position stays, so the image shifts by half its size when the pivot
             // goes from the centre to the corner.
             t.other.GetComponent<RectTransform>()->SetPivot({0.0f, 0.0f});
         }},
        {"transform scaled", Redraw::InPlace,
         [](UIChanges& t) { t.button.GetTransform().SetLocalScale(glm::vec3(1.2f)); }},
        {"transform moved from outside", Redraw::InPlace,
         [](UIChanges& t) {
             // Writes the transform directly instead of the rectangle's own setters, so the change
             // has to be noticed from the transform.
             t.other.GetTransform().SetLocalPosition({10.0f, 20.0f, 0.0f});
         }},
        {"sibling order", Redraw::InPlace, [](UIChanges& t) { t.bar.GetTransform().SetAsLastSibling(); }},
        {"moved to another parent", Redraw::Whole,
         [](UIChanges& t) { t.other.GetTransform().SetParent(&t.panel.GetTransform(), false); }},
        {"hidden", Redraw::Whole, [](UIChanges& t) { t.button.GetGameObject().SetActive(false); }},
        {"graphic disabled", Redraw::Whole, [](UIChanges& t) { t.other.SetEnabled(false); }},
        {"group disabled", Redraw::InPlace, [](UIChanges& t) { t.group->SetEnabled(false); }},  // was at half
        {"new image", Redraw::Whole,
         [](UIChanges& t) {
             t.MakeImage(t.panel, "new", {50.0f, 50.0f}, {20.0f, 20.0f});
         }},
        {"screen resized", Redraw::Whole, [](UIChanges&) { Screen::SetSize(1280, 720); }},
        {"reference resolution", Redraw::Whole,
         [](UIChanges& t) {
             // The step before left the screen at 1280x720. Matching the reference to it raises
             // the scale from two thirds to 1, so the drawing changes although the screen does
             // not.
             t.canvas.SetReferenceResolution({1280.0f, 720.0f});
         }},
    };
    for (const Change& change : changes) Expect(change);
}

TEST_F(EveryChangeShows, HiddenThingsShownAgain) {
    // Each step undoes or follows the one before, so showing the panel again needs the step that
    // hid it.
    Expect({"hidden", Redraw::Whole, [](UIChanges& t) { t.panel.GetGameObject().SetActive(false); }});
    Expect({"shown", Redraw::Whole, [](UIChanges& t) { t.panel.GetGameObject().SetActive(true); }});
    Expect({"canvas off", Redraw::Either, [](UIChanges& t) { t.canvas.SetEnabled(false); }});
    Expect({"canvas on", Redraw::Whole, [](UIChanges& t) { t.canvas.SetEnabled(true); }});
}

TEST_F(EveryChangeShows, TheTextSizeScale) {
    Expect({"text size scale", Redraw::Whole, [](UIChanges&) { Text::SetSizeScale(1.5f); }});
    // The scale is static and outlives the test, so it is put back to keep later tests at normal
    // size.
    Text::SetSizeScale(1.0f);
}

// Destroys its target in Update: the frame's own UI build must leave it out
// (its OnDisable only comes at the frame's end).
class Destroyer : public Component {
public:
    GameObject* target = nullptr;
    // The target is cleared after the request, so later updates do not destroy it again.
    void Update() override {
        if (target) GetWorld().Destroy(target);
        target = nullptr;
    }
};

TEST_F(UIChanges, AnObjectDestroyedInsideAFrameIsGoneFromThatFramesDrawing) {
    // One frame runs first, so the vertex count is taken from a build made inside a tick, like the
    // one it is compared with.
    world.Tick(1.0f / 60.0f);
    const size_t before = ui->Renderer().Batch().Vertices().size();
    world.CreateObject("Destroyer")->AddComponent<Destroyer>()->target = &other.GetGameObject();
    world.Tick(1.0f / 60.0f);
    // The destroyed image was a single quad, hence four vertices fewer. The object carrying the
    // destroyer has no graphic and adds none.
    EXPECT_EQ(ui->Renderer().Batch().Vertices().size(), before - 4);
}

TEST_F(EveryChangeShows, EveryFrameOfATween) {
    TweenSystem::Install(world);
    UITween::Fade(*group, 0.0f, 0.5f);
    UITween::AnchorPosX(*other.GetComponent<RectTransform>(), 1000.0f, 0.5f);
    world.Tick(1.0f / 60.0f);
    std::vector<UIVertex> before = ui->Renderer().Batch().Vertices();
    // Together with the tick before it, the loop covers 21 frames or 0.35 seconds, so both
    // half-second tweens are still moving in each frame checked.
    for (int frame = 0; frame < 20; ++frame) {
        world.Tick(1.0f / 60.0f);  // builds after LateUpdate
        const std::vector<UIVertex>& now = ui->Renderer().Batch().Vertices();
        EXPECT_FALSE(Same(before, now)) << "frame " << frame;
        EXPECT_EQ(ui->Renderer().RebuiltCanvases(), 0) << "frame " << frame;
        // This copies the vertices; the reference above follows the batch and will show the next
        // frame's data after the following tick.
        before = now;
    }
}

TEST_F(UIChanges, AHiddenPanelKeptUpToDateCostsNothingAndShowsItsStateWhenShown) {
    other.GetGameObject().SetActive(false);
    const std::vector<UIVertex> hidden = Build();
    other.SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    other.GetComponent<RectTransform>()->SetSizeDelta({300.0f, 300.0f});
    // Edits to a hidden image must neither alter the output nor cause a rebuild. They are picked
    // up when it is shown again.
    EXPECT_TRUE(Same(Build(), hidden));
    EXPECT_EQ(ui->Renderer().RebuiltCanvases(), 0);
    other.GetGameObject().SetActive(true);
    // The image is the canvas's last child, so its vertices end the batch and the last one carries
    // its new colour.
    EXPECT_EQ(Build().back().color, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(UIChanges, TwoCanvasesRebuildOnTheirOwnAndDrawInOrder) {
    Canvas& top = MakeCanvas("Top");
    top.SetSortingOrder(1);
    Image& badge = MakeImage(top, "badge", {100.0f, 100.0f}, {50.0f, 50.0f});
    // The count covers both canvases, since the batch joins their vertices in drawing order.
    const size_t below = Build().size();
    badge.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    const std::vector<UIVertex> after = Build();
    EXPECT_TRUE(RedrawnInPlace());
    ASSERT_EQ(after.size(), below);
    EXPECT_EQ(after.back().color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));  // the top canvas draws last
    top.SetSortingOrder(-1);
    // With an order below the main canvas, the badge is drawn first, so its green moves from the
    // last vertex to the first.
    EXPECT_EQ(Build().front().color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(ui->Renderer().RebuiltCanvases(), 0);  // only the order changed
}

}  // namespace
}  // namespace eng::testing
