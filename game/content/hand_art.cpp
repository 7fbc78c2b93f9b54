/*
 * Builds small low-poly meshes for the first-person view out of rods, boxes and one extruded
 * profile. Each builder fills a local MeshBuilder and returns the named mesh it makes. Forearms
 * and hands share one routine per part, and a side of +1 or -1 picks both the geometry and the
 * mesh name.
 */
#include "game/content/hand_art.h"

#include <array>

#include "engine/render/mesh_builder.h"
#include "game/content/art_palette.h"

namespace Tarnwick::art {

namespace {

// The wrist is taken relative to the elbow, which puts the elbow at the origin. The right side
// gives (-0.13, 0.26, 0.38), the left the same with x positive.
std::shared_ptr<eng::Mesh> BuildForearm(float side) {
    eng::MeshBuilder b;
    b.SetFacetJitter(0.03f);
    const glm::vec3 wrist = side > 0.0f ? kWristR - kElbowR : MirrorX(kWristR) - MirrorX(kElbowR);
    // The sleeve covers the first 35% of the arm, and the skin rod starts where it ends, so both
    // must use this point.
    const glm::vec3 cuff = wrist * 0.35f;
    b.Rod(glm::vec3(0.0f), cuff, 0.06f, 7, palette::kSleeve, 0.058f);
    b.Rod(cuff, wrist, 0.044f, 7, palette::kSkin, 0.036f);
    return b.Build(side > 0.0f ? "FPForearmR" : "FPForearmL");
}

std::shared_ptr<eng::Mesh> BuildHand(float side) {
    eng::MeshBuilder b;
    b.SetFacetJitter(0.03f);
    // Mirroring across x = 0 flips turns about Y and Z but not about X, so only the last two
    // angles take the side.
    b.Push(glm::vec3(0.0f), {-20.0f, side * -25.0f, side * 10.0f});
    b.Box({0.0f, 0.0f, 0.0f}, {0.075f, 0.04f, 0.085f}, palette::kSkin);
    b.Box({0.0f, -0.012f, 0.058f}, {0.072f, 0.05f, 0.04f}, palette::kSkinShade, {30.0f, 0.0f, 0.0f});
    // The thumb sits on the inner side: x is -0.042 on the right hand and +0.042 on the left.
    b.Box({side * -0.042f, 0.008f, 0.025f}, {0.025f, 0.025f, 0.06f}, palette::kSkin,
          {0.0f, side * -30.0f, 0.0f});
    b.Pop();
    return b.Build(side > 0.0f ? "FPHandR" : "FPHandL");
}

// A broad blade on a short wrapped grip; grip at the origin, blade up +Y.
std::shared_ptr<eng::Mesh> BuildMachete() {
    eng::MeshBuilder b;
    b.SetFacetJitter(0.03f);
    b.Rod({0.0f, -0.06f, 0.0f}, {0.0f, 0.1f, 0.0f}, 0.018f, 6, palette::kWoodDark);
    b.Box({0.0f, 0.11f, 0.0f}, {0.025f, 0.02f, 0.06f}, palette::kMetalDark);
    const std::array<glm::vec2, 5> blade = {
        {{-0.02f, 0.12f}, {0.03f, 0.12f}, {0.04f, 0.42f}, {0.0f, 0.5f}, {-0.03f, 0.4f}}};
    // The profile is drawn in XY. A quarter turn about Y lays its width along Z, the guard's long
    // axis.
    b.Push(glm::vec3(0.0f), {0.0f, 90.0f, 0.0f});
    b.Extrude(blade, 0.008f, palette::kMetal);
    b.Pop();
    return b.Build("ToolMachete");
}

}  // namespace

std::shared_ptr<eng::Mesh> BuildForearmR() {
    return BuildForearm(1.0f);
}
std::shared_ptr<eng::Mesh> BuildForearmL() {
    return BuildForearm(-1.0f);
}
std::shared_ptr<eng::Mesh> BuildHandR() {
    return BuildHand(1.0f);
}
std::shared_ptr<eng::Mesh> BuildHandL() {
    return BuildHand(-1.0f);
}
std::shared_ptr<eng::Mesh> BuildToolMachete() {
    return BuildMachete();
}

}  // namespace Tarnwick::art
