#pragma once
// One GLSL body per shader stage serves desktop OpenGL 3.3 and OpenGL ES
// 3.0: the body is written in the common subset (in/out, texture(), no
// fixed-function built-ins) and gets a version line and default precisions
// for its target in front.
#include <string>
#include <string_view>

namespace eng {

enum class ShaderTarget { Desktop, Embedded };
enum class ShaderStage { Vertex, Fragment };

// "#version 330 core" or "#version 300 es" with precision lines, then a
// define of the stage and target, then the body.
std::string ShaderSource(ShaderTarget target, ShaderStage stage, std::string_view body);

}  // namespace eng
