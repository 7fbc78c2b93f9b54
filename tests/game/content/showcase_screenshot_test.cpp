// Renders the showcase scene in a real window (Xvfb or a desktop), on the
// desktop OpenGL 3.3 context and on the OpenGL ES 3.0 one phones use, writes
// PNGs into the working directory and checks that above and below the
// surface look like what they should. Skipped without a display.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/screenshot.h"
#include "engine/render/window.h"
#include "game/content/render_showcase.h"
#include "tests/engine/render/gl_test_window.h"

namespace Tarnwick {
namespace {

using namespace eng;

struct Average {
    double r = 0, g = 0, b = 0, variance = 0;
};

// Mean colour and mean squared deviation of brightness over rows [y0, y1).
Average Measure(const FrameImage& img, float y0, float y1) {
    Average a;
    int from = static_cast<int>(y0 * img.height), to = static_cast<int>(y1 * img.height);
    double sum2 = 0;
    size_t n = 0;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
            a.r += p[0];
            a.g += p[1];
            a.b += p[2];
            double l = (p[0] + p[1] + p[2]) / 3.0;
            sum2 += l * l;
            ++n;
        }
    a.r /= n;
    a.g /= n;
    a.b /= n;
    double mean = (a.r + a.g + a.b) / 3.0;
    a.variance = sum2 / n - mean * mean;
    return a;
}

class ShowcaseScreenshot : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display";
        window = OpenTestWindow(Embedded());
        ASSERT_NE(window, nullptr) << (Embedded() ? "no OpenGL ES 3.0 context" : "no OpenGL 3.3 context");
        ASSERT_EQ(window->Target(), Embedded() ? ShaderTarget::Embedded : ShaderTarget::Desktop);
        world = std::make_unique<World>();
        system = WithoutLeakTracking([&] { return &world->AddSystem<RenderSystem>(*world, window.get()); });
        ASSERT_TRUE(system->HasGpu());
        system->SetPresentEnabled(false);
        showcase = BuildRenderShowcase(*world);
    }

    void TearDown() override {
        WithoutLeakTracking([&] {
            world.reset();
            window.reset();
            return 0;
        });
    }

    bool Embedded() const { return GetParam(); }
    std::string File(const char* name) const { return std::string(name) + (Embedded() ? "_es.png" : ".png"); }

    FrameImage Shoot(const std::string& file, int frames) {
        WithoutLeakTracking([&] {
            for (int i = 0; i < frames; ++i) {
                world->Tick(1.0 / 30.0);
                if (i + 1 < frames) system->Present();
            }
            return 0;
        });
        FrameImage img;
        EXPECT_TRUE(CaptureFrame(*window, img));
        EXPECT_TRUE(SavePng(img, file));
        system->Present();
        return img;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    RenderSystem* system = nullptr;
    RenderShowcase showcase;
};

TEST_P(ShowcaseScreenshot, AboveAndBelowTheSurfaceLookDifferent) {
    FrameImage above = Shoot(File("render_showcase_above"), 40);
    // Sky on top: bright and blue; the scene below has detail.
    Average sky = Measure(above, 0.0f, 0.15f);
    Average scene = Measure(above, 0.4f, 1.0f);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT((sky.r + sky.g + sky.b) / 3.0, 120.0);
    EXPECT_GT(scene.variance, 150.0) << "the lower part of the image is flat";
    EXPECT_GE(system->Stats().drawCalls, 4);

    PlaceShowcaseCamera(showcase, true);
    FrameImage below = Shoot(File("render_showcase_underwater"), 20);
    EXPECT_TRUE(system->IsUnderwater(*showcase.camera));
    Average water = Measure(below, 0.0f, 1.0f);
    // Blue-green and darker than the sunny view, red nearly gone.
    EXPECT_GT(water.g, water.r * 1.5);
    EXPECT_GT(water.b, water.r * 1.5);
    Average all = Measure(above, 0.0f, 1.0f);
    EXPECT_LT(water.r, all.r);
}

INSTANTIATE_TEST_SUITE_P(Contexts, ShowcaseScreenshot, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OpenGLES30" : "OpenGL33";
                         });

}  // namespace
}  // namespace Tarnwick
