/*
 * Paints antialiased shapes into a float RGBA buffer held in memory. Each shape method works out a
 * bounding box and a signed distance function, negative inside and positive outside, and hands
 * both to Fill. Fill turns distance into coverage for the pixels near the box, and Blend lays the
 * colour over what is already there, so later shapes cover earlier ones. The outline set by
 * SetOutline is shared state read at the moment a shape is filled. CopyTo passes the finished
 * pixels to a texture.
 */
#include "engine/render/art/raster_canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/render/texture.h"

namespace eng {

glm::vec4 Shade(const glm::vec4& color, float factor) {
    glm::vec3 c(color);
    // Factor 1.25 moves a channel of 0.5 a quarter of the way to white, giving 0.625; factor 0.5
    // halves it to 0.25. Alpha is kept.
    c = factor >= 1.0f ? glm::mix(c, glm::vec3(1.0f), factor - 1.0f) : c * factor;
    return {glm::clamp(c, 0.0f, 1.0f), color.a};
}

namespace {

// Positive degrees turn the shape counter-clockwise: at 90, the point (0, 1) maps to (1, 0), the
// shape's own x axis.
glm::vec2 Rotate(const glm::vec2& p, float degrees) {
    float r = degrees * 0.017453292f;
    float c = std::cos(r), s = std::sin(r);
    return {c * p.x + s * p.y, -s * p.x + c * p.y};  // inverse rotation: into the shape's frame
}

float SegmentDistance(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    glm::vec2 pa = p - a, ba = b - a;
    float len2 = glm::dot(ba, ba);
    // Clamping the projection to the segment gives round ends. A segment of zero length measures
    // from a, so it draws as a dot.
    float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

// Keeps the smallest squared distance to an edge and takes one root at the end. The sign flips at
// each edge crossed by a horizontal ray, so either winding works. Needs at least one point, which
// Polygon ensures.
float PolygonDistance(const glm::vec2& p, std::span<const glm::vec2> v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        glm::vec2 e = v[j] - v[i], w = p - v[i];
        float ee = glm::dot(e, e);
        glm::vec2 b = w - e * (ee > 0.0f ? std::clamp(glm::dot(w, e) / ee, 0.0f, 1.0f) : 0.0f);
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

}  // namespace

RasterCanvas::RasterCanvas(int width, int height)
    : m_Width(std::max(width, 1)),
      m_Height(std::max(height, 1)),
      m_Pixels(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), glm::vec4(0.0f)) {}

// Affects only shapes drawn afterwards; a negative width counts as none.
void RasterCanvas::SetOutline(float width, const glm::vec4& color) {
    m_OutlineWidth = std::max(width, 0.0f);
    m_OutlineColor = color;
}

void RasterCanvas::Blend(int x, int y, const glm::vec4& src, float coverage) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coverage <= 0.0f) return;
    glm::vec4& dst = m_Pixels[static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)];
    // Source-over with straight alpha: the colours are weighted by alpha and divided by the
    // result, so a clear pixel adds no dark fringe. The outA check prevents division by zero.
    float a = src.a * coverage;
    float outA = a + dst.a * (1.0f - a);
    if (outA <= 0.0f) return;
    glm::vec3 rgb = (glm::vec3(src) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
    dst = glm::vec4(rgb, outA);
}

