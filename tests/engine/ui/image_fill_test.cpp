/*
 * Checks the geometry of partly filled images by measuring the triangles in the UI renderer's
 * batch. A test sets the fill on the fixture's single image, then Area or Bounds builds a fresh
 * frame and sums or encloses its triangles. The image is centred at (500, 500) and measures 400 by
 * 200, so it spans x 300 to 700 and y 400 to 600.
 */
#include <cmath>
#include <limits>

#include "engine/ui/ui_renderer.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::testing {
namespace {

// One filled image alone on the canvas; reads back the triangles it made.
class ImageFill : public UITest {
protected:
    ImageFill()
        : canvas(MakeCanvas()), image(MakeImage(canvas, "hpSlider", {500.0f, 500.0f}, {400.0f, 200.0f})) {
        image.SetType(ImageType::Filled);
    }

    // Rebuilds the frame on each call, so a changed fill setting shows up in the next measurement.
    const UIBatch& Build() {
        ui->BuildFrame();
        return ui->Renderer().Batch();
    }

    float Area() {
        const UIBatch& b = Build();
        float area = 0.0f;
        for (size_t i = 0; i + 2 < b.Indices().size(); i += 3) {
            const glm::vec2 p0 = b.Vertices()[b.Indices()[i]].position;
            const glm::vec2 p1 = b.Vertices()[b.Indices()[i + 1]].position;
            const glm::vec2 p2 = b.Vertices()[b.Indices()[i + 2]].position;
            // Half the cross product of two edges; the absolute value makes the winding
            // irrelevant.
            area += std::abs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5f;
        }
        return area;
    }

    UIRect Bounds() {
        const UIBatch& b = Build();
        // Starts inside out so the first vertex sets both corners; with no vertices it stays that
        // way.
        UIRect r{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(-std::numeric_limits<float>::max())};
        for (const UIVertex& v : b.Vertices()) {
            r.min = glm::min(r.min, v.position);
            r.max = glm::max(r.max, v.position);
        }
        return r;
    }

    static constexpr float kFull = 400.0f * 200.0f;
    Canvas& canvas;
    Image& image;
};

TEST_F(ImageFill, HorizontalFillsGrowFromTheirOrigin) {
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.25f);
    UIRect r = Bounds();
    EXPECT_NEAR(r.min.x, 300.0f, 1e-3f);
    EXPECT_NEAR(r.max.x, 400.0f, 1e-3f);
    EXPECT_NEAR(r.Height(), 200.0f, 1e-3f);

    image.SetFillOrigin(FillOrigin::Right);
    r = Bounds();
    EXPECT_NEAR(r.min.x, 600.0f, 1e-3f);
    EXPECT_NEAR(r.max.x, 700.0f, 1e-3f);
}

TEST_F(ImageFill, VerticalFillsGrowFromBottomOrTop) {
    image.SetFillMethod(FillMethod::Vertical);
    image.SetFillAmount(0.5f);
    EXPECT_NEAR(Bounds().max.y, 500.0f, 1e-3f);
    image.SetFillOrigin(FillOrigin::Top);
    EXPECT_NEAR(Bounds().min.y, 500.0f, 1e-3f);
}

TEST_F(ImageFill, FillAmountsAreClamped) {
    // NaN counts as 0 here, and an area of 0 also covers a batch with no triangles.
    struct Case {
        float amount;
        float area;
    } cases[] = {{-0.1f, 0.0f}, {0.0f, 0.0f}, {std::nanf(""), 0.0f}, {1.0f, kFull}, {3.0f, kFull}};
    for (const Case& c : cases) {
        image.SetFillAmount(c.amount);
        EXPECT_NEAR(Area(), c.area, 1e-2f) << c.amount;
    }
    // A simple image ignores the amount.
    image.SetType(ImageType::Simple);
    image.SetFillAmount(0.3f);
    EXPECT_NEAR(Area(), kFull, 1e-2f);
}

// At multiples of an eighth the swept part of the rectangle is exactly that
// share of it.
TEST_F(ImageFill, RadialFillsSweepAroundTheCentre) {
    image.SetFillMethod(FillMethod::Radial360);
    // The share is of area, not of true angle: one eighth reaches, for example, from the top
    // middle to the corner at (700, 600), a triangle of 200 * 100 / 2 = 10000, which is 80000 / 8.
    // A plain 45 degree cut would give 5000.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f}) {
        image.SetFillAmount(amount);
        EXPECT_NEAR(Area(), kFull * amount, 1.0f) << amount;
    }
}

TEST_F(ImageFill, RadialFillsStartAtTheirOriginInTheirDirection) {
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillAmount(0.25f);
    struct Case {
        FillOrigin origin;
        bool clockwise;
        glm::vec2 quadrantMin;  // the quarter the sweep covers
    } cases[] = {{FillOrigin::Top, true, {500.0f, 500.0f}},
                 {FillOrigin::Top, false, {300.0f, 500.0f}},
                 {FillOrigin::Bottom, true, {300.0f, 400.0f}},
                 {FillOrigin::Right, true, {500.0f, 400.0f}}};
    for (const Case& c : cases) {
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        const UIRect r = Bounds();
        EXPECT_NEAR(r.min.x, c.quadrantMin.x, 1e-2f);
        EXPECT_NEAR(r.min.y, c.quadrantMin.y, 1e-2f);
        // A quarter sweep fills one quadrant of 200 by 100, so the lower left corner and the size
        // pin it down.
        EXPECT_NEAR(r.Width(), 200.0f, 1e-2f);
        EXPECT_NEAR(r.Height(), 100.0f, 1e-2f);
    }
}

}  // namespace
}  // namespace eng::testing
