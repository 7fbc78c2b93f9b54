/*
 * Keeps the world's list of canvases and drives the renderer and the events from the frame
 * callbacks. Each frame begins by looking for a renderer, while that is still open, and then
 * dispatching pending events. The batch is built after late update until an overlay is attached;
 * from then on the overlay builds and draws it.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng {

UISystem::UISystem(World& world) : m_World(world), m_Events(*this) {}

UISystem::~UISystem() = default;

UISystem* UISystem::Of(World& world) {
    return world.FindSystem<UISystem>();
}

UISystem& UISystem::Install(World& world) {
    if (UISystem* ui = Of(world)) return *ui;
    UISystem& ui = world.AddSystem<UISystem>(world);
    std::vector<Canvas*> existing;
    world.FindObjectsOfType(existing);
    // Canvases enabled before the system existed are picked up here.
    for (Canvas* c : existing)
        if (c->IsActiveAndEnabled()) ui.Register(*c);
    return ui;
}

void UISystem::Register(Canvas& canvas) {
    // A canvas listed twice would be drawn twice.
    if (std::find(m_Canvases.begin(), m_Canvases.end(), &canvas) == m_Canvases.end())
        m_Canvases.push_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase(m_Canvases, &canvas);
}

std::span<Canvas* const> UISystem::RootCanvases() const {
    // The span returned points into this shared vector, so the next call invalidates it.
    m_Roots.clear();
    for (Canvas* c : m_Canvases)
        if (!c->IsDestroyed() && c->IsActiveAndEnabled() && c->IsRoot()) m_Roots.push_back(c);
    // Insertion sort: stable, and a handful of canvases needs no buffer.
    for (size_t i = 1; i < m_Roots.size(); ++i)
        for (size_t j = i; j > 0 && m_Roots[j - 1]->SortingOrder() > m_Roots[j]->SortingOrder(); --j)
            std::swap(m_Roots[j - 1], m_Roots[j]);
    return m_Roots;
}

void UISystem::BuildFrame() {
    m_Renderer.Build(RootCanvases());
}

// Returns whether to look again next frame: true only while there is no render system. Without a
// GPU or window, or when the shader fails, the search ends and batches are still built undrawn.
bool UISystem::TryAttachRenderer() {
    RenderSystem* render = RenderSystem::Of(m_World);
    if (!render) return true;  // may come later
    Window* window = render->GetWindow();
    if (!render->HasGpu() || !window) return false;
    std::string error;
    if (!m_Renderer.Drawing() && !m_Renderer.EnableDrawing(window->Target(), error)) {
        Log::Error("The UI cannot draw: " + error);
        return false;
    }
    // The callback holds this system's pointer, so it must not run after the system is gone.
    render->SetOverlay([this] {
        BuildFrame();
        m_Renderer.Draw(Screen::Width(), Screen::Height());
    });
    m_InOverlay = true;
    return false;
}

void UISystem::OnFrameBegin() {
    if (m_LookForRenderer) m_LookForRenderer = TryAttachRenderer();
    m_Events.DispatchPending();
}

void UISystem::OnAfterLateUpdate() {
    // With an overlay the build waits until just before drawing, so it is not done here as well.
    if (!m_InOverlay) BuildFrame();
}

void UISystem::OnDestroyRequested(GameObject& object) {
    // Found among the components marked destroyed, which GetComponent skips.
    for (const auto& c : object.Components())
        if (const auto* rect = dynamic_cast<const RectTransform*>(c.get())) {
            // One mark is enough, so the search stops at the first rectangle.
            rect->MarkChanged();
            return;
        }
}

}  // namespace eng
