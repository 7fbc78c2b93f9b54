#include "engine/ui/ui_renderer.h"

#include <cstdlib>
#include <cstring>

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

// TARNWICK_UI_CHECK=1 turns the check on in any run (a play script, the game).
bool CheckRequested() {
    const char* v = std::getenv("TARNWICK_UI_CHECK");
    return v && *v && std::strcmp(v, "0") != 0;
}

bool g_CheckReuse = CheckRequested();
int g_StaleReuses = 0;
uint64_t g_Builds = 0;

// Fills a batch from a walk. With a build stamp it notes in each rectangle
// where its subtree went (offset by the batch's place in the canvas's).
class Filler {
public:
    Filler(UIBatch& out, uint64_t build, uint32_t vertexBase = 0, uint32_t indexBase = 0)
        : m_Out(out), m_Build(build), m_VertexBase(vertexBase), m_IndexBase(indexBase) {}

    void Enter(const UINode& node) {
        if (m_Build) {
            RectDrawRecord& r = node.rect->DrawRecord();
            r.build = m_Build;
            r.parent.Reset(node.parent ? node.parent->rect : nullptr);
            if (node.parent) {
                r.parentFrame = node.parent->frame;
                r.parentGroups = node.parent->groups;
            }
            r.scale = node.scale;
            r.vertexBegin = VertexAt();
            r.indexBegin = IndexAt();
            r.graphics = m_Graphics;  // until Leave
        }
        Graphic* g = node.rect->GetGraphic();
        if (!g || !g->IsActiveAndEnabled()) return;
        const glm::vec4 tint = g->DrawTint(node.groups);
        if (tint.a <= 0.0f) return;
        const glm::mat4 toPixels =
            glm::scale(glm::mat4(1.0f), glm::vec3(node.scale, node.scale, 1.0f)) * node.frame.toCanvas;
        UIMeshWriter writer(m_Out, toPixels, node.scale, tint);
        g->Fill(writer, node.frame);
        ++m_Graphics;
    }
    void Leave(const UINode& node) {
        if (!m_Build) return;
        RectDrawRecord& r = node.rect->DrawRecord();
        r.vertexEnd = VertexAt();
        r.indexEnd = IndexAt();
        r.graphics = m_Graphics - r.graphics;
    }
    int Graphics() const { return m_Graphics; }

    auto EnterFn() {
        return [this](const UINode& node) { Enter(node); };
    }
    auto LeaveFn() {
        return [this](const UINode& node) { Leave(node); };
    }

private:
    uint32_t VertexAt() const { return m_VertexBase + static_cast<uint32_t>(m_Out.Vertices().size()); }
    uint32_t IndexAt() const { return m_IndexBase + static_cast<uint32_t>(m_Out.Indices().size()); }

    UIBatch& m_Out;
    uint64_t m_Build;
    uint32_t m_VertexBase;
    uint32_t m_IndexBase;
    int m_Graphics = 0;
};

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

void UIRenderer::BuildCanvas(Canvas& root, CanvasMesh& mesh) {
    mesh.batch.Clear();
    mesh.build = ++g_Builds;
    Filler filler(mesh.batch, mesh.build);
    WalkCanvas(root, filler.EnterFn(), filler.LeaveFn());
    mesh.graphics = filler.Graphics();
}

bool UIRenderer::Refresh(const Canvas& root, CanvasMesh& mesh) {
    for (const Ref<const RectTransform>& marked : root.ChangedRects()) {
        const RectTransform* rect = marked.Get();
        if (!rect) return false;
        const RectDrawRecord& r = rect->DrawRecord();
        // Hidden then and now (a closed screen kept up to date): nothing to redraw.
        if (r.build != mesh.build && !IsShownByCanvases(*rect)) continue;
        const RectTransform* parent = r.parent.Get();
        // Not drawn in this build, or under another parent since.
        if (r.build != mesh.build || !parent || parent != rect->ParentRect()) return false;
        UINode inside;
        inside.rect = const_cast<RectTransform*>(parent);
        inside.frame = r.parentFrame;
        inside.groups = r.parentGroups;
        inside.scale = r.scale;
        const uint32_t vertexBegin = r.vertexBegin, vertexCount = r.vertexEnd - r.vertexBegin;
        const uint32_t indexBegin = r.indexBegin, indexCount = r.indexEnd - r.indexBegin;
        const int graphics = r.graphics;
        m_Part.Clear();
        Filler filler(m_Part, mesh.build, vertexBegin, indexBegin);
        WalkBelow(inside, const_cast<RectTransform&>(*rect), filler.EnterFn(), filler.LeaveFn());
        // A different amount of triangles moves everything after them: build it all.
        if (m_Part.Vertices().size() != vertexCount || m_Part.Indices().size() != indexCount) return false;
        mesh.batch.Overwrite(vertexBegin, indexBegin, m_Part);
        mesh.graphics += filler.Graphics() - graphics;
    }
    return true;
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
    mesh.build = 0;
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
        const bool fresh = all || mesh.build == 0;
        if (!fresh && mesh.changes == root.Changes()) {
            if (g_CheckReuse) CheckReuse(root, mesh);
            continue;
        }
        // The marks cover every change since this mesh was built, or it is built whole.
        if (!fresh && !root.WholeChanged() && root.MarksSince() == mesh.changes && Refresh(root, mesh)) {
            ++m_Refreshed;
            if (g_CheckReuse) CheckReuse(root, mesh);
        } else {
            BuildCanvas(root, mesh);
            ++m_Rebuilt;
        }
        // Taken after the build: the layout it brought up to date is in these triangles.
        root.TakeMarks();
        mesh.changes = root.Changes();
        changed = true;
    }
    m_Order.swap(m_NextOrder);
    return changed;
}

void UIRenderer::CheckReuse(Canvas& root, const CanvasMesh& mesh) {
    const uint32_t glyphs = GlyphAtlas::Shared().Generation();
    m_CheckBatch.Clear();
    Filler filler(m_CheckBatch, 0);
    WalkCanvas(root, filler.EnterFn(), filler.LeaveFn());
    if (GlyphAtlas::Shared().Generation() != glyphs) return;  // the next build redoes all anyway
    if (m_CheckBatch == mesh.batch) return;
    ++g_StaleReuses;
    Log::Error("The UI canvas \"" + root.GetGameObject().Name() +
               "\" changed without marking itself changed: it was drawn stale");
}

void UIRenderer::Build(std::span<Canvas* const> roots) {
    m_Rebuilt = m_Refreshed = 0;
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
    m_Graphics = 0;
    for (size_t index : m_Order) m_Graphics += m_Meshes[index].graphics;
    if (m_Order.size() == 1) {  // the usual case: drawn straight from its canvas's triangles
        m_Shown = &m_Meshes[m_Order[0]].batch;
        return;
    }
    m_Batch.Clear();
    for (size_t index : m_Order) m_Batch.Append(m_Meshes[index].batch);
    m_Shown = &m_Batch;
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
    if (!m_Gl || Batch().Empty()) return;
    m_DrawCalls = m_Gl->Draw(Batch(), screenWidth, screenHeight, *SpriteAtlas::Shared().GetTexture(),
                             *GlyphAtlas::Shared().GetTexture());
}

}  // namespace eng
