#pragma once
// Vertex of geometry rebuilt on the CPU every frame (lines, particles).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

struct DynamicVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 uv;
};

}  // namespace eng
