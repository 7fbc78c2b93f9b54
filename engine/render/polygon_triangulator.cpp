/*
 * Cuts a polygon into triangles by repeatedly taking off a convex corner whose triangle holds no
 * other remaining corner. TriangulatePolygon takes the winding from SignedArea2, builds a ring of
 * point indices in counter-clockwise order and shrinks it, while the points themselves are only
 * read. The sign of Cross decides both which corners are convex and which points lie inside.
 */
#include "engine/render/polygon_triangulator.h"

#include <cmath>

namespace eng {

namespace {

float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a corner that merely
// touches the candidate triangle blocks it.
bool InsideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

float SignedArea2(std::span<const glm::vec2> outline) {
    float area = 0.0f;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        const glm::vec2& a = outline[i];
        const glm::vec2& b = outline[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

void TriangulatePolygon(std::span<const glm::vec2> outline, std::vector<uint32_t>& triangles) {
    size_t n = outline.size();
    if (n < 3) return;
    float area = SignedArea2(outline);
    // Written as a negated comparison so that a NaN area also returns here.
    if (!(std::fabs(area) > 1e-12f)) return;
    // Work counter-clockwise; remember the original indices.
    std::vector<uint32_t> ring(n);
    // A clockwise outline of 4 points gives the ring 3, 2, 1, 0, so the positive Cross tests below
    // hold for either winding.
    for (size_t i = 0; i < n; ++i) ring[i] = static_cast<uint32_t>(area > 0.0f ? i : n - 1 - i);

    size_t guard = 0;
    while (ring.size() > 3 && guard < n * n) {
        ++guard;
        bool clipped = false;
        size_t m = ring.size();
        for (size_t i = 0; i < m; ++i) {
            uint32_t ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const glm::vec2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
            if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat corner
            bool blocked = false;
            for (size_t j = 0; j < m && !blocked; ++j) {
                uint32_t ij = ring[j];
                if (ij == ia || ij == ib || ij == ic) continue;
                blocked = InsideTriangle(outline[ij], a, b, c);
            }
            if (blocked) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Only collinear or broken corners remain: drop one and go on.
            ring.erase(ring.begin());
        }
    }
    if (ring.size() == 3 && Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 0.0f)
        triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
}

}  // namespace eng
