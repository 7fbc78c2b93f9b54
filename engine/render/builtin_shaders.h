#pragma once
// The renderer's GLSL. Each body holds both stages behind VERTEX_SHADER /
// FRAGMENT_SHADER and is compiled with ShaderSource for the window's target.
#include <string_view>

namespace eng::BuiltinShaders {

// Fog, underwater tint and the sky gradient, shared by every body below.
extern const std::string_view kCommon;
// Instanced meshes: sun, hemisphere ambient, point lights, rim, texture.
extern const std::string_view kLit;
// The animated sea surface, seen from above or below.
extern const std::string_view kOcean;
// A full-screen gradient with the sun, drawn behind everything.
extern const std::string_view kSky;
// Camera-facing strips and quads built on the CPU (lines, particles).
extern const std::string_view kDynamic;

}  // namespace eng::BuiltinShaders
