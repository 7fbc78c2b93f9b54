#pragma once
// Ear-clipping triangulation of a simple polygon (no self-crossings).
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {

// Twice the signed area: positive for counter-clockwise outlines.
float SignedArea2(std::span<const glm::vec2> outline);

// Appends index triples into `outline`, each counter-clockwise. Outlines with
// fewer than 3 points or no area give nothing; degenerate leftovers are skipped.
void TriangulatePolygon(std::span<const glm::vec2> outline, std::vector<uint32_t>& triangles);

}  // namespace eng
