/*
 * Checks the text put in front of a shader body for both targets and both stages: version line,
 * stage define, and a float precision line for the embedded target only. It compares plain
 * strings, so no window is opened.
 */
#include <gtest/gtest.h>

#include "engine/render/shader_source.h"

namespace eng {
namespace {

TEST(ShaderSource, OneBodyGetsThePrefixOfItsTarget) {
    struct Case {
        ShaderTarget target;
        ShaderStage stage;
        const char* version;
        const char* define;
        bool precision;
    };
    const Case cases[] = {
        {ShaderTarget::Desktop, ShaderStage::Vertex, "#version 330 core\n", "#define VERTEX_SHADER 1", false},
        {ShaderTarget::Desktop, ShaderStage::Fragment, "#version 330 core\n", "#define FRAGMENT_SHADER 1",
         false},
        {ShaderTarget::Embedded, ShaderStage::Vertex, "#version 300 es\n", "#define VERTEX_SHADER 1", true},
        {ShaderTarget::Embedded, ShaderStage::Fragment, "#version 300 es\n", "#define FRAGMENT_SHADER 1",
         true},
    };
    for (const Case& c : cases) {
        std::string s = ShaderSource(c.target, c.stage, "void main() {}\n");
        // Searching backwards from position 0 can match at the start alone, so this is a
        // starts-with test.
        EXPECT_EQ(s.rfind(c.version, 0), 0u) << "the version line comes first";
        EXPECT_NE(s.find(c.define), std::string::npos);
        EXPECT_EQ(s.find("precision highp float;") != std::string::npos, c.precision);
        // 15 is the length of the body, newline included; it must end the result unchanged.
        EXPECT_EQ(s.substr(s.size() - 15), "void main() {}\n");
    }
}

}  // namespace
}  // namespace eng
