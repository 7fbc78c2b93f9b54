#pragma once
// How a graphic adds its triangles to the batch: it works in its own
// rectangle's space (around the pivot, canvas units) and the writer maps to
// screen pixels and applies the tint (selectable state and group alpha).
#include <glm/mat4x4.hpp>

#include "engine/ui/ui_batch.h"
#include "engine/ui/ui_rect.h"

namespace eng {

class UIMeshWriter {
public:
    // toPixels: rectangle space to screen pixels; pixelScale: pixels per canvas unit.
    UIMeshWriter(UIBatch& batch, const glm::mat4& toPixels, float pixelScale, const glm::vec4& tint)
        : m_Batch(batch), m_ToPixels(toPixels), m_PixelScale(pixelScale), m_Tint(tint) {}

    void Quad(const UIRect& local, const glm::vec2& uvMin, const glm::vec2& uvMax, const glm::vec4& color,
              UIPage page);
    // A polygon of at most kMaxFan points, as a fan around the first (see UIBatch::AddFan).
    static constexpr int kMaxFan = 8;
    void Fan(const glm::vec2* local, const glm::vec2* uvs, int count, const glm::vec4& color, UIPage page);

    const glm::vec4& Tint() const { return m_Tint; }
    float PixelScale() const { return m_PixelScale; }

private:
    glm::vec2 ToPixels(const glm::vec2& p) const;

    UIBatch& m_Batch;
    glm::mat4 m_ToPixels;
    float m_PixelScale;
    glm::vec4 m_Tint;
};

}  // namespace eng
