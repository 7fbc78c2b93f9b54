#pragma once
// Colour over a 0..1 parameter: keys blended linearly, held before the first
// and after the last. Up to kMaxKeys keys, stored inline (no allocation).
#include <array>
#include <initializer_list>

#include <glm/vec4.hpp>

namespace eng {

class ColorGradient {
public:
    static constexpr int kMaxKeys = 6;
    struct Key {
        float time;
        glm::vec4 color;
    };

    ColorGradient() : ColorGradient({{0.0f, glm::vec4(1.0f)}}) {}
    // Keys beyond kMaxKeys are dropped; they are sorted by time.
    ColorGradient(std::initializer_list<Key> keys);

    glm::vec4 Evaluate(float t) const;
    int KeyCount() const { return m_Count; }

private:
    std::array<Key, kMaxKeys> m_Keys{};
    int m_Count = 0;
};

}  // namespace eng
