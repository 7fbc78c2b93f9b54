/*
 * Checks how anchors, pivots, sizes and transforms combine into rectangles, and how points convert
 * between screen, canvas, local and world space. The parameterised tests set a screen size first
 * and then create a canvas, whose scale factor links canvas units to pixels. The other tests place
 * rectangles with the fixture's helper, change one property or transform, and compare the
 * resulting bounds and anchored position with hand-worked numbers. Anchored positions are expected
 * to survive resizing, reparenting and pivot changes.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_space.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::testing {
namespace {

// Compares each axis on its own. Callers widen the tolerance where scaling by the canvas factor
// adds rounding error.
void ExpectNear(const glm::vec2& actual, const glm::vec2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct ScreenCase {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter, in place of a raw
// byte dump.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name << " " << c.width << "x" << c.height;
}

// A small phone, a wide phone, a tablet and a square-ish desktop window.
const ScreenCase kScreens[] = {
    {"phone", 1280, 720}, {"wide_phone", 2400, 1080}, {"tablet", 2048, 1536}, {"window", 1000, 900}};

class CanvasScale : public UITest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScale, MatchesWidthHeightOrTheirBlend) {
    const ScreenCase& s = GetParam();
    Screen::SetSize(s.width, s.height);
    Canvas& canvas = MakeCanvas();
    const float byWidth = static_cast<float>(s.width) / 1920.0f;
    const float byHeight = static_cast<float>(s.height) / 1080.0f;

    canvas.SetMatchWidthOrHeight(0.0f);
    EXPECT_NEAR(canvas.ScaleFactor(), byWidth, 1e-5f);
    canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_NEAR(canvas.ScaleFactor(), byHeight, 1e-5f);
    canvas.SetMatchWidthOrHeight(0.5f);
    // The halfway blend is the geometric mean, not the plain average. At 2400x1080 the two factors
    // are 1.25 and 1.0, so the blend is about 1.118 and not 1.125.
    EXPECT_NEAR(canvas.ScaleFactor(), std::sqrt(byWidth * byHeight), 1e-5f);
    // The canvas always covers the screen exactly.
    ExpectNear(canvas.Size() * canvas.ScaleFactor(),
               {static_cast<float>(s.width), static_cast<float>(s.height)}, 1e-2f);
}

// Corner-anchored controls keep their distance to their corner in canvas
// units, and a stretched panel keeps its margins, at every screen size.
TEST_P(CanvasScale, AnchoredControlsHoldTheirCorners) {
    const ScreenCase& s = GetParam();
    Screen::SetSize(s.width, s.height);
    Canvas& canvas = MakeCanvas();
    const float scale = canvas.ScaleFactor();
    const glm::vec2 size = canvas.Size();

    RectTransform& topRight =
        MakeRect(canvas, "topRight", {-40.0f, -30.0f}, {200.0f, 100.0f}, {1.0f, 1.0f}, {1.0f, 1.0f});
    // Screen bounds are in pixels, so the expected values in canvas units are multiplied by the
    // scale. With anchor and pivot both at the top right, the rectangle's own top right corner
    // sits 40 and 30 units inside the canvas's.
    const UIRect tr = topRight.ScreenBounds();
    ExpectNear(tr.max, (size - glm::vec2(40.0f, 30.0f)) * scale, 1e-2f);
    ExpectNear(tr.Size(), glm::vec2(200.0f, 100.0f) * scale, 1e-2f);

    RectTransform& panel = MakeRect(canvas, "panel", {0.0f, 0.0f}, {0.0f, 0.0f});
    // The first pair holds the left and bottom margins, the second the right and top ones. These
    // replace the zero size the panel was made with.
    panel.Stretch({20.0f, 10.0f}, {60.0f, 30.0f});
    const UIRect p = panel.CanvasBounds();
    ExpectNear(p.min, {20.0f, 10.0f}, 1e-2f);
    ExpectNear(p.max, size - glm::vec2(60.0f, 30.0f), 1e-2f);

    // Half the panel's width, centred at the panel's middle.
    RectTransform& bar = MakeRect(panel, "bar", {0.0f, 0.0f}, {0.0f, 40.0f});
    // The anchors span from a quarter to three quarters of the panel's width. The horizontal size
    // of 0 adds nothing to that span, while the height stays at 40 because both anchors share one
    // y.
    bar.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    const UIRect b = bar.CanvasBounds();
    EXPECT_NEAR(b.Width(), p.Width() * 0.5f, 1e-2f);
    ExpectNear(b.Center(), p.Center(), 1e-2f);
}

// The generator makes the screen name part of the test name. GoogleTest allows only letters,
// digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UITest, PivotPlacesTheRectangleAroundTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    struct Case {
        glm::vec2 pivot;
        glm::vec2 min;
    } cases[] = {
        {{0.0f, 0.0f}, {100.0f, 100.0f}}, {{0.5f, 0.5f}, {0.0f, 50.0f}}, {{1.0f, 1.0f}, {-100.0f, 0.0f}}};
    for (const Case& c : cases) {
        // The lower left corner is the position minus pivot times size. For the centre pivot that
        // is 100 - 0.5 * 200 = 0 across and 100 - 0.5 * 100 = 50 up.
        RectTransform& rect =
            MakeRect(canvas, "r", {100.0f, 100.0f}, {200.0f, 100.0f}, {0.0f, 0.0f}, c.pivot);
        ExpectNear(rect.CanvasBounds().min, c.min);
        ExpectNear(rect.CanvasPosition(), {100.0f, 100.0f});
    }
}

TEST_F(UITest, ChangingThePivotKeepsTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect =
        MakeRect(canvas, "r", {300.0f, 200.0f}, {100.0f, 100.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The rectangle moves, not the anchored position: it spanned 300 to 400 across before and
    // spans 200 to 300 afterwards, so its top right corner now lies on the same point.
    rect.SetPivot({1.0f, 1.0f});
    ExpectNear(rect.AnchoredPosition(), {300.0f, 200.0f});
    ExpectNear(rect.CanvasBounds().max, {300.0f, 200.0f});
}

// Code and transform tweens move UI through the local position; the anchored
// position follows, and stays put when the window is resized afterwards.
TEST_F(UITest, LocalPositionMovesShowInTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas, "r", {-100.0f, 50.0f}, {100.0f, 100.0f}, {1.0f, 0.0f});
    Transform& t = rect.GetTransform();
    t.SetLocalPosition(t.LocalPosition() + glm::vec3(0.0f, 25.0f, 0.0f));
    ExpectNear(rect.AnchoredPosition(), {-100.0f, 75.0f});

    Screen::SetSize(2400, 1080);
    ExpectNear(rect.AnchoredPosition(), {-100.0f, 75.0f});
    // The anchor is on the right edge, so the canvas position has to be measured from the width
    // the canvas has after the resize.
    ExpectNear(rect.CanvasPosition(), {canvas.Size().x - 100.0f, 75.0f}, 1e-2f);
}

TEST_F(UITest, TransformTweensMoveUIRectangles) {
    TweenSystem::Install(world);
    Canvas& canvas = MakeCanvas();
    // A panel anchored to the middle of the screen slides up by its local height.
    RectTransform& panel = MakeRect(canvas, "panel", {0.0f, -400.0f}, {600.0f, 300.0f}, {0.5f, 0.5f});
    // Local y 0 is the middle of the canvas, which is also this panel's anchor, so the move should
    // end at an anchored position of zero.
    Tween::LocalMoveY(panel.GetTransform(), 0.0f, 0.5f);
    // Forty ticks make about 0.67 seconds, enough to run past the half-second tween and see its
    // final value.
    for (int i = 0; i < 40; ++i) world.Tick(1.0 / 60.0);
    ExpectNear(panel.AnchoredPosition(), {0.0f, 0.0f});
    ExpectNear(panel.CanvasCenter(), canvas.Size() * 0.5f, 1e-2f);
}

TEST_F(UITest, ReparentingKeepsTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& left = MakeRect(canvas, "left", {200.0f, 500.0f}, {300.0f, 300.0f});
    RectTransform& right = MakeRect(canvas, "right", {1500.0f, 500.0f}, {300.0f, 300.0f});
    RectTransform& icon = MakeRect(left, "icon", {10.0f, 20.0f}, {50.0f, 50.0f});
    // The offset from the parent's lower left corner is kept, not the place on the canvas: the
    // icon goes from (60, 370) to (1360, 370).
    icon.GetTransform().SetParent(&right.GetTransform());
    ExpectNear(icon.AnchoredPosition(), {10.0f, 20.0f});
    ExpectNear(icon.CanvasPosition(), right.CanvasBounds().min + glm::vec2(10.0f, 20.0f));
}

TEST_F(UITest, RotationAndScaleTurnTheRectangleAboutItsPivot) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas, "r", {500.0f, 500.0f}, {200.0f, 100.0f});
    rect.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    // The bounds are the upright box around the turned shape. A 200 by 100 rectangle turned a
    // quarter becomes 100 wide and 200 high around the same centre.
    UIRect bounds = rect.CanvasBounds();
    ExpectNear(bounds.min, {450.0f, 400.0f});
    ExpectNear(bounds.max, {550.0f, 600.0f});

    // The rotation goes back to identity first, so the next bounds show the scale alone.
    rect.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    rect.GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
    bounds = rect.CanvasBounds();
    ExpectNear(bounds.Size(), {400.0f, 50.0f});
    ExpectNear(bounds.Center(), {500.0f, 500.0f});
}

TEST_F(UITest, ScreenPointsConvertIntoTheRectangle) {
    Screen::SetSize(960, 540);  // half scale
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas, "r", {400.0f, 300.0f}, {200.0f, 100.0f});
    glm::vec2 local;
    // The rectangle's centre (400, 300) appears at pixel (200, 150). At half scale, 25 pixels
    // right and 10 down become 50 and -20 local units, counted from the pivot.
    ASSERT_TRUE(rect.ScreenToLocal({200.0f + 25.0f, 150.0f - 10.0f}, local));
    ExpectNear(local, {50.0f, -20.0f});
    // Half the width is 100 units or 50 pixels, so 49 pixels from the centre is inside and 51 is
    // outside.
    EXPECT_TRUE(rect.ContainsScreenPoint({200.0f + 49.0f, 150.0f}));
    EXPECT_FALSE(rect.ContainsScreenPoint({200.0f + 51.0f, 150.0f}));

    // Squashed to a line, nothing converts.
    rect.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(rect.ScreenToLocal({200.0f, 150.0f}, local));
}

TEST_F(UITest, SettingACanvasPositionMovesThePivotThere) {
    Canvas& canvas = MakeCanvas();
    RectTransform& parent = MakeRect(canvas, "parent", {600.0f, 400.0f}, {400.0f, 400.0f});
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    RectTransform& icon = MakeRect(parent, "icon", {0.0f, 0.0f}, {50.0f, 50.0f});
    // The parent's doubled scale must be undone on the way in. Its lower left corner lies at (200,
    // 0), so the icon needs an anchored position of (250, 225) to reach (700, 450).
    icon.SetCanvasPosition({700.0f, 450.0f});
    ExpectNear(icon.CanvasPosition(), {700.0f, 450.0f});
}

// A point straight ahead of the camera lands in the middle of the canvas, at
// any screen size; one behind the camera has no place on it.
TEST_F(UITest, WorldPointsConvertThroughTheCamera) {
    Camera* camera = world.CreateObject("Main Camera")->AddComponent<Camera>();
    for (const ScreenCase& s : kScreens) {
        Screen::SetSize(s.width, s.height);
        // The canvas is made after the screen size is set, so each pass converts with a canvas
        // laid out for that size.
        Canvas& canvas = MakeCanvas();
        glm::vec2 p;
        ASSERT_TRUE(WorldToCanvas(*camera, canvas, {0.0f, 0.0f, 10.0f}, p));
        ExpectNear(p, canvas.Size() * 0.5f, 1e-2f);
        ExpectNear(CanvasToScreen(canvas, p), {s.width * 0.5f, s.height * 0.5f}, 1e-2f);
        // Going to the screen and back must return the same canvas point, which ties the two
        // conversions to one scale.
        ExpectNear(ScreenToCanvas(canvas, CanvasToScreen(canvas, p)), p, 1e-3f);
        EXPECT_FALSE(WorldToCanvas(*camera, canvas, {0.0f, 0.0f, -10.0f}, p));
    }
}

}  // namespace
}  // namespace eng::testing
