/*
 * Declares the renderer's entry points and the view record they take. The intended use is Create
 * once, then BeginFrame each frame, followed by DrawCamera for each camera with a filled
 * CameraView. The private passes share the buffers and vertex lists kept here as scratch space, so
 * their contents do not last from one pass to the next.
 */
#pragma once
// Draws what the render system collected with OpenGL 3.3 / ES 3.0. Only
// exists while a context is current; headless runs never create one.
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/dynamic_vertex.h"
#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_stats.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/shader_source.h"
#include "engine/render/texture.h"

namespace eng {

class Camera;
class DrawList;
class LineRenderer;
class OceanSurface;
class ParticleSystem;

// Everything one camera draws.
struct CameraView {
    // Borrowed, like the other pointers and spans here, which have to stay valid during
    // DrawCamera. Camera and drawList must be set, as they are used without a null check.
    const Camera* camera = nullptr;
    const DrawList* drawList = nullptr;
    const OceanSurface* ocean = nullptr;  // null when this camera does not draw the sea
    // May be minus infinity for no sea; SetCommonUniforms clamps it to -1e6.
    float waterLevel = 0.0f;
    bool underwater = false;
    std::span<LineRenderer* const> lines;
    std::span<ParticleSystem* const> particles;
};

class GlRenderer {
public:
    // Compiles every built-in program; nullptr with the reason in `error`.
    static std::unique_ptr<GlRenderer> Create(ShaderTarget target, std::string* error);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Frees GPU copies of destroyed meshes and textures.
    void BeginFrame();
    void DrawCamera(const CameraView& view, const SceneLighting& lighting, const RenderSettings& settings,
                    float time, RenderStats& stats);

    GlTextureCache& Textures() { return *m_Textures; }

private:
    GlRenderer() = default;
    void BuildOceanGrid();
    void SetCommonUniforms(const GlProgram& p, const CameraView& view, const SceneLighting& lighting,
                           const RenderSettings& settings, float time) const;
    void DrawSky(const CameraView& view, const SceneLighting& lighting, const RenderSettings& settings,
                 float time, RenderStats& stats);
    void DrawBatches(const CameraView& view, bool transparent, RenderStats& stats);
    void DrawOcean(const CameraView& view, const SceneLighting& lighting, const RenderSettings& settings,
                   float time, RenderStats& stats);
    void DrawLines(const CameraView& view, RenderStats& stats);
    void DrawParticles(const CameraView& view, RenderStats& stats);
    void UploadDynamic();

    // Create hands out a renderer only when all four have compiled, so the passes use them
    // unchecked.
    std::unique_ptr<GlProgram> m_Lit, m_Ocean, m_Sky, m_Dynamic;
    std::unique_ptr<GlMeshCache> m_Meshes;
    std::unique_ptr<GlTextureCache> m_Textures;
    std::shared_ptr<Texture> m_ParticleAtlas;
    unsigned m_InstanceBuffer = 0;
    // In bytes. It only grows, and the buffer is reallocated at this size on each upload.
    size_t m_InstanceCapacity = 0;
    unsigned m_DynamicVao = 0, m_DynamicBuffer = 0;
    size_t m_DynamicCapacity = 0;
    unsigned m_OceanVao = 0, m_OceanVbo = 0, m_OceanIbo = 0;
    int m_OceanIndexCount = 0;
    unsigned m_EmptyVao = 0;
    std::vector<DynamicVertex> m_DynamicVertices;
    // Squared distance to the camera with its system, filled and read within one DrawParticles
    // call.
    std::vector<std::pair<float, const ParticleSystem*>> m_ParticleOrder;
};

}  // namespace eng
