// Every built-in shader body compiles and links for desktop OpenGL 3.3 and
// for OpenGL ES 3.0 (when the driver offers an ES context). Skipped without
// a display.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/builtin_shaders.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_renderer.h"
#include "tests/engine/render/gl_test_window.h"

namespace eng {
namespace {

struct Body {
    const char* name;
    std::string_view source;
};

const Body kBodies[] = {
    {"lit", BuiltinShaders::kLit},
    {"ocean", BuiltinShaders::kOcean},
    {"sky", BuiltinShaders::kSky},
    {"dynamic", BuiltinShaders::kDynamic},
};

// GTEST_SKIP and ASSERT_NE return from this function alone, which suits the two tests below
// because they do nothing after the call.
void CompileAll(bool embedded) {
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    auto window = OpenTestWindow(embedded);
    // A missing window skips the ES run only; on desktop it reaches the assertion below and fails
    // the test.
    if (!window && embedded) GTEST_SKIP() << "the driver offers no OpenGL ES 3.0 context";
    ASSERT_NE(window, nullptr);
    WithoutLeakTracking([&] {
        for (const Body& b : kBodies) {
            std::string error;
            auto program =
                GlProgram::Compile(window->Target(), BuiltinShaders::kCommon, b.source, b.name, &error);
            EXPECT_NE(program, nullptr) << b.name << ": " << error;
        }
        std::string error;
        EXPECT_NE(GlRenderer::Create(window->Target(), &error), nullptr) << error;
        // The programs and the renderer are destroyed by now, so the context outlives what was
        // made on it. Closing the window here also keeps its teardown under WithoutLeakTracking.
        window.reset();
        return 0;
    });
}

TEST(ShaderCompile, DesktopProfile) {
    CompileAll(false);
}
TEST(ShaderCompile, EmbeddedProfile) {
    CompileAll(true);
}

TEST(ShaderCompile, BrokenBodyReportsTheStage) {
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    auto window = OpenTestWindow();
    ASSERT_NE(window, nullptr);
    WithoutLeakTracking([&] {
        std::string error;
        // The broken line sits behind FRAGMENT_SHADER, so the vertex stage sees just an empty
        // main. The error must therefore name the fragment stage.
        auto program =
            GlProgram::Compile(window->Target(), "",
                               "#ifdef FRAGMENT_SHADER\nnot glsl;\n#endif\nvoid main(){}", "broken", &error);
        EXPECT_EQ(program, nullptr);
        EXPECT_NE(error.find("fragment"), std::string::npos) << error;
        window.reset();
        return 0;
    });
}

}  // namespace
}  // namespace eng
