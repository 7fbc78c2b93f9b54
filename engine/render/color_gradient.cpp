/*
 * Keys are filtered and sorted once, in the constructor; Evaluate then scans for the neighbours
 * around t and blends them.
 */
#include "engine/render/color_gradient.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace eng {

ColorGradient::ColorGradient(std::initializer_list<Key> keys) {
    for (const Key& k : keys) {
        if (m_Count == kMaxKeys) break;
        // A NaN time would break the ordering that the sort needs.
        if (!std::isfinite(k.time)) continue;
        m_Keys[static_cast<size_t>(m_Count++)] = k;
    }
    std::stable_sort(m_Keys.begin(), m_Keys.begin() + m_Count,
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    // Evaluate reads the first and last key unchecked, so one must exist.
    if (m_Count == 0) m_Keys[static_cast<size_t>(m_Count++)] = {0.0f, glm::vec4(1.0f)};
}

glm::vec4 ColorGradient::Evaluate(float t) const {
    if (!(t > m_Keys[0].time)) return m_Keys[0].color;
    for (int i = 1; i < m_Count; ++i) {
        const Key& b = m_Keys[static_cast<size_t>(i)];
        if (t <= b.time) {
            const Key& a = m_Keys[static_cast<size_t>(i - 1)];
            float span = b.time - a.time;
            // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
            float f = span > 0.0f ? (t - a.time) / span : 1.0f;
            return glm::mix(a.color, b.color, f);
        }
    }
    return m_Keys[static_cast<size_t>(m_Count - 1)].color;
}

}  // namespace eng
