/*
 * Builds a shake as a chain of straight segments between waypoints and samples it by progress. The
 * constructor fixes the number of random offsets and rewinds; Offset then steps the cached segment
 * forward until it covers the requested progress, and interpolates inside it. Waypoints are not
 * stored, so going back to an earlier segment means reseeding and drawing them again in the same
 * order.
 */
#include "engine/tween/shake_path.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace eng {

namespace {
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

ShakePath::ShakePath(uint64_t seed, float duration, glm::vec3 strength, float vibrato, float randomness,
                     bool fadeOut)
    : m_Seed(seed),
      m_Strength(Finite(strength.x, 0.0f), Finite(strength.y, 0.0f), Finite(strength.z, 0.0f)),
      m_Randomness(std::clamp(Finite(randomness, 90.0f), 0.0f, 180.0f)),
      m_FadeOut(fadeOut) {
    // At least one offset, so even a zero vibrato gives one out-and-back pop.
    float count = std::round(std::max(0.0f, Finite(vibrato, 0.0f)) * std::max(0.0f, Finite(duration, 0.0f)));
    // For example, 10 offsets per second over 0.5 seconds gives 5. Clamping before the cast keeps
    // huge products within int range.
    m_Points = static_cast<int>(std::clamp(count, 1.0f, 10000.0f));
    Rewind();
}

void ShakePath::Rewind() {
    m_Random.Seed(m_Seed);
    m_Segment = 0;
    m_Drawn = 0;
    m_LastDirection = glm::vec3(0.0f);
    m_From = glm::vec3(0.0f);
    m_To = NextWaypoint();
}

glm::vec3 ShakePath::NextWaypoint() {
    if (m_Drawn >= m_Points) return glm::vec3(0.0f);
    glm::vec3 dir;
    if (m_Drawn == 0) {
        dir = m_Random.OnUnitSphere();
    } else {
        // Turn away from the last offset by up to `randomness` degrees.
        glm::vec3 back = -m_LastDirection;
        glm::vec3 side = m_Random.OnUnitSphere();
        // Removing the part along back leaves a perpendicular, so once normalized the cosine and
        // sine mix below stays a unit vector.
        side -= glm::dot(side, back) * back;
        float len = glm::length(side);
        side = len > 1e-6f ? side / len : glm::vec3(back.y, back.z, back.x);
        float angle = glm::radians(m_Random.Range(-m_Randomness, m_Randomness));
        dir = back * std::cos(angle) + side * std::sin(angle);
    }
    m_LastDirection = dir;
    // With 4 points the offsets are scaled by 1, 0.75, 0.5 and 0.25, and the path then returns to
    // zero.
    float fade = m_FadeOut ? static_cast<float>(m_Points - m_Drawn) / static_cast<float>(m_Points) : 1.0f;
    ++m_Drawn;
    return dir * m_Strength * fade;
}

void ShakePath::Advance() {
    m_From = m_To;
    m_To = NextWaypoint();
    ++m_Segment;
}

glm::vec3 ShakePath::Offset(float progress) {
    // Written as a negated test so that NaN also gives zero.
    if (!(progress > 0.0f) || progress >= 1.0f) return glm::vec3(0.0f);
    const int segments = m_Points + 1;
    float pos = progress * static_cast<float>(segments);
    // With 4 points there are 5 segments, so progress 0.5 gives position 2.5: halfway through
    // segment 2. The min covers a product that rounds up to the segment count.
    int segment = std::min(static_cast<int>(pos), segments - 1);
    if (segment < m_Segment) Rewind();
    while (m_Segment < segment) Advance();
    float u = pos - static_cast<float>(segment);
    return m_From + (m_To - m_From) * u;
}

}  // namespace eng
