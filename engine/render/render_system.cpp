/*
 * Takes the frame from registered components to the swapped window. RenderFrame sorts the active
 * cameras, updates the mesh renderer scene once, then builds a draw list per camera and, with a
 * GPU renderer, collects its lights and draws it. Present acts only on a frame that RenderFrame
 * has finished, which m_Rendered tracks. Without a GPU renderer the same path still culls and
 * batches, and only the drawing and showing are left out.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <span>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ocean_surface.h"
#include "engine/render/particle_system.h"
#include "engine/render/screenshot.h"
#include "engine/render/window.h"

namespace eng {

RenderSystem::RenderSystem(World& world, Window* window) : m_World(world), m_Window(window) {
    if (m_Window) {
        // The context must be current before the renderer is created on it. If creation fails,
        // m_Gpu stays null and the system goes on as if headless.
        m_Window->MakeCurrent();
        std::string error;
        m_Gpu = GlRenderer::Create(m_Window->Target(), &error);
        if (!m_Gpu) Log::Format(LogLevel::Error, "The renderer could not start: %s", error.c_str());
    }
    Scan(world);
}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Of(const World& world) {
    return world.FindSystem<RenderSystem>();
}

void RenderSystem::Register(Camera* c) {
    m_Cameras.Add(c);
}
void RenderSystem::Unregister(Camera* c) {
    m_Cameras.Remove(c);
}
void RenderSystem::Register(MeshRenderer* c) {
    m_Renderers.Add(*c);
}
void RenderSystem::Unregister(MeshRenderer* c) {
    m_Renderers.Remove(*c);
}
void RenderSystem::Register(Light* c) {
    m_Lights.Add(c);
}
void RenderSystem::Unregister(Light* c) {
    m_Lights.Remove(c);
}
void RenderSystem::Register(LineRenderer* c) {
    m_Lines.Add(c);
}
void RenderSystem::Unregister(LineRenderer* c) {
    m_Lines.Remove(c);
}
void RenderSystem::Register(ParticleSystem* c) {
    m_Particles.Add(c);
}
void RenderSystem::Unregister(ParticleSystem* c) {
    m_Particles.Remove(c);
}
void RenderSystem::Register(OceanSurface* c) {
    m_Oceans.Add(c);
}
void RenderSystem::Unregister(OceanSurface* c) {
    m_Oceans.Remove(c);
}

// Registers what was enabled before this system existed. A component that also registers itself
// does no harm, since both kinds of list ignore one they already hold.
void RenderSystem::Scan(World& world) {
    for (const auto& go : world.Objects()) {
        if (!go || go->IsDestroyed() || !go->ActiveInHierarchy()) continue;
        for (const auto& c : go->Components()) {
            if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            Component* p = c.get();
            if (auto* cam = dynamic_cast<Camera*>(p)) Register(cam);
            if (auto* r = dynamic_cast<MeshRenderer*>(p)) Register(r);
            if (auto* l = dynamic_cast<Light*>(p)) Register(l);
            if (auto* l = dynamic_cast<LineRenderer*>(p)) Register(l);
            if (auto* ps = dynamic_cast<ParticleSystem*>(p)) Register(ps);
            if (auto* o = dynamic_cast<OceanSurface*>(p)) Register(o);
        }
    }
}

// With several seas the first usable one in the list wins. Which one that is can change after an
// Unregister, because removal moves the last entry into the gap.
const OceanSurface* RenderSystem::ActiveOcean() const {
    for (const OceanSurface* o : m_Oceans.Items())
        if (o->IsActiveAndEnabled() && !o->IsDestroyed()) return o;
    return nullptr;
}

bool RenderSystem::IsUnderwater(const Camera& camera) const {
    const OceanSurface* ocean = ActiveOcean();
    if (!ocean) return false;
    glm::vec3 p = camera.GetTransform().Position();
    return p.y < ocean->HeightAt(p.x, p.z);
}

const DrawList* RenderSystem::DrawListOf(const Camera& camera) const {
    // Bounded by m_Order, as m_DrawLists never shrinks and may hold lists left from a frame with
    // more cameras.
    for (size_t i = 0; i < m_Order.size(); ++i)
        if (m_Order[i] == &camera) return m_DrawLists[i].get();
    return nullptr;
}

// The sun is the brightest usable directional light, the earlier one on a tie, or the fallback
// from the settings. The camera's layers filter the point lights but not the sun.
void RenderSystem::CollectLighting(const Camera& camera, SceneLighting& out) const {
    out = SceneLighting{};
    const Light* sun = nullptr;
    for (const Light* l : m_Lights.Items()) {
        if (l->Type() != LightType::Directional || !l->IsActiveAndEnabled() || l->IsDestroyed()) continue;
        if (!sun || l->Intensity() > sun->Intensity()) sun = l;
    }
    if (sun) {
        out.sunDirection = sun->GetTransform().Forward();
        out.sunColor = glm::vec3(sun->Color()) * sun->Intensity();
    } else {
        out.sunDirection = glm::normalize(m_Settings.fallbackSunDirection);
        out.sunColor = m_Settings.sunColor;
    }
    // The nearest point lights by how close their reach comes to the camera.
    glm::vec3 eye = camera.GetTransform().Position();
    std::array<float, SceneLighting::kMaxPointLights> score{};
    for (const Light* l : m_Lights.Items()) {
        if (l->Type() != LightType::Point || !l->IsActiveAndEnabled() || l->IsDestroyed()) continue;
        if (l->Intensity() <= 0.0f || l->Range() <= 0.0f) continue;
        if (!camera.DrawsLayer(l->GetGameObject().Layer())) continue;
        glm::vec3 p = l->GetTransform().Position();
        // The score is the distance to the edge of the light's range, negative when the camera is
        // within it. A light 30 away with range 28 scores 2 and goes before one 10 away with range
        // 5, which scores 5.
        float s = glm::distance(p, eye) - l->Range();
        int slot = out.pointCount;
        if (slot == SceneLighting::kMaxPointLights) {
            // With the list full, a light must beat the last and worst score, whose slot it then
            // takes over.
            if (s >= score[SceneLighting::kMaxPointLights - 1]) continue;
            slot = SceneLighting::kMaxPointLights - 1;
        } else {
            ++out.pointCount;
        }
        // Insertion keeps the list sorted by score.
        while (slot > 0 && score[static_cast<size_t>(slot - 1)] > s) {
            // Score, position and colour move together, so that one index means the same light in
            // all three arrays.
            score[static_cast<size_t>(slot)] = score[static_cast<size_t>(slot - 1)];
            out.pointPositions[static_cast<size_t>(slot)] = out.pointPositions[static_cast<size_t>(slot - 1)];
            out.pointColors[static_cast<size_t>(slot)] = out.pointColors[static_cast<size_t>(slot - 1)];
            --slot;
        }
        score[static_cast<size_t>(slot)] = s;
        out.pointPositions[static_cast<size_t>(slot)] = glm::vec4(p, l->Range());
        out.pointColors[static_cast<size_t>(slot)] = glm::vec4(glm::vec3(l->Color()) * l->Intensity(), 1.0f);
    }
}

void RenderSystem::RenderFrame() {
    m_Stats = RenderStats{};
    if (m_Gpu) {
        m_Window->SyncSize();
        m_Gpu->BeginFrame();
    }
    m_Order.clear();
    for (const Camera* c : m_Cameras.Items()) {
        if (!c->IsActiveAndEnabled() || c->IsDestroyed()) continue;
        // Insertion by depth; equal depths keep registration order.
        m_Order.push_back(c);
        // The strict comparison stops at an equal depth, which is what keeps the order of such
        // cameras.
        for (size_t i = m_Order.size() - 1; i > 0 && m_Order[i - 1]->Depth() > m_Order[i]->Depth(); --i)
            std::swap(m_Order[i - 1], m_Order[i]);
    }
    while (m_DrawLists.size() < m_Order.size()) m_DrawLists.push_back(std::make_unique<DrawList>());

    const OceanSurface* ocean = ActiveOcean();
    const float time = static_cast<float>(m_World.Time().time);
    // Must run before any list is built, as the cells, moving draws and key order read by the
    // cameras date from this call.
    m_Renderers.Update();
    for (size_t i = 0; i < m_Order.size(); ++i) {
        const Camera& cam = *m_Order[i];
        DrawList& list = *m_DrawLists[i];
        list.Build(cam, m_Renderers);
        ++m_Stats.cameras;
        m_Stats.batches += static_cast<int>(list.BatchCount());
        m_Stats.instances += static_cast<int>(list.InstanceMatrices().size());
        m_Stats.culled += list.CulledRenderers();
        if (!m_Gpu) continue;
        SceneLighting lighting;
        CollectLighting(cam, lighting);
        CameraView view;
        view.camera = &cam;
        view.drawList = &list;
        // A camera that does not draw the sea's layer gets no sea surface, yet the water level and
        // the underwater test below still follow that sea.
        view.ocean = ocean && cam.DrawsLayer(ocean->GetGameObject().Layer()) ? ocean : nullptr;
        view.waterLevel = ocean ? ocean->Level() : m_Settings.waterLevel;
        view.underwater = IsUnderwater(cam);
        // The spans look straight into the registered lists, so nothing may register or unregister
        // while DrawCamera uses them.
        view.lines = std::span<LineRenderer* const>(m_Lines.Items());
        view.particles = std::span<ParticleSystem* const>(m_Particles.Items());
        m_Gpu->DrawCamera(view, lighting, m_Settings, time, m_Stats);
    }
    if (m_Gpu && m_Overlay) m_Overlay();
    m_Rendered = true;
}

// Holds one request at a time: a second call before the first is written replaces its path and
// frame.
bool RenderSystem::RequestScreenshot(std::string path, long long frame) {
    if (!m_Gpu) return false;
    m_ScreenshotPath = std::move(path);
    m_ScreenshotFrame = frame;
    return true;
}

void RenderSystem::Present() {
    // A second call without a new RenderFrame does nothing, so the same frame is not swapped
    // twice.
    if (!m_Gpu || !m_Rendered) return;
    // With >=, a requested frame that has already passed is taken at the next Present.
    if (!m_ScreenshotPath.empty() && m_World.Time().frameCount >= m_ScreenshotFrame) {
        // Must come before the swap, after which the contents of the back buffer are no longer
        // defined.
        m_LastScreenshotOk = SaveScreenshot(*m_Window, m_ScreenshotPath);
        m_ScreenshotPath.clear();
    }
    m_Window->SwapBuffers();
    m_Rendered = false;
    int fps = m_World.Time().targetFrameRate;
    // With vsync on, the swap itself holds the rate, so the pacer waits only for targets from 1 to
    // 54: 30 waits, 60 does not. With vsync off it is called for every target, 0 included.
    if (m_Pacing && (!m_Window->VSync() || (fps > 0 && fps < 55))) m_Pacer.Wait(fps);
}

void RenderSystem::OnAfterLateUpdate() {
    RenderFrame();
}

void RenderSystem::OnFrameEnd() {
    // With presenting turned off, frames are still rendered and the caller can show them through
    // Present.
    if (m_Present) Present();
}

}  // namespace eng
