#include "engine/ui/ui_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_gl_renderer.h"
#include "engine/ui/ui_tree_walk.h"

namespace eng {

UIRenderer::UIRenderer() = default;
UIRenderer::~UIRenderer() = default;

void UIRenderer::BuildOnce(std::span<Canvas* const> roots) {
    m_Batch.Clear();
    m_Graphics = 0;
    for (Canvas* root : roots) {
        WalkCanvas(*root, [&](const UINode& node) {
            Graphic* g = node.rect->GetGraphic();
            if (!g || !g->IsActiveAndEnabled()) return;
            const glm::vec4 tint = g->DrawTint(node.groups);
            if (tint.a <= 0.0f) return;
            const glm::mat4 toPixels =
                glm::scale(glm::mat4(1.0f), glm::vec3(node.scale, node.scale, 1.0f)) * node.frame.toCanvas;
            UIMeshWriter writer(m_Batch, toPixels, node.scale, tint);
            g->Fill(writer, node.frame);
            ++m_Graphics;
        });
    }
}

void UIRenderer::Build(std::span<Canvas* const> roots) {
    const uint32_t generation = GlyphAtlas::Shared().Generation();
    BuildOnce(roots);
    // The glyph atlas was cleared to make room: earlier glyphs point at old places.
    if (GlyphAtlas::Shared().Generation() != generation) BuildOnce(roots);
}

bool UIRenderer::EnableDrawing(ShaderTarget target, std::string& error) {
    m_Gl = UIGlRenderer::Create(target, &error);
    return m_Gl != nullptr;
}

void UIRenderer::DisableDrawing() {
    m_Gl.reset();
}

void UIRenderer::Draw(int screenWidth, int screenHeight) {
    m_DrawCalls = 0;
    if (!m_Gl || m_Batch.Empty()) return;
    m_DrawCalls = m_Gl->Draw(m_Batch, screenWidth, screenHeight, *SpriteAtlas::Shared().GetTexture(),
                             *GlyphAtlas::Shared().GetTexture());
}

}  // namespace eng