template <class Sdf>
void RasterCanvas::Fill(const glm::vec2& lo, const glm::vec2& hi, Sdf&& sdf, const glm::vec4& color) {
    const float px = 1.0f / static_cast<float>(m_Width);
    auto pass = [&](float grow, const glm::vec4& c) {
        // Two spare pixels leave room for the soft edge outside the shape.
        float pad = grow + 2.0f * px;
        int x0 = std::max(0, static_cast<int>(std::floor((lo.x - pad) * m_Width)));
        int x1 = std::min(m_Width - 1, static_cast<int>(std::ceil((hi.x + pad) * m_Width)));
        int y0 = std::max(0, static_cast<int>(std::floor((lo.y - pad) * m_Height)));
        int y1 = std::min(m_Height - 1, static_cast<int>(std::ceil((hi.y + pad) * m_Height)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                glm::vec2 p((static_cast<float>(x) + 0.5f) / m_Width,
                            (static_cast<float>(y) + 0.5f) / m_Height);
                float d = sdf(p) - grow;
                // Coverage is 0.5 exactly on the edge and reaches 1 half a pixel inside and 0 half
                // a pixel outside.
                Blend(x, y, c, std::clamp(0.5f - d / px, 0.0f, 1.0f));
            }
    };
    // The outline is the whole shape grown and painted first, so a translucent fill shows it
    // through.
    if (m_OutlineWidth > 0.0f) pass(m_OutlineWidth, m_OutlineColor);
    pass(0.0f, color);
}

void RasterCanvas::Circle(const glm::vec2& c, float r, const glm::vec4& color) {
    Fill(
        c - r, c + r, [&](const glm::vec2& p) { return glm::length(p - c) - r; }, color);
}

void RasterCanvas::Ellipse(const glm::vec2& c, const glm::vec2& radii, float degrees,
                           const glm::vec4& color) {
    float m = std::max(radii.x, radii.y);
    Fill(
        c - m, c + m,
        [&](const glm::vec2& p) {
            // Both radii must be nonzero, as the offset is divided by them; k is 1 on the edge.
            glm::vec2 q = Rotate(p - c, degrees) / radii;
            float k = glm::length(q);
            // Scaled distance: exact enough for soft edges on small icons.
            return (k - 1.0f) * std::min(radii.x, radii.y);
        },
        color);
}

void RasterCanvas::Box(const glm::vec2& c, const glm::vec2& half, float degrees, float corner,
                       const glm::vec4& color) {
    float m = glm::length(half);
    Fill(
        c - m, c + m,
        [&](const glm::vec2& p) {
            // With half (0.2, 0.1) and corner 0.05, the point (0.2, 0) gives q = (0.05, -0.05) and
            // distance 0, on the edge.
            glm::vec2 q = glm::abs(Rotate(p - c, degrees)) - half + corner;
            return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - corner;
        },
        color);
}

void RasterCanvas::Line(const glm::vec2& a, const glm::vec2& b, float width, const glm::vec4& color) {
    float r = width * 0.5f;
    Fill(
        glm::min(a, b) - r, glm::max(a, b) + r,
        [&](const glm::vec2& p) { return SegmentDistance(p, a, b) - r; }, color);
}

void RasterCanvas::Polyline(std::span<const glm::vec2> points, float width, const glm::vec4& color) {
    if (points.size() < 2) return;
    glm::vec2 lo = points[0], hi = points[0];
    for (const glm::vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    float r = width * 0.5f;
    // One fill for the whole path, so translucent joints aren't blended twice and the outline runs
    // round the union.
    Fill(
        lo - r, hi + r,
        [&](const glm::vec2& p) {
            float d = 1e9f;
            for (size_t i = 0; i + 1 < points.size(); ++i)
                d = std::min(d, SegmentDistance(p, points[i], points[i + 1]));
            return d - r;
        },
        color);
}

void RasterCanvas::Polygon(std::span<const glm::vec2> points, const glm::vec4& color) {
    if (points.size() < 3) return;
    glm::vec2 lo = points[0], hi = points[0];
    for (const glm::vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Fill(
        lo, hi, [&](const glm::vec2& p) { return PolygonDistance(p, points); }, color);
}

void RasterCanvas::Ring(const glm::vec2& c, float radius, float width, const glm::vec4& color) {
    float m = radius + width;
    Fill(
        c - m, c + m,
        [&](const glm::vec2& p) { return std::fabs(glm::length(p - c) - radius) - width * 0.5f; }, color);
}

glm::vec4 RasterCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return glm::vec4(0.0f);
    return m_Pixels[static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)];
}

void RasterCanvas::CopyTo(Texture& texture, int x, int y) const {
    for (int j = 0; j < m_Height; ++j)
        for (int i = 0; i < m_Width; ++i) texture.SetPixel(x + i, y + j, Pixel(i, j));
}

}  // namespace eng
