/*
 * Models the shark as one mesh: a body lofted through rings along Z, thin extruded fins, and a
 * head whose details are added by a separate function. That function appends to a builder owned by
 * the caller, so another model with the same head shape can reuse it. Fin roots are sunk into the
 * body, which hides the seams without any joining of surfaces.
 */
#include "game/content/shark_art.h"

#include <array>

#include "engine/render/mesh_builder.h"
#include "game/content/art_palette.h"

namespace Tarnwick::art {

using namespace eng;

namespace {

// A fin outline given as (z, y) points, extruded thin across the body.
template <size_t N>
void Fin(MeshBuilder& b, const std::array<glm::vec2, N>& zy, float thickness, const glm::vec4& color,
         const glm::vec3& at = glm::vec3(0.0f), const glm::vec3& euler = glm::vec3(0.0f)) {
    // A point at z 0.42 is stored as x -0.42, and the yaw brings it back to z 0.42.
    std::array<glm::vec2, N> xy;
    // Yaw 90 turns the outline's x onto -Z, so store -z.
    for (size_t i = 0; i < N; ++i) xy[i] = {-zy[i].x, zy[i].y};
    // The placement is pushed first and the yaw second, so the outline is turned before it is
    // tilted and moved.
    b.Push(at, euler);
    b.Push(glm::vec3(0.0f), {0.0f, 90.0f, 0.0f});
    b.Extrude(xy, thickness, color);
    b.Pop();
    b.Pop();
}

}  // namespace

// Works in body coordinates; positions fit the front rings of BuildShark.
void AddSharkHead(MeshBuilder& b) {
    // Pectoral fins swept back and down on each side.
    for (float side : {-1.0f, 1.0f}) {
        const std::array<glm::vec2, 4> pect = {
            {{0.0f, 0.0f}, {0.62f, -0.2f}, {0.58f, -0.05f}, {0.0f, 0.28f}}};
        // Side mirrors the offset and the droop, while the yaw needs a separate value for each
        // fin.
        b.Push({side * 0.26f, -0.2f, 0.45f}, {0.0f, side > 0 ? 180.0f + 45.0f : -45.0f, side * -25.0f});
        // Lays the upright outline flat, so its thickness runs up and down.
        b.Push(glm::vec3(0.0f), {90.0f, 0.0f, 0.0f});
        b.Extrude(pect, 0.04f, palette::kSharkTop);
        b.Pop();
        b.Pop();
        // Eyes, gills.
        b.Sphere({side * 0.19f, 0.04f, 1.16f}, glm::vec3(0.035f), 0, palette::kBlack);
        for (int g = 0; g < 3; ++g)
            b.Box({side * 0.3f, -0.02f, 0.74f + 0.07f * static_cast<float>(g)}, {0.02f, 0.2f, 0.018f},
                  palette::kMetalDark, {0.0f, side * 20.0f, 0.0f});
    }
    // The mouth line under the snout.
    b.Box({0.0f, -0.17f, 1.18f}, {0.28f, 0.03f, 0.16f}, palette::kMetalDark, {-12.0f, 0.0f, 0.0f});
}

std::shared_ptr<Mesh> BuildShark() {
    MeshBuilder b;
    b.SetFacetJitter(0.04f);
    // Rings run from tail to nose, and the last has zero radii to close the snout in a point.
    const std::array<LoftRing, 9> body = {{
        {-1.62f, {0.0f, 0.02f}, {0.05f, 0.08f}},
        {-1.25f, {0.0f, 0.03f}, {0.11f, 0.16f}},
        {-0.7f, {0.0f, 0.04f}, {0.22f, 0.28f}},
        {-0.1f, {0.0f, 0.04f}, {0.33f, 0.38f}},
        {0.5f, {0.0f, 0.02f}, {0.34f, 0.37f}},
        {0.98f, {0.0f, -0.01f}, {0.27f, 0.28f}},
        {1.32f, {0.0f, -0.04f}, {0.17f, 0.17f}},
        {1.55f, {0.0f, -0.06f}, {0.07f, 0.08f}},
        {1.66f, {0.0f, -0.07f}, {0.0f, 0.0f}},
    }};
    b.Loft(body, 10,
           [](const glm::vec2& a, float) { return a.y < -0.3f ? palette::kSharkBelly : palette::kSharkTop; });

    const glm::vec4& fin = palette::kSharkTop;
    // The base at y 0.3 lies under the body's top, about 0.4 here.
    Fin<4>(b, {{{-0.25f, 0.3f}, {0.42f, 0.33f}, {0.12f, 0.62f}, {-0.38f, 1.02f}}}, 0.06f, fin);
    Fin<3>(b, {{{-1.2f, 0.15f}, {-0.98f, 0.2f}, {-1.2f, 0.38f}}}, 0.04f, fin);
    // Tail: a tall upper lobe and a shorter lower one.
    Fin<5>(b, {{{-1.5f, 0.06f}, {-1.98f, 0.78f}, {-1.86f, 0.04f}, {-1.95f, -0.45f}, {-1.5f, -0.02f}}}, 0.05f,
           fin);
    Fin<3>(b, {{{-1.0f, -0.12f}, {-0.8f, -0.16f}, {-1.05f, -0.32f}}}, 0.035f, palette::kSharkBelly);
    AddSharkHead(b);
    return b.Build("Shark");
}

}  // namespace Tarnwick::art
