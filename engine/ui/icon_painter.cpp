/*
 * Paints soft-edged shapes into one square of a texture. Shape coordinates are fractions of the
 * square's side; each shape passes Fill its bounds and a signed distance, negative inside, and
 * Fill turns that into coverage for Blend. Mask works in whole pixels and blends too, while Clear
 * and Picture overwrite what is there.
 */
#include "engine/ui/icon_painter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/render/texture.h"

namespace eng {

namespace {

float SegmentDistance(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping t keeps the nearest point between the ends; a segment of zero length counts as the
    // point a.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

}  // namespace

IconPainter::IconPainter(Texture& target, int x, int y, int size)
    : m_Target(target), m_X(x), m_Y(y), m_Size(size) {}

void IconPainter::Clear(const glm::vec4& color) {
    for (int py = 0; py < m_Size; ++py)
        for (int px = 0; px < m_Size; ++px) m_Target.SetPixel(m_X + px, m_Y + py, color);
}

void IconPainter::Blend(int px, int py, const glm::vec4& color, float coverage) {
    const float a = color.a * coverage;
    if (a <= 0.0f) return;
    const glm::vec4 dst = m_Target.GetPixel(m_X + px, m_Y + py);
    // Source-over with colour not premultiplied by alpha. Alpha 0.5 over 0.5 gives 0.75, and the
    // colours are weighted 0.5 and 0.25 before the division by 0.75, so two thirds of the result
    // is the new colour.
    const float outA = a + dst.a * (1.0f - a);
    glm::vec4 out(0.0f);
    if (outA > 0.0f) {
        const glm::vec3 rgb = (glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
        out = glm::vec4(rgb, outA);
    }
    m_Target.SetPixel(m_X + px, m_Y + py, out);
}

// The distance is scaled to pixels and taken from 0.5: a pixel centre on the outline gets coverage
// 0.5, one half a pixel inside gets 1 and one half a pixel outside gets 0. A distance function
// must therefore use the same fractional units as the points.
template <class Distance>
void IconPainter::Fill(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color,
                       Distance&& distance) {
    const float s = static_cast<float>(m_Size);
    // The bounds gain a pixel on each side for the soft edge, then are cut to the square so that
    // neighbouring parts of the texture stay untouched. At size 64, a minimum of 0.25 starts at
    // pixel 15.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x * s)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y * s)) - 1);
    const int x1 = std::min(m_Size - 1, static_cast<int>(std::ceil(max.x * s)) + 1);
    const int y1 = std::min(m_Size - 1, static_cast<int>(std::ceil(max.y * s)) + 1);
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            const glm::vec2 p((static_cast<float>(px) + 0.5f) / s, (static_cast<float>(py) + 0.5f) / s);
            // One pixel of soft edge.
            const float coverage = std::clamp(0.5f - distance(p) * s, 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(px, py, color, coverage);
        }
    }
}

void IconPainter::Circle(const glm::vec2& center, float radius, const glm::vec4& color) {
    Fill(center - radius, center + radius, color,
         [&](const glm::vec2& p) { return glm::length(p - center) - radius; });
}

void IconPainter::Ring(const glm::vec2& center, float radius, float width, const glm::vec4& color) {
    // The radius runs along the middle of the stroke: radius 0.3 with width 0.1 covers 0.25 to
    // 0.35.
    const float outer = radius + width * 0.5f;
    Fill(center - outer, center + outer, color,
         [&](const glm::vec2& p) { return std::abs(glm::length(p - center) - radius) - width * 0.5f; });
}

void IconPainter::Ellipse(const glm::vec2& center, const glm::vec2& radii, const glm::vec4& color) {
    const float r = std::min(radii.x, radii.y);
    Fill(center - radii, center + radii, color, [&](const glm::vec2& p) {
        // Scaled distance: exact on the axes, close enough between them at icon sizes.
        const glm::vec2 q = (p - center) / radii;
        // Length 1 is the outline; the smaller radius turns the excess back into a distance. With
        // radii (0.4, 0.2), a point 0.3 up the short axis gives (1.5 - 1) * 0.2 = 0.1. Both radii
        // must be above zero, as they divide.
        return (glm::length(q) - 1.0f) * r;
    });
}

void IconPainter::Box(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color,
                      float cornerRadius) {
    const glm::vec2 center = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // Capped at half the shorter side, beyond which the corner arcs would overlap.
    const float r = std::min(cornerRadius, std::min(half.x, half.y));
    Fill(min, max, color, [&](const glm::vec2& p) {
        // Measures from a box shrunk by r, then takes r off again, which rounds the corners. With
        // half (0.4, 0.2) and r 0.1, a point 0.5 to the right has q (0.2, -0.1) and distance 0.2 -
        // 0.1 = 0.1.
        const glm::vec2 q = glm::abs(p - center) - half + r;
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
    });
}

void IconPainter::Line(const glm::vec2& a, const glm::vec2& b, float width, const glm::vec4& color) {
    const float h = width * 0.5f;
    // Being a distance to the segment, this gives the line round ends that reach h past a and b,
    // hence the wider bounds.
    Fill(glm::min(a, b) - h, glm::max(a, b) + h, color,
         [&](const glm::vec2& p) { return SegmentDistance(p, a, b) - h; });
}

void IconPainter::Polygon(const glm::vec2* points, int count, const glm::vec4& color) {
    // Points past kMaxPoints are dropped, and the outline then closes from the last one kept.
    count = std::min(count, kMaxPoints);
    if (count < 3) return;
    glm::vec2 lo = points[0], hi = points[0];
    for (int i = 1; i < count; ++i) {
        lo = glm::min(lo, points[i]);
        hi = glm::max(hi, points[i]);
    }
    Fill(lo, hi, color, [&](const glm::vec2& p) {
        float d = SegmentDistance(p, points[count - 1], points[0]);
        bool inside = false;
        for (int i = 0, j = count - 1; i < count; j = i++) {
            const glm::vec2& a = points[i];
            const glm::vec2& b = points[j];
            d = std::min(d, SegmentDistance(p, a, b));
            // Even-odd test: each edge crossed to the right of p flips the result. Comparing both
            // ends with the same strict test skips horizontal edges, so the division never meets a
            // zero, and counts a shared corner consistently.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -d : d;
    });
}

void IconPainter::Mask(const uint8_t* coverage, int width, int height, int x, int y, const glm::vec4& color) {
    for (int row = 0; row < height; ++row) {
        // Coverage rows come top first while y is the bottom row in the square: with height 10 and
        // y 4, row 0 goes to 13. Pixels outside the square are skipped.
        const int py = y + (height - 1 - row);
        if (py < 0 || py >= m_Size) continue;
        for (int col = 0; col < width; ++col) {
            const int px = x + col;
            if (px < 0 || px >= m_Size) continue;
            Blend(px, py, color, static_cast<float>(coverage[row * width + col]) / 255.0f);
        }
    }
}

void IconPainter::Picture(const Texture& source, const glm::vec4& uvRect) {
    const float s = static_cast<float>(m_Size);
    for (int py = 0; py < m_Size; ++py) {
        // Samples at pixel centres, so a square of 4 over v 0 to 1 reads 0.125, 0.375, 0.625 and
        // 0.875.
        const float v = uvRect.y + (uvRect.w - uvRect.y) * (static_cast<float>(py) + 0.5f) / s;
        for (int px = 0; px < m_Size; ++px) {
            const float u = uvRect.x + (uvRect.z - uvRect.x) * (static_cast<float>(px) + 0.5f) / s;
            m_Target.SetPixel(m_X + px, m_Y + py, source.Sample(u, v));
        }
    }
}

void IconPainter::Triangle(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c,
                           const glm::vec4& color) {
    const glm::vec2 points[3] = {a, b, c};
    Polygon(points, 3, color);
}

}  // namespace eng
