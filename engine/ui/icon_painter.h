#pragma once
// Paints an icon into a square cell of an RGBA image with anti-aliased
// shapes. Shape coordinates are fractions of the cell (0..1, y up), so one
// recipe paints at any cell size. Each shape is blended over what is there.
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace eng {

class Texture;

class IconPainter {
public:
    // The cell's bottom-left pixel and its side in pixels.
    IconPainter(Texture& target, int x, int y, int size);

    void Clear(const glm::vec4& color = glm::vec4(0.0f));
    void Circle(const glm::vec2& center, float radius, const glm::vec4& color);
    void Ring(const glm::vec2& center, float radius, float width, const glm::vec4& color);
    void Ellipse(const glm::vec2& center, const glm::vec2& radii, const glm::vec4& color);
    // A box, optionally with rounded corners (radius in cell fractions).
    void Box(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color, float cornerRadius = 0.0f);
    // A stroke with round ends.
    void Line(const glm::vec2& a, const glm::vec2& b, float width, const glm::vec4& color);
    // Any simple polygon (even-odd fill), at most kMaxPoints points.
    static constexpr int kMaxPoints = 16;
    void Polygon(const glm::vec2* points, int count, const glm::vec4& color);
    void Triangle(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec4& color);

    // An 8-bit coverage mask (rows top first) in one colour, its bottom-left
    // corner at pixel (x, y) of the cell.
    void Mask(const uint8_t* coverage, int width, int height, int x, int y, const glm::vec4& color);
    // A rectangle of another image (u0, v0, u1, v1) scaled over the whole cell.
    void Picture(const Texture& source, const glm::vec4& uvRect = {0.0f, 0.0f, 1.0f, 1.0f});

    int Size() const { return m_Size; }

private:
    // Blends color into every pixel of the box by the coverage the
    // signed-distance function gives (distance in cell fractions).
    template <class Distance>
    void Fill(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color, Distance&& distance);
    void Blend(int px, int py, const glm::vec4& color, float coverage);

    Texture& m_Target;
    int m_X;
    int m_Y;
    int m_Size;
};

}  // namespace eng
