#pragma once
// Draws every enabled camera in ascending depth after LateUpdate, then shows
// the frame at the end of the frame. Renderers, lights, lines, particle
// systems and the sea register themselves while enabled. Without a window
// (headless) nothing is drawn, but cameras still cull and batch, so the
// numbers in Stats() are the same as on screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/registered_list.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_stats.h"
#include "engine/render/scene_lighting.h"

namespace eng {

class Camera;
class GlRenderer;
class Light;
class LineRenderer;
class MeshRenderer;
class OceanSurface;
class ParticleSystem;
class Window;
class World;

class RenderSystem : public EngineSystem {
public:
    // `window` may be null (headless). Components already enabled in `world`
    // are picked up now; later ones register themselves.
    RenderSystem(World& world, Window* window);
    ~RenderSystem() override;

    static RenderSystem* Of(const World& world);

    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(MeshRenderer* r);
    void Unregister(MeshRenderer* r);
    void Register(Light* l);
    void Unregister(Light* l);
    void Register(LineRenderer* l);
    void Unregister(LineRenderer* l);
    void Register(ParticleSystem* p);
    void Unregister(ParticleSystem* p);
    void Register(OceanSurface* o);
    void Unregister(OceanSurface* o);

    RenderSettings& Settings() { return m_Settings; }
    const RenderSettings& Settings() const { return m_Settings; }
    const RenderStats& Stats() const { return m_Stats; }
    bool HasGpu() const { return m_Gpu != nullptr; }
    Window* GetWindow() const { return m_Window; }
    GlRenderer* Gpu() const { return m_Gpu.get(); }

    // Cameras in drawing order as of the last frame, with their draw lists.
    const std::vector<const Camera*>& DrawnCameras() const { return m_Order; }
    const DrawList* DrawListOf(const Camera& camera) const;
    const RenderScene& Scene() const { return m_Renderers; }
    // Whether `camera` sees the underwater look (it is below the sea surface).
    bool IsUnderwater(const Camera& camera) const;

    // Called after the cameras, before the frame is shown (user interface).
    void SetOverlay(std::function<void()> overlay) { m_Overlay = std::move(overlay); }
    // Writes a PNG of the frame `frame` (engine frame count) just before it is
    // shown. False when there is no window.
    bool RequestScreenshot(std::string path, long long frame);
    bool ScreenshotPending() const { return !m_ScreenshotPath.empty(); }
    // Set when the last requested screenshot was written (or failed).
    bool LastScreenshotOk() const { return m_LastScreenshotOk; }

    // Shows frames in OnFrameEnd and holds them to the target frame rate.
    void SetPresentEnabled(bool on) { m_Present = on; }
    void SetFramePacing(bool on) { m_Pacing = on; }

    // Collects and draws every camera now (what OnAfterLateUpdate does).
    void RenderFrame();
    void Present();

    void OnAfterLateUpdate() override;
    void OnFrameEnd() override;

private:
    void Scan(World& world);
    void CollectLighting(const Camera& camera, SceneLighting& out) const;
    const OceanSurface* ActiveOcean() const;

    World& m_World;
    Window* m_Window;
    std::unique_ptr<GlRenderer> m_Gpu;
    RenderSettings m_Settings;
    RenderStats m_Stats;

    RegisteredList<Camera> m_Cameras;
    RenderScene m_Renderers;
    RegisteredList<Light> m_Lights;
    RegisteredList<LineRenderer> m_Lines;
    RegisteredList<ParticleSystem> m_Particles;
    RegisteredList<OceanSurface> m_Oceans;

    std::vector<const Camera*> m_Order;
    std::vector<std::unique_ptr<DrawList>> m_DrawLists;  // parallel to m_Order, reused
    std::function<void()> m_Overlay;
    std::string m_ScreenshotPath;
    long long m_ScreenshotFrame = 0;
    bool m_LastScreenshotOk = false;
    bool m_Present = true;
    bool m_Pacing = true;
    bool m_Rendered = false;
    FramePacer m_Pacer;
};

}  // namespace eng
