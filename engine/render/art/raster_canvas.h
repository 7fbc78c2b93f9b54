#pragma once
// A small 2-D painter for icons: filled shapes with smooth edges, each drawn
// with an optional dark outline so it reads on any background. Coordinates
// are 0..1 across the canvas, y up.
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace eng {

class Texture;

// A lighter (factor above 1, toward white) or darker shade of a colour, for
// highlights and shadows.
glm::vec4 Shade(const glm::vec4& color, float factor);
// The outline width icons use.
inline constexpr float kIconOutline = 0.028f;

class RasterCanvas {
public:
    RasterCanvas(int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // Outline drawn under every following shape (width in canvas units; 0 = none).
    void SetOutline(float width, const glm::vec4& color = {0.08f, 0.07f, 0.09f, 1.0f});

    void Circle(const glm::vec2& center, float radius, const glm::vec4& color);
    void Ellipse(const glm::vec2& center, const glm::vec2& radii, float degrees, const glm::vec4& color);
    // A rectangle of half-size `half`, rotated, with rounded corners.
    void Box(const glm::vec2& center, const glm::vec2& half, float degrees, float corner,
             const glm::vec4& color);
    // A thick line with round ends.
    void Line(const glm::vec2& a, const glm::vec2& b, float width, const glm::vec4& color);
    void Polyline(std::span<const glm::vec2> points, float width, const glm::vec4& color);
    void Polygon(std::span<const glm::vec2> points, const glm::vec4& color);
    void Ring(const glm::vec2& center, float radius, float width, const glm::vec4& color);

    glm::vec4 Pixel(int x, int y) const;
    // Copies into `texture` with the canvas' bottom-left at (x, y).
    void CopyTo(Texture& texture, int x, int y) const;

private:
    template <class Sdf>
    void Fill(const glm::vec2& lo, const glm::vec2& hi, Sdf&& sdf, const glm::vec4& color);
    void Blend(int x, int y, const glm::vec4& color, float coverage);

    int m_Width;
    int m_Height;
    std::vector<glm::vec4> m_Pixels;  // straight alpha
    float m_OutlineWidth = 0.0f;
    glm::vec4 m_OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace eng
