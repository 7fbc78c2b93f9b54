#include "engine/ui/ui_batch.h"

namespace eng {

void UIBatch::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void UIBatch::AddQuad(const glm::vec2 (&corners)[4], const glm::vec2& uvMin, const glm::vec2& uvMax,
                      const glm::vec4& color, UIPage page) {
    const auto base = static_cast<uint32_t>(m_Vertices.size());
    const float p = static_cast<float>(page);
    m_Vertices.push_back({corners[0], uvMin, color, p});
    m_Vertices.push_back({corners[1], {uvMin.x, uvMax.y}, color, p});
    m_Vertices.push_back({corners[2], uvMax, color, p});
    m_Vertices.push_back({corners[3], {uvMax.x, uvMin.y}, color, p});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m_Indices.push_back(base + i);
}

void UIBatch::AddFan(const glm::vec2* positions, const glm::vec2* uvs, int count, const glm::vec4& color,
                     UIPage page) {
    if (count < 3) return;
    const auto base = static_cast<uint32_t>(m_Vertices.size());
    const float p = static_cast<float>(page);
    for (int i = 0; i < count; ++i) m_Vertices.push_back({positions[i], uvs[i], color, p});
    for (int i = 1; i + 1 < count; ++i) {
        m_Indices.push_back(base);
        m_Indices.push_back(base + static_cast<uint32_t>(i));
        m_Indices.push_back(base + static_cast<uint32_t>(i + 1));
    }
}

}  // namespace eng
