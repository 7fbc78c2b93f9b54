/*
 * Builds a complete GLSL source by putting a prologue for the target and stage in front of the
 * shared body. The version line leads because GLSL allows only comments and white space before it.
 */
#include "engine/render/shader_source.h"

namespace eng {

std::string ShaderSource(ShaderTarget target, ShaderStage stage, std::string_view body) {
    std::string s;
    s.reserve(body.size() + 160);
    if (target == ShaderTarget::Desktop) {
        s += "#version 330 core\n";
    } else {
        s += "#version 300 es\n";
        s += "precision highp float;\n";
        s += "precision highp int;\n";
        s += "precision mediump sampler2D;\n";
    }
    s += stage == ShaderStage::Vertex ? "#define VERTEX_SHADER 1\n" : "#define FRAGMENT_SHADER 1\n";
    s += target == ShaderTarget::Desktop ? "#define TARGET_DESKTOP 1\n" : "#define TARGET_EMBEDDED 1\n";
    // Line numbers in compile errors then count from the body, not from the prologue.
    s += "#line 1\n";
    s += body;
    return s;
}

}  // namespace eng
