#pragma once
// Which UI element a screen point hits: the last-drawn (topmost) graphic
// that is a raycast target, under the point, and not inside a group that lets
// touches through. Rotated and scaled rectangles are hit exactly.
#include <span>

#include <glm/vec2.hpp>

namespace eng {

class Canvas;
class Graphic;

// `roots` in drawing order; null when nothing is hit.
Graphic* RaycastTopmost(std::span<Canvas* const> roots, const glm::vec2& screenPoint);

}  // namespace eng
