/*
 * Maps a graphic's points to screen pixels, multiplies its colour by the tint and passes the shape
 * on to the batch, leaving out shapes whose final alpha is not above zero.
 */
#include "engine/ui/ui_mesh_writer.h"

#include <algorithm>

namespace eng {

glm::vec2 UIMeshWriter::ToPixels(const glm::vec2& p) const {
    return glm::vec2(m_ToPixels * glm::vec4(p, 0.0f, 1.0f));
}

void UIMeshWriter::Quad(const UIRect& local, const glm::vec2& uvMin, const glm::vec2& uvMax,
                        const glm::vec4& color, UIPage page) {
    const glm::vec4 c = color * m_Tint;
    if (c.a <= 0.0f) return;
    // Each corner is mapped by itself, so a rotated rectangle stays rotated instead of becoming
    // its bounding box.
    const glm::vec2 corners[4] = {ToPixels(local.min), ToPixels({local.min.x, local.max.y}),
                                  ToPixels(local.max), ToPixels({local.max.x, local.min.y})};
    m_Batch.AddQuad(corners, uvMin, uvMax, c, page);
}

void UIMeshWriter::Fan(const glm::vec2* local, const glm::vec2* uvs, int count, const glm::vec4& color,
                       UIPage page) {
    const glm::vec4 c = color * m_Tint;
    if (c.a <= 0.0f || count < 3) return;
    // Points past the eighth are dropped to stay within the fixed array.
    count = std::min(count, kMaxFan);
    glm::vec2 positions[kMaxFan];
    for (int i = 0; i < count; ++i) positions[i] = ToPixels(local[i]);
    m_Batch.AddFan(positions, uvs, count, c, page);
}

}  // namespace eng
