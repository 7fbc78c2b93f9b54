// Every built-in shader, exactly as a phone gets it (OpenGL ES 3.00 with its
// precision lines), passes the Khronos reference compiler. Desktop drivers
// accept things ES refuses (implicit int to float, missing precisions), so
// this catches a shader that would fail only on a phone. Needs
// glslangValidator (Debian's glslang-tools, installed by scripts/setup).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/render/builtin_shaders.h"
#include "engine/render/shader_source.h"
#include "engine/ui/ui_gl_renderer.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string FindValidator() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        fs::path candidate = fs::path(dir) / "glslangValidator";
        std::error_code ec;
        if (!dir.empty() && fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

struct Verdict {
    bool ok = false;
    std::string output;
};

// Runs the validator on one stage of `body` (with `common` in front, as the
// renderer compiles it) for the ES target.
Verdict Validate(const std::string& validator, const std::string& name, std::string_view common,
                 std::string_view body, ShaderStage stage) {
    std::string text(common);
    text.append("\n").append(body);
    const fs::path dir = fs::temp_directory_path() / ("tarnwick_glsl_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / (name + (stage == ShaderStage::Vertex ? ".vert" : ".frag"));
    std::ofstream(file) << ShaderSource(ShaderTarget::Embedded, stage, text);
    Verdict v;
    const std::string command = "'" + validator + "' '" + file.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        v.output = "could not run " + validator;
        return v;
    }
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) v.output += buffer.data();
    v.ok = ::pclose(pipe) == 0;
    fs::remove_all(dir);
    return v;
}

struct Shader {
    const char* name;
    std::string_view common;
    std::string_view body;
};

class ShaderValidation : public ::testing::Test {
protected:
    void SetUp() override {
        validator = FindValidator();
        ASSERT_FALSE(validator.empty()) << "glslangValidator is not on the PATH; scripts/setup installs glslang-tools";
    }
    std::string validator;
};

TEST_F(ShaderValidation, EveryBuiltInShaderIsValidGlslEs300) {
    using namespace BuiltinShaders;
    const Shader shaders[] = {
        {"lit", kCommon, kLit},   {"ocean", kCommon, kOcean},     {"sky", kCommon, kSky},
        {"dynamic", kCommon, kDynamic}, {"ui", "", UIShaderBody()},
    };
    for (const Shader& s : shaders)
        for (ShaderStage stage : {ShaderStage::Vertex, ShaderStage::Fragment}) {
            const Verdict v = Validate(validator, s.name, s.common, s.body, stage);
            EXPECT_TRUE(v.ok) << s.name << (stage == ShaderStage::Vertex ? " vertex" : " fragment") << ":\n"
                              << v.output;
        }
}

TEST_F(ShaderValidation, WhatOnlyDesktopGlAcceptsIsRefused) {
    // An int where a float belongs compiles on desktop drivers, not on a phone.
    const std::string_view body = R"GLSL(
#ifdef VERTEX_SHADER
void main() { gl_Position = vec4(0.0); }
#endif
#ifdef FRAGMENT_SHADER
out vec4 o_Color;
void main() { float level = 1; o_Color = vec4(level); }
#endif
)GLSL";
    EXPECT_TRUE(Validate(validator, "desktop_only", "", body, ShaderStage::Vertex).ok);
    const Verdict v = Validate(validator, "desktop_only", "", body, ShaderStage::Fragment);
    EXPECT_FALSE(v.ok) << v.output;
}

}  // namespace
}  // namespace eng
