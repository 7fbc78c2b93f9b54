#include "game/content/ranged_art.h"

#include <array>
#include <cmath>

#include "engine/render/mesh_builder.h"
#include "game/content/art_palette.h"

namespace Tarnwick::art {

using namespace eng;

namespace {
constexpr glm::vec4 kBrass{0.93f, 0.72f, 0.30f, 1.0f};
constexpr glm::vec4 kFlash{1.0f, 0.86f, 0.42f, 1.0f};
constexpr glm::vec4 kFlashCore{1.0f, 0.98f, 0.85f, 1.0f};
}  // namespace

std::shared_ptr<Mesh> BuildPistol() {
    MeshBuilder b;
    b.SetFacetJitter(0.03f);
    // The frame under the slide, a chunky grip raked back, a guard and the barrel's mouth.
    b.Box({0.0f, 0.07f, 0.11f}, {0.05f, 0.03f, 0.24f}, palette::kMetalDark);
    b.Box({0.0f, -0.02f, -0.005f}, {0.048f, 0.15f, 0.07f}, palette::kWoodDark, {-14.0f, 0.0f, 0.0f});
    for (float y : {-0.06f, -0.02f, 0.02f})
        b.Box({0.0f, y, -0.01f + y * -0.25f}, {0.052f, 0.01f, 0.068f}, palette::kWood, {-14.0f, 0.0f, 0.0f});
    b.Box({0.0f, 0.035f, 0.07f}, {0.012f, 0.012f, 0.07f}, palette::kMetalDark);
    b.Box({0.0f, 0.02f, 0.1f}, {0.01f, 0.04f, 0.01f}, palette::kMetalDark);
    b.Cylinder({0.0f, 0.105f, 0.262f}, 0.014f, 0.014f, 0.02f, 8, palette::kBlack, {90.0f, 0.0f, 0.0f});
    // A bright orange tape band: reads as "the gun" from across a small screen.
    b.Box({0.0f, 0.07f, 0.2f}, {0.053f, 0.032f, 0.025f}, palette::kPlasticOrange);
    return b.Build("Pistol");
}

std::shared_ptr<Mesh> BuildPistolSlide() {
    MeshBuilder b;
    b.SetFacetJitter(0.02f);
    b.Box({0.0f, 0.105f, 0.12f}, {0.046f, 0.04f, 0.28f}, palette::kMetal);
    for (int i = 0; i < 4; ++i)  // grip serrations at the back
        b.Box({0.0f, 0.105f, 0.0f + 0.012f * static_cast<float>(i)}, {0.048f, 0.034f, 0.004f}, palette::kMetalDark);
    b.Box({0.0f, 0.13f, 0.245f}, {0.008f, 0.012f, 0.01f}, palette::kPlasticWhite);  // front sight
    b.Box({-0.012f, 0.13f, 0.0f}, {0.008f, 0.012f, 0.01f}, palette::kPlasticWhite);  // rear sight
    b.Box({0.012f, 0.13f, 0.0f}, {0.008f, 0.012f, 0.01f}, palette::kPlasticWhite);
    b.Box({0.024f, 0.112f, 0.09f}, {0.004f, 0.018f, 0.04f}, palette::kBlack);  // the ejection port
    return b.Build("PistolSlide");
}

std::shared_ptr<Mesh> BuildMagazine() {
    MeshBuilder b;
    b.SetFacetJitter(0.02f);
    b.Box({0.0f, -0.06f, 0.0f}, {0.036f, 0.13f, 0.05f}, palette::kMetalDark, {-14.0f, 0.0f, 0.0f});
    b.Box({0.0f, -0.125f, 0.015f}, {0.046f, 0.016f, 0.064f}, palette::kPlasticOrange, {-14.0f, 0.0f, 0.0f});
    b.Cylinder({0.0f, 0.005f, 0.0f}, 0.008f, 0.008f, 0.03f, 6, kBrass, {90.0f, 0.0f, 0.0f});
    return b.Build("Magazine");
}

std::shared_ptr<Mesh> BuildRound() {
    MeshBuilder b;
    b.Cylinder({0.0f, 0.0f, 0.0f}, 0.0065f, 0.0065f, 0.016f, 6, kBrass, {90.0f, 0.0f, 0.0f});
    b.Tapered({0.0f, 0.0f, 0.011f}, {0.012f, 0.012f, 0.008f}, {0.004f, 0.004f}, palette::kRust, {90.0f, 0.0f, 0.0f});
    return b.Build("Round");
}

std::shared_ptr<Mesh> BuildCasing() {
    MeshBuilder b;
    b.Cylinder({0.0f, 0.0f, 0.0f}, 0.007f, 0.007f, 0.02f, 6, kBrass, {90.0f, 0.0f, 0.0f});
    return b.Build("Casing");
}

std::shared_ptr<Mesh> BuildMuzzleFlash() {
    MeshBuilder b;
    // A star of flat petals round +Z and a core: bright from any side.
    for (int i = 0; i < 5; ++i) {
        const float a = 72.0f * static_cast<float>(i);
        const std::array<glm::vec2, 4> petal = {{{0.0f, -0.02f}, {0.05f, 0.0f}, {0.0f, 0.09f}, {-0.05f, 0.0f}}};
        b.Push(glm::vec3(0.0f), {90.0f, 0.0f, a});
        b.Extrude(petal, 0.004f, kFlash);
        b.Pop();
    }
    // And a flat star facing back along the barrel: what the eye sees down the sights.
    for (int i = 0; i < 6; ++i) {
        const std::array<glm::vec2, 4> petal = {{{0.0f, -0.015f}, {0.03f, 0.0f}, {0.0f, 0.08f}, {-0.03f, 0.0f}}};
        b.Push({0.0f, 0.0f, 0.015f}, {0.0f, 0.0f, 60.0f * static_cast<float>(i) + 30.0f});
        b.Extrude(petal, 0.004f, kFlash);
        b.Pop();
    }
    b.Tapered({0.0f, 0.0f, 0.04f}, {0.05f, 0.05f, 0.05f}, {0.0f, 0.0f}, kFlashCore, {90.0f, 0.0f, 0.0f});
    return b.Build("MuzzleFlash");
}

std::shared_ptr<Mesh> BuildTracer() {
    MeshBuilder b;
    b.Box({0.0f, 0.0f, 0.5f}, {0.012f, 0.012f, 1.0f}, kFlash);
    return b.Build("Tracer");
}

}  // namespace Tarnwick::art
