#include "engine/ui/ui_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_gl_renderer.h"
#include "engine/ui/ui_tree_walk.h"

namespace eng {

namespace {
bool g_CheckReuse = false;
int g_StaleReuses = 0;
}  // namespace

UIRenderer::UIRenderer() = default;
UIRenderer::~UIRenderer() = default;

void UIRenderer::SetCheckReuse(bool on) {
    g_CheckReuse = on;
}

int UIRenderer::StaleReuses() {
    return g_StaleReuses;
}

UIRenderer::Shared UIRenderer::CurrentShared() {
    // The icon atlas grows into a new texture, which moves every icon's uvs.
    return {Screen::Width(), Screen::Height(), GlyphAtlas::Shared().Generation(),
            SpriteAtlas::Shared().GetTexture()->Id(), Text::SizeScaleGeneration()};
}

int UIRenderer::BuildCanvas(Canvas& root, UIBatch& out) {
    out.Clear();
    int graphics = 0;
    WalkCanvas(root, [&](const UINode& node) {
        Graphic* g = node.rect->GetGraphic();
        if (!g || !g->IsActiveAndEnabled()) return;
        const glm::vec4 tint = g->DrawTint(node.groups);
        if (tint.a <= 0.0f) return;
        const glm::mat4 toPixels =
            glm::scale(glm::mat4(1.0f), glm::vec3(node.scale, node.scale, 1.0f)) * node.frame.toCanvas;
        UIMeshWriter writer(out, toPixels, node.scale, tint);
        g->Fill(writer, node.frame);
        ++graphics;
    });
    return graphics;
}

size_t UIRenderer::MeshFor(Canvas& root) {
    size_t free = m_Meshes.size();
    for (size_t i = 0; i < m_Meshes.size(); ++i) {
        const Canvas* owner = m_Meshes[i].canvas.Get();
        if (owner == &root) return i;
        if (!owner && free == m_Meshes.size()) free = i;
    }
    if (free == m_Meshes.size()) m_Meshes.emplace_back();  // a canvas shown for the first time
    CanvasMesh& mesh = m_Meshes[free];
    mesh.canvas.Reset(&root);
    mesh.built = false;
    return free;
}

bool UIRenderer::BuildMeshes(std::span<Canvas* const> roots, bool all) {
    bool changed = roots.size() != m_Order.size();
    m_NextOrder.clear();
    for (size_t i = 0; i < roots.size(); ++i) {
        Canvas& root = *roots[i];
        const size_t index = MeshFor(root);
        m_NextOrder.push_back(index);
        if (i >= m_Order.size() || m_Order[i] != index) changed = true;
        CanvasMesh& mesh = m_Meshes[index];
        if (all || !mesh.built || mesh.changes != root.Changes()) {
            mesh.graphics = BuildCanvas(root, mesh.batch);
            // Read after the build: the layout it brought up to date is in these triangles.
            mesh.changes = root.Changes();
            mesh.built = true;
            ++m_Rebuilt;
            changed = true;
        } else if (g_CheckReuse) {
            CheckReuse(root, mesh);
        }
    }
    m_Order.swap(m_NextOrder);
    return changed;
}

void UIRenderer::CheckReuse(Canvas& root, const CanvasMesh& mesh) {
    const uint32_t glyphs = GlyphAtlas::Shared().Generation();
    BuildCanvas(root, m_CheckBatch);
    if (GlyphAtlas::Shared().Generation() != glyphs) return;  // the next build redoes all anyway
    if (m_CheckBatch == mesh.batch) return;
    ++g_StaleReuses;
    Log::Error("The UI canvas \"" + root.GetGameObject().Name() +
               "\" changed without marking itself changed: it was drawn stale");
}

void UIRenderer::Build(std::span<Canvas* const> roots) {
    m_Rebuilt = 0;
    Shared shared = CurrentShared();
    bool changed = BuildMeshes(roots, !(shared == m_Shared));
    // An atlas cleared or grown while building: earlier glyphs and icons point at old places.
    for (int pass = 0; pass < 2 && !(CurrentShared() == shared); ++pass) {
        shared = CurrentShared();
        BuildMeshes(roots, true);
        changed = true;
    }
    m_Shared = shared;
    if (!changed) return;
    m_Batch.Clear();
    m_Graphics = 0;
    for (size_t index : m_Order) {
        m_Batch.Append(m_Meshes[index].batch);
        m_Graphics += m_Meshes[index].graphics;
    }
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
