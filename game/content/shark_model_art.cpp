/*
 * Builds the shark as three meshes that can be posed separately, using the same ring sizes and
 * head details as the one-piece model. Neighbouring parts overlap a little at each joint, so a
 * bend doesn't open a gap between them. The front and rear share one origin, while the tail is
 * modelled around its own joint.
 */
#include "game/content/shark_model_art.h"

#include <array>

#include "engine/render/mesh_builder.h"
#include "game/content/art_palette.h"
#include "game/content/shark_art.h"

namespace Tarnwick::art {

namespace {

// Same threshold as the one-piece shark, so the belly line runs on across the parts.
glm::vec4 SharkColour(const glm::vec2& a, float) {
    return a.y < -0.3f ? palette::kSharkBelly : palette::kSharkTop;
}

// A fin outline as (z, y) points, extruded thin across the body.
template <size_t N>
void Fin(eng::MeshBuilder& b, const std::array<glm::vec2, N>& zy, float thickness, const glm::vec4& color) {
    std::array<glm::vec2, N> xy;
    // Negated because the yaw of 90 below turns +X onto -Z.
    for (size_t i = 0; i < N; ++i) xy[i] = {-zy[i].x, zy[i].y};
    b.Push(glm::vec3(0.0f), {0.0f, 90.0f, 0.0f});
    b.Extrude(xy, thickness, color);
    b.Pop();
}

}  // namespace

// Starts at z -0.02 while the rear ends at 0.02, with equal radii, so the two overlap by 0.04.
std::shared_ptr<eng::Mesh> BuildSharkFront() {
    eng::MeshBuilder b;
    b.SetFacetJitter(0.04f);
    const std::array<eng::LoftRing, 6> body = {{{-0.02f, {0.0f, 0.04f}, {0.33f, 0.38f}},
                                                {0.5f, {0.0f, 0.02f}, {0.34f, 0.37f}},
                                                {0.98f, {0.0f, -0.01f}, {0.27f, 0.28f}},
                                                {1.32f, {0.0f, -0.04f}, {0.17f, 0.17f}},
                                                {1.55f, {0.0f, -0.06f}, {0.07f, 0.08f}},
                                                {1.66f, {0.0f, -0.07f}, {0.0f, 0.0f}}}};
    b.Loft(body, 10, SharkColour);
    Fin<4>(b, {{{-0.25f, 0.3f}, {0.42f, 0.33f}, {0.12f, 0.62f}, {-0.38f, 1.02f}}}, 0.06f, palette::kSharkTop);
    AddSharkHead(b);
    return b.Build("SharkFront");
}

std::shared_ptr<eng::Mesh> BuildSharkRear() {
    eng::MeshBuilder b;
    b.SetFacetJitter(0.04f);
    // Runs 0.02 past the joint to lie inside the tail's slightly wider front ring, 0.2 against
    // 0.21.
    const std::array<eng::LoftRing, 3> body = {{{kSharkTailJoint - 0.02f, {0.0f, 0.04f}, {0.2f, 0.26f}},
                                                {-0.4f, {0.0f, 0.04f}, {0.28f, 0.33f}},
                                                {0.02f, {0.0f, 0.04f}, {0.33f, 0.38f}}}};
    b.Loft(body, 10, SharkColour);
    Fin<3>(b, {{{-0.72f, -0.1f}, {-0.55f, -0.14f}, {-0.75f, -0.3f}}}, 0.035f, palette::kSharkBelly);
    return b.Build("SharkRear");
}

// Subtract 0.75 to compare with the whole shark: the fin point at -1.23 is its -1.98. Rotating
// this mesh about its origin swings the tail at the joint.
std::shared_ptr<eng::Mesh> BuildSharkTail() {
    eng::MeshBuilder b;
    b.SetFacetJitter(0.04f);
    // Local z: 0 is the joint at kSharkTailJoint.
    const std::array<eng::LoftRing, 3> body = {{{-0.87f, {0.0f, 0.02f}, {0.05f, 0.08f}},
                                                {-0.5f, {0.0f, 0.03f}, {0.11f, 0.16f}},
                                                {0.03f, {0.0f, 0.04f}, {0.21f, 0.27f}}}};
    b.Loft(body, 10, SharkColour);
    Fin<3>(b, {{{-0.45f, 0.15f}, {-0.23f, 0.2f}, {-0.45f, 0.38f}}}, 0.04f, palette::kSharkTop);
    Fin<5>(b, {{{-0.75f, 0.06f}, {-1.23f, 0.78f}, {-1.11f, 0.04f}, {-1.2f, -0.45f}, {-0.75f, -0.02f}}}, 0.05f,
           palette::kSharkTop);
    return b.Build("SharkTail");
}

}  // namespace Tarnwick::art
