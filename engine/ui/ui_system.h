#pragma once
// The world's UI: the enabled canvases, the pointer event system and the
// renderer. At the start of each frame it dispatches the pointer events fed
// since the last one. When the world's render system has a window, the UI
// lays out and draws in its overlay, right after the cameras, so it lands on
// top of the 3-D view and in screenshots; otherwise (headless) it lays out
// and builds the same batch after LateUpdate without drawing.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_renderer.h"

namespace eng {

class Canvas;
class World;

class UISystem final : public EngineSystem {
public:
    explicit UISystem(World& world);
    ~UISystem() override;

    static UISystem* Of(World& world);
    // The world's UI system, added if it has none yet (taking in every
    // canvas already enabled). Call it while the world is built, not from
    // inside a frame.
    static UISystem& Install(World& world);

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Enabled root canvases in drawing order: by sorting order, then by
    // the order they were enabled.
    std::span<Canvas* const> RootCanvases() const;

    UIEventSystem& Events() { return m_Events; }
    UIRenderer& Renderer() { return m_Renderer; }
    bool DrawsInRenderOverlay() const { return m_InOverlay; }
    World& GetWorld() const { return m_World; }

    // Lays out and builds the batch now (the frame does it after LateUpdate).
    void BuildFrame();

    void OnFrameBegin() override;
    void OnAfterLateUpdate() override;
    // A UI object destroyed inside a frame stops drawing at once: its canvas changed.
    void OnDestroyRequested(GameObject& object) override;

private:
    // Takes the render system's overlay once one is there; false to stop looking.
    bool TryAttachRenderer();

    World& m_World;
    std::vector<Canvas*> m_Canvases;
    mutable std::vector<Canvas*> m_Roots;
    UIEventSystem m_Events;
    UIRenderer m_Renderer;
    bool m_LookForRenderer = true;
    bool m_InOverlay = false;
};

}  // namespace eng
