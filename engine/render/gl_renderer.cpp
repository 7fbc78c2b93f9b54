/*
 * Draws one camera's view of the scene with OpenGL in a fixed order: background, opaque batches,
 * sea, transparent batches, lines, then particles. Create compiles the four shader programs and
 * builds the GL objects the renderer keeps; DrawCamera then runs the passes and counts their work
 * in RenderStats. Instance matrices go up once per camera and serve both batch passes, while lines
 * and particles share one CPU vertex list and one streamed buffer. A GL context has to be current
 * throughout, destruction included.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/ocean_surface.h"
#include "engine/render/particle_atlas.h"
#include "engine/render/particle_system.h"

namespace eng {

namespace {

// The sea mesh: a fine square grid that follows the camera in whole cells
// (so wave samples never slide across it), and a flat skirt to the horizon.
constexpr float kOceanCell = 1.25f;
// 192 cells of 1.25 make a square 240 wide, so the edge lies 120 from the centre. The even count
// also puts a vertex exactly on the centre.
constexpr int kOceanCells = 192;
// Less than the grid's half width of 120, so skirt and grid overlap and leave no gap.
constexpr float kOceanSkirtStart = 110.0f;
constexpr float kOceanSkirtEnd = 6000.0f;
constexpr int kOceanSkirtSegments = 96;
// Stays under 118.75, the shortest distance from camera to grid edge: 120 less up to one cell of
// snapping in DrawOcean.
constexpr float kWaveFadeDistance = 115.0f;

}  // namespace

// Compiles the programs first, so a failure returns before this function makes any buffer or
// vertex array. The half-built renderer is then destroyed with its GL names still 0, which the
// glDelete calls ignore.
std::unique_ptr<GlRenderer> GlRenderer::Create(ShaderTarget target, std::string* error) {
    // make_unique cannot reach the private constructor, hence the plain new.
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    using namespace BuiltinShaders;
    r->m_Lit = GlProgram::Compile(target, kCommon, kLit, "lit", error);
    if (!r->m_Lit) return nullptr;
    r->m_Ocean = GlProgram::Compile(target, kCommon, kOcean, "ocean", error);
    if (!r->m_Ocean) return nullptr;
    r->m_Sky = GlProgram::Compile(target, kCommon, kSky, "sky", error);
    if (!r->m_Sky) return nullptr;
    r->m_Dynamic = GlProgram::Compile(target, kCommon, kDynamic, "dynamic", error);
    if (!r->m_Dynamic) return nullptr;

    r->m_Meshes = std::make_unique<GlMeshCache>();
    r->m_Textures = std::make_unique<GlTextureCache>();
    r->m_ParticleAtlas = BuildParticleAtlas();
    glGenBuffers(1, &r->m_InstanceBuffer);
    // The sky pass has no vertex attributes, but a core profile still refuses to draw without a
    // vertex array bound.
    glGenVertexArrays(1, &r->m_EmptyVao);

    glGenVertexArrays(1, &r->m_DynamicVao);
    glGenBuffers(1, &r->m_DynamicBuffer);
    // glVertexAttribPointer records the buffer bound at that moment in the vertex array.
    // UploadDynamic later replaces the storage under the same buffer name, so this layout is set
    // only once.
    glBindVertexArray(r->m_DynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, r->m_DynamicBuffer);
    const GLsizei stride = sizeof(DynamicVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(DynamicVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
    glBindVertexArray(0);
    r->m_DynamicVertices.reserve(4096);

    r->BuildOceanGrid();
    return r;
}

// The body runs before the members are destroyed; the texture cache deletes its GL textures after
// it, so the context must stay current until the whole object is gone.
GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &m_InstanceBuffer);
    glDeleteVertexArrays(1, &m_EmptyVao);
    glDeleteVertexArrays(1, &m_DynamicVao);
    glDeleteBuffers(1, &m_DynamicBuffer);
    glDeleteVertexArrays(1, &m_OceanVao);
    glDeleteBuffers(1, &m_OceanVbo);
    glDeleteBuffers(1, &m_OceanIbo);
}

// Builds the sea mesh once as flat x/z positions around zero; DrawOcean moves it with a uniform
// instead of rewriting vertices. The grid gives 221184 indices and the skirt, with 15 rings, 8064,
// so 229248 in all.
void GlRenderer::BuildOceanGrid() {
    std::vector<glm::vec2> verts;
    std::vector<uint32_t> idx;
    const int n = kOceanCells;
    const float half = static_cast<float>(n) * kOceanCell * 0.5f;
    // n cells need n + 1 vertices per row, here 193, which is also the row stride in the index
    // arithmetic below.
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
            verts.emplace_back(static_cast<float>(x) * kOceanCell - half,
                               static_cast<float>(z) * kOceanCell - half);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // a and b are neighbours along x; c and d lie one row further in z. For x = 1, z = 0
            // they are 1, 2, 194 and 195, and as x + z is odd the cell splits along b-c.
            uint32_t a = static_cast<uint32_t>(z * (n + 1) + x), b = a + 1;
            uint32_t c = a + static_cast<uint32_t>(n + 1), d = c + 1;
            // Alternate the diagonal so the facets do not all lean one way.
            if ((x + z) % 2 == 0)
                idx.insert(idx.end(), {a, b, d, a, d, c});
            else
                idx.insert(idx.end(), {a, b, c, b, d, c});
        }
    // Skirt: rings growing geometrically from inside the grid to the horizon.
    uint32_t base = static_cast<uint32_t>(verts.size());
    std::vector<float> radii;
    // Gives 110, 148.5, 200.5 and so on up to about 5442, 14 radii in all; the exact end radius is
    // added as the 15th. Wider rings far out keep the triangle count low.
    for (float r = kOceanSkirtStart; r < kOceanSkirtEnd; r *= 1.35f) radii.push_back(r);
    radii.push_back(kOceanSkirtEnd);
    const int segs = kOceanSkirtSegments;
    for (float r : radii)
        for (int s = 0; s < segs; ++s) {
            float a = 6.28318530718f * static_cast<float>(s) / static_cast<float>(segs);
            verts.emplace_back(std::cos(a) * r, std::sin(a) * r);
        }
    for (size_t ri = 0; ri + 1 < radii.size(); ++ri)
        for (int s = 0; s < segs; ++s) {
            uint32_t a = base + static_cast<uint32_t>(ri * segs + s);
            // The modulo closes the ring: for s = 95 the next vertex is number 0 of the same ring.
            uint32_t b = base + static_cast<uint32_t>(ri * segs + (s + 1) % segs);
            uint32_t c = a + static_cast<uint32_t>(segs), d = b + static_cast<uint32_t>(segs);
            idx.insert(idx.end(), {a, b, d, a, d, c});
        }
    glGenVertexArrays(1, &m_OceanVao);
    glGenBuffers(1, &m_OceanVbo);
    glGenBuffers(1, &m_OceanIbo);
    glBindVertexArray(m_OceanVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_OceanVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(glm::vec2)), verts.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so binding m_OceanVao is enough for
    // the glDrawElements in DrawOcean.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_OceanIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
    m_OceanIndexCount = static_cast<int>(idx.size());
}

void GlRenderer::BeginFrame() {
    m_Meshes->ReleaseDestroyed();
    m_Textures->ReleaseDestroyed();
}

// Uploads the values the four programs share; each caller makes p current first. Fog and
// underwater distances are fitted to the camera's far plane here, so the same settings can give
// different values per camera.
void GlRenderer::SetCommonUniforms(const GlProgram& p, const CameraView& view, const SceneLighting& lighting,
                                   const RenderSettings& s, float time) const {
    const Camera& cam = *view.camera;
    float farPlane = cam.FarClipPlane();
    // A camera that draws the background must never show its far plane as an
    // edge, so its fog is complete before it; an overlay camera (held items)
    // keeps the scene's fog.
    const bool ownsBackground =
        cam.ClearFlags() == CameraClearFlags::Skybox || cam.ClearFlags() == CameraClearFlags::SolidColor;
    // With a far plane of 100 and a fogEnd setting of 300, the fog is complete at 92. The start is
    // then held to at most 82.8, so the ramp between them never shrinks to zero length.
    float fogEnd = ownsBackground ? std::min(s.fogEnd, farPlane * 0.92f) : s.fogEnd;
    float fogStart = std::min(s.fogStart, fogEnd * 0.9f);
    p.Set("u_ViewProj", cam.ViewProjectionMatrix());
    p.Set("u_CameraPos", cam.GetTransform().Position());
    p.Set("u_SunDir", lighting.sunDirection);
    p.Set("u_SunColor", lighting.sunColor);
    p.Set("u_FogColor", s.fogColor);
    p.Set("u_FogParams", glm::vec3(fogStart, fogEnd, s.fog ? 1.0f : 0.0f));
    p.Set("u_SkyZenith", s.skyZenith);
    p.Set("u_SkyHorizon", s.skyHorizon);
    p.Set("u_SunDisc", s.sunDiscSize);
    p.Set("u_Underwater", view.underwater ? 1.0f : 0.0f);
    p.Set("u_UnderwaterColor", s.underwaterColor);
    p.Set("u_UnderwaterDeep", s.underwaterDeepColor);
    // Limited for the same reason as the fog: a far plane of 100 caps the visibility at 60.
    p.Set("u_UnderwaterVisibility",
          ownsBackground ? std::min(s.underwaterVisibility, farPlane * 0.6f) : s.underwaterVisibility);
    // GLSL has no portable infinity: far below anything stands for "no sea".
    p.Set("u_WaterLevel", std::max(view.waterLevel, -1.0e6f));
    p.Set("u_Time", time);
}

// Draws everything for one camera inside its own pixel rectangle, so several cameras can share one
// framebuffer. It leaves depth writes on, and blending and the scissor test off.
void GlRenderer::DrawCamera(const CameraView& view, const SceneLighting& lighting,
                            const RenderSettings& settings, float time, RenderStats& stats) {
    const Camera& cam = *view.camera;
    glm::vec4 r = cam.PixelRect();
    GLint x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
    GLsizei w = static_cast<GLsizei>(std::lround(r.z)), h = static_cast<GLsizei>(std::lround(r.w));
    // A rectangle that rounds to nothing is skipped; a negative size would be a GL error.
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport, so without the scissor one camera's clear would wipe the whole
    // target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // glClear obeys the write masks: with depth writes left off, the depth clears below would do
    // nothing.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    switch (cam.ClearFlags()) {
        case CameraClearFlags::Skybox:
            // Colour is not cleared because the sky pass paints it.
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawSky(view, lighting, settings, time, stats);
            break;
        case CameraClearFlags::SolidColor: {
            const glm::vec4& c = cam.BackgroundColor();
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours already drawn but forgets their depth, so this camera's objects land
        // on top of them.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    // DrawSky turns the depth test off, so it has to come back on after the background.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The world is seen with +X to the right, +Y up and +Z into the screen,
    // so outward faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);

    // One buffer holds the matrices of opaque and transparent batches alike; each batch finds its
    // own through firstInstance.
    const auto& inst = view.drawList->InstanceMatrices();
    if (!inst.empty()) {
        size_t bytes = inst.size() * sizeof(glm::mat4);
        glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
        if (bytes > m_InstanceCapacity) {
            // Growth at least doubles the size: with room for 100 matrices (6400 bytes), a need
            // for 101 (6464) allocates 12800, so a slowly rising count rarely has to grow it.
            m_InstanceCapacity = std::max(bytes, m_InstanceCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceCapacity), nullptr,
                         GL_STREAM_DRAW);
        } else {
            // Passing null gives the buffer new storage, so the driver need not wait for earlier
            // draws that still read the old contents.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceCapacity), nullptr,
                         GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), inst.data());
    }

    m_Lit->Use();
    SetCommonUniforms(*m_Lit, view, lighting, settings, time);
    m_Lit->Set("u_AmbientSky", settings.ambientSky);
    m_Lit->Set("u_AmbientGround", settings.ambientGround);
    m_Lit->SetArray("u_PointPos", lighting.pointPositions.data(), lighting.pointCount);
    m_Lit->SetArray("u_PointColor", lighting.pointColors.data(), lighting.pointCount);
    m_Lit->Set("u_PointCount", lighting.pointCount);
    m_Lit->Set("u_ShallowColor", view.ocean ? view.ocean->shallowColor : glm::vec3(0.05f, 0.5f, 0.6f));
    m_Lit->Set("u_MainTex", 0);
    DrawBatches(view, false, stats);

    // The sea comes after the opaque world, which it blends over, and before the transparent
    // batches, which can blend over it in turn.
    if (view.ocean) DrawOcean(view, lighting, settings, time, stats);

    // The ocean pass makes another program current. Uniforms belong to their program, so the
    // values set for the opaque pass still hold.
    m_Lit->Use();
    DrawBatches(view, true, stats);

    m_Dynamic->Use();
    SetCommonUniforms(*m_Dynamic, view, lighting, settings, time);
    m_Dynamic->Set("u_MainTex", 0);
    DrawLines(view, stats);
    DrawParticles(view, stats);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Paints the background without testing or writing depth, so the freshly cleared depth stays
// untouched and later passes draw over the sky. Only depth writes are turned back on here;
// DrawCamera restores the depth test, and the later passes set culling and blending themselves.
void GlRenderer::DrawSky(const CameraView& view, const SceneLighting& lighting,
                         const RenderSettings& settings, float time, RenderStats& stats) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    m_Sky->Use();
    SetCommonUniforms(*m_Sky, view, lighting, settings, time);
    m_Sky->Set("u_InvViewProj", glm::inverse(view.camera->ViewProjectionMatrix()));
    glBindVertexArray(m_EmptyVao);
    // The empty vertex array feeds in no attributes, so the three corners have to come from the
    // vertex shader itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    stats.triangles += 1;
    glDepthMask(GL_TRUE);
}

// Draws one half of the draw list with the lit program, which the caller must have made current.
// Batches go in list order, and material state is sent only when the material differs from the
// previous batch, so neighbours with the same material cost fewer state changes.
void GlRenderer::DrawBatches(const CameraView& view, bool transparent, RenderStats& stats) {
    const auto& batches = transparent ? view.drawList->Transparent() : view.drawList->Opaque();
    if (batches.empty()) return;
    // Null matches no material, so the first batch sends its full state and overrides what the
    // pass before left behind.
    const Material* current = nullptr;
    for (const DrawBatch& b : batches) {
        const Material& m = *b.material;
        if (&m != current) {
            current = &m;
            m_Lit->Set("u_Color", m.GetColor(Material::kColorId));
            m_Lit->Set("u_RimColor", m.GetColor(Material::kRimColorId));
            m_Lit->Set("u_RimPower", m.GetFloat(Material::kRimPowerId));
            m_Lit->Set("u_Emission", m.GetColor(Material::kEmissionColorId));
            m_Lit->Set("u_Gloss", m.GetFloat(Material::kGlossinessId));
            m_Lit->Set("u_MainTexST", m.TextureST(Material::kMainTexId));
            m_Lit->Set("u_Lit", m.Shader() == ShaderKind::Lit ? 1.0f : 0.0f);
            m_Textures->Bind(m.TexturePtr(Material::kMainTexId), 0);
            if (m.DoubleSided())
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            if (m.Blend() == BlendMode::Opaque) {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            } else {
                // Blended surfaces are still tested against depth but do not write it, so one does
                // not hide another drawn after it.
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, m.Blend() == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
            }
        }
        const GlMeshCache::Entry& e = m_Meshes->Get(*b.mesh);
        // GL 3.3 and ES 3.0 have no base-instance draw call, so the batch's start is passed as a
        // byte offset into the buffer: firstInstance 10 starts at byte 640.
        GlMeshCache::BindInstances(e, m_InstanceBuffer, b.firstInstance * sizeof(glm::mat4));
        SubMesh sub = b.mesh->GetSubMesh(b.subMesh);
        if (sub.indexCount == 0) continue;
        // The index offset is in bytes too: an indexStart of 36 becomes 144.
        glDrawElementsInstanced(
            GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<size_t>(sub.indexStart) * sizeof(uint32_t)),
            static_cast<GLsizei>(b.instanceCount));
        ++stats.drawCalls;
        // 36 indices and 5 instances count as 12 * 5 = 60 triangles.
        stats.triangles += static_cast<long long>(sub.indexCount / 3) * b.instanceCount;
    }
    // The last material may have left depth writes off and blending on.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws grid and skirt in a single call, shifted to the camera through u_GridOrigin. Waves and
// water colours come from the ocean object, ambient light from the settings.
void GlRenderer::DrawOcean(const CameraView& view, const SceneLighting& lighting,
                           const RenderSettings& settings, float time, RenderStats& stats) {
    const OceanSurface& ocean = *view.ocean;
    m_Ocean->Use();
    SetCommonUniforms(*m_Ocean, view, lighting, settings, time);
    glm::vec3 cam = view.camera->GetTransform().Position();
    // floor snaps the same way on both sides of zero: x = 3.0 gives 2.5 and x = -0.5 gives -1.25,
    // where truncation would give 0 and make one double-width step.
    glm::vec2 origin(std::floor(cam.x / kOceanCell) * kOceanCell,
                     std::floor(cam.z / kOceanCell) * kOceanCell);
    m_Ocean->Set("u_GridOrigin", origin);
    glm::vec4 waves[OceanWaves::kWaveCount];
    for (int i = 0; i < OceanWaves::kWaveCount; ++i) {
        const Wave& w = ocean.Waves().waves[static_cast<size_t>(i)];
        // Packs a wave into one vec4: direction in xy, amplitude in z, wavelength in w.
        waves[i] = glm::vec4(w.direction, w.amplitude, w.wavelength);
    }
    m_Ocean->SetArray("u_Waves", waves, OceanWaves::kWaveCount);
    m_Ocean->Set("u_Steepness", ocean.Waves().steepness);
    m_Ocean->Set("u_FadeDistance", kWaveFadeDistance);
    m_Ocean->Set("u_DeepColor", ocean.deepColor);
    m_Ocean->Set("u_ShallowColor", ocean.shallowColor);
    m_Ocean->Set("u_FoamColor", ocean.foamColor);
    m_Ocean->Set("u_UndersideColor", ocean.undersideColor);
    m_Ocean->Set("u_AmbientSky", settings.ambientSky);
    // With culling off the surface also shows from below, for a camera under water.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Although blended, the sea writes depth, so transparent batches, lines and particles behind
    // it fail the depth test later.
    glDepthMask(GL_TRUE);
    glBindVertexArray(m_OceanVao);
    glDrawElements(GL_TRIANGLES, m_OceanIndexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += m_OceanIndexCount / 3;
    glDisable(GL_BLEND);
}

// Copies m_DynamicVertices to the GPU for the next draw. The storage is replaced on each call,
// even at the same size, so the driver need not wait for draws that still use the old data; this
// matters in DrawLines, which uploads once per line.
void GlRenderer::UploadDynamic() {
    size_t bytes = m_DynamicVertices.size() * sizeof(DynamicVertex);
    glBindBuffer(GL_ARRAY_BUFFER, m_DynamicBuffer);
    if (bytes > m_DynamicCapacity) m_DynamicCapacity = std::max(bytes, m_DynamicCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_DynamicCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_DynamicVertices.data());
}

// Draws each visible line as its own strip with its own upload, since material and texture can
// change from line to line. The dynamic program must be current with its common uniforms set.
void GlRenderer::DrawLines(const CameraView& view, RenderStats& stats) {
    if (view.lines.empty()) return;
    const Camera& cam = *view.camera;
    glm::vec3 eye = cam.GetTransform().Position();
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    glBindVertexArray(m_DynamicVao);
    m_Dynamic->Set("u_Additive", 0.0f);
    for (const LineRenderer* line : view.lines) {
        if (!line->IsActiveAndEnabled() || line->IsDestroyed() ||
            !cam.DrawsLayer(line->GetGameObject().Layer()))
            continue;
        m_DynamicVertices.clear();
        size_t n = line->AppendStrip(eye, m_DynamicVertices);
        if (n < 4) continue;
        const Material* m = line->SharedMaterial().get();
        // A line without a material gets a white tint, scale 1 with offset 0, and the cache's
        // white texture.
        m_Dynamic->Set("u_Tint", m ? m->GetColor(Material::kColorId) : glm::vec4(1.0f));
        m_Dynamic->Set("u_MainTexST", m ? m->TextureST(Material::kMainTexId) : glm::vec4(1, 1, 0, 0));
        m_Textures->Bind(m ? m->TexturePtr(Material::kMainTexId) : nullptr, 0);
        UploadDynamic();
        glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(n));
        ++stats.drawCalls;
        ++stats.lines;
        // A strip of n vertices has n - 2 triangles: 3 points give 6 vertices and 4 triangles.
        stats.triangles += static_cast<long long>(n - 2);
    }
    glDisable(GL_BLEND);
}

// Gathers the billboards of the visible systems into one vertex list and draws them in at most two
// calls, one per blend kind. Depth order is by system position, not by single particle.
void GlRenderer::DrawParticles(const CameraView& view, RenderStats& stats) {
    if (view.particles.empty()) return;
    const Camera& cam = *view.camera;
    const Transform& ct = cam.GetTransform();
    glm::vec3 eye = ct.Position(), right = ct.Right(), up = ct.Up();
    m_ParticleOrder.clear();
    for (const ParticleSystem* ps : view.particles) {
        if (ps->ParticleCount() == 0 || !ps->IsActiveAndEnabled() || ps->IsDestroyed() ||
            !cam.DrawsLayer(ps->GetGameObject().Layer()))
            continue;
        glm::vec3 d = ps->GetTransform().Position() - eye;
        // Squared distance sorts the same as distance and saves a square root.
        m_ParticleOrder.emplace_back(glm::dot(d, d), ps);
    }
    if (m_ParticleOrder.empty()) return;
    // Alpha-blended systems first, far to near; additive ones after, in any order.
    std::sort(m_ParticleOrder.begin(), m_ParticleOrder.end(), [](const auto& a, const auto& b) {
        bool aa = a.second->Settings().blend == ParticleBlend::Additive;
        bool ba = b.second->Settings().blend == ParticleBlend::Additive;
        // Blend kind decides first, so the alpha-blended systems form a prefix of the list, which
        // the alphaEnd split below needs.
        if (aa != ba) return !aa;
        return a.first > b.first;
    });
    m_DynamicVertices.clear();
    size_t alphaEnd = 0;
    for (const auto& [dist, ps] : m_ParticleOrder) {
        ps->AppendBillboards(eye, right, up, m_DynamicVertices);
        stats.particles += ps->ParticleCount();
        // Alpha systems of 60 and 30 vertices followed by an additive one of 120 leave this at 90:
        // the draws cover vertices 0 to 89 and 90 to 209. With only additive systems it stays 0
        // and the first draw is skipped.
        if (ps->Settings().blend != ParticleBlend::Additive) alphaEnd = m_DynamicVertices.size();
    }
    UploadDynamic();
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Particles are tested against the scene's depth but do not write it, so overlapping
    // billboards do not cut holes in each other.
    glDepthMask(GL_FALSE);
    glBindVertexArray(m_DynamicVao);
    m_Dynamic->Set("u_Tint", glm::vec4(1.0f));
    m_Dynamic->Set("u_MainTexST", glm::vec4(1, 1, 0, 0));
    // One atlas serves every system, which lets a whole blend group go in a single draw.
    m_Textures->Bind(m_ParticleAtlas.get(), 0);
    if (alphaEnd > 0) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        m_Dynamic->Set("u_Additive", 0.0f);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(alphaEnd));
        ++stats.drawCalls;
    }
    if (m_DynamicVertices.size() > alphaEnd) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        m_Dynamic->Set("u_Additive", 1.0f);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(alphaEnd),
                     static_cast<GLsizei>(m_DynamicVertices.size() - alphaEnd));
        ++stats.drawCalls;
    }
    stats.triangles += static_cast<long long>(m_DynamicVertices.size() / 3);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace eng
