/*
 * Builds the thrown hook, the held tools, an arrow and the first-person arms from boxes, rods,
 * tapered blocks and extruded outlines. Each public function works on a MeshBuilder of its own,
 * sets the facet jitter before adding shapes and returns the named mesh. The prong helper is drawn
 * along +Z, used as it is for the thrown hook and turned upright for the held one. Positions are
 * chosen so that neighbouring parts overlap slightly, so moving one part usually means moving the
 * part it joins.
 */
#include "game/content/tool_art.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/mesh_builder.h"
#include "game/content/art_palette.h"

namespace Tarnwick::art {

using namespace eng;

namespace {

// Three curved prongs round a short shaft along +Z, tips curling back.
void HookProngs(MeshBuilder& b, const glm::vec4& metal) {
    b.Rod({0.0f, 0.0f, -0.16f}, {0.0f, 0.0f, 0.1f}, 0.022f, 6, metal);
    b.Push({0.0f, 0.0f, -0.19f}, {90.0f, 0.0f, 0.0f});
    b.Cylinder(glm::vec3(0.0f), 0.045f, 0.045f, 0.02f, 8, metal);
    b.Pop();
    // Each prong is a chain of three rods that share end points: out and forward to p1, wide at
    // p2, then back to p3 behind where it began. The radii step down from 0.018 to a tip of 0.004,
    // so the joints hardly show.
    for (int i = 0; i < 3; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 3.0f + 0.5f;
        glm::vec3 d(std::cos(a), std::sin(a), 0.0f);
        glm::vec3 p0(0.0f, 0.0f, 0.09f), p1 = d * 0.08f + glm::vec3(0, 0, 0.12f);
        glm::vec3 p2 = d * 0.14f + glm::vec3(0, 0, 0.06f), p3 = d * 0.13f + glm::vec3(0, 0, -0.03f);
        b.Rod(p0, p1, 0.018f, 5, metal);
        b.Rod(p1, p2, 0.017f, 5, metal);
        b.Rod(p2, p3, 0.016f, 5, metal, 0.004f);
    }
}

}  // namespace

std::shared_ptr<Mesh> BuildHookHead() {
    MeshBuilder b;
    b.SetFacetJitter(0.04f);
    HookProngs(b, palette::kMetal);
    // Cylinders stand along Y by default, so the 90 degree turn lays the rope binding along the
    // shaft.
    b.Cylinder({0.0f, 0.0f, -0.07f}, 0.03f, 0.03f, 0.1f, 6, palette::kRope, {90.0f, 0.0f, 0.0f});
    return b.Build("Hook");
}

std::shared_ptr<Mesh> BuildToolHook() {
    MeshBuilder b;
    b.SetFacetJitter(0.04f);
    // Plastic handle with white tape, the hook head on top and a coil of rope.
    b.Rod({0.0f, -0.12f, 0.0f}, {0.0f, 0.5f, 0.0f}, 0.025f, 6, palette::kPlasticBlue);
    // The tape is 0.004 wider than the handle so that it shows on the surface, and bands 0.035
    // high at a step of 0.06 leave blue between them.
    for (float y : {0.02f, 0.08f, 0.14f})
        b.Cylinder({0.0f, y, 0.0f}, 0.029f, 0.029f, 0.035f, 6, palette::kPlasticWhite);
    // The turn sends +Z to +Y. The prong shaft, which starts at z = -0.16, then begins at y = 0.46
    // and overlaps the handle's end at 0.5.
    b.Push({0.0f, 0.62f, 0.0f}, {-90.0f, 0.0f, 0.0f});
    HookProngs(b, palette::kMetal);
    b.Pop();
    b.Push({0.0f, 0.26f, -0.01f}, {0.0f, 0.0f, 90.0f});
    b.Cylinder(glm::vec3(0.0f), 0.05f, 0.05f, 0.05f, 8, palette::kRopeDark);
    b.Pop();
    return b.Build("ToolHook");
}

std::shared_ptr<Mesh> BuildToolHammer() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    b.Rod({0.0f, -0.12f, 0.0f}, {0.0f, 0.32f, 0.0f}, 0.022f, 6, palette::kWood);
    b.Cylinder({0.0f, -0.04f, 0.0f}, 0.026f, 0.026f, 0.12f, 6, palette::kRopeDark);
    b.Box({0.0f, 0.34f, 0.03f}, {0.065f, 0.07f, 0.16f}, palette::kMetal);
    b.Box({0.0f, 0.34f, 0.12f}, {0.075f, 0.08f, 0.03f}, palette::kMetalDark);
    // The two claws leave a slot of 0.016 between them: each is 0.02 wide and centred 0.018 from
    // the middle. The -70 degree tilt points their narrow ends back and slightly up.
    for (float x : {-0.018f, 0.018f})
        b.Tapered({x, 0.33f, -0.09f}, {0.02f, 0.05f, 0.1f}, {0.012f, 0.02f}, palette::kMetal,
                  {-70.0f, 0.0f, 0.0f});
    return b.Build("ToolHammer");
}

std::shared_ptr<Mesh> BuildToolSpear() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    b.Rod({0.0f, -0.6f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.02f, 6, palette::kWoodLight);
    b.Cylinder({0.0f, 0.98f, 0.0f}, 0.026f, 0.026f, 0.09f, 6, palette::kRope);
    // A top size of zero closes the block to a point. The blade starts at y = 1.02, just inside
    // the rope lashing that ends at 1.025 and hides the joint with the shaft.
    b.Tapered({0.0f, 1.13f, 0.0f}, {0.07f, 0.22f, 0.025f}, {0.0f, 0.0f}, palette::kMetal);
    b.Cylinder({0.0f, 0.0f, 0.0f}, 0.024f, 0.024f, 0.16f, 6, palette::kClothRed);
    return b.Build("ToolSpear");
}

std::shared_ptr<Mesh> BuildToolBow() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    // Limbs bend forward from the grip; the string runs straight between the tips.
    const int samples = 8;
    const float half = 0.6f;
    // At the grip, t = 0, the curve is at z = 0.16; at either tip it is at -0.05, which is where
    // the string lies. The fourth-power term hardly matters near the middle (about 0.003 at t =
    // 0.5) and bends only the ends back.
    auto limb = [&](float t) {  // t in -1..1 along the bow
        return glm::vec3(0.0f, t * half, 0.16f * (1.0f - t * t) - 0.05f * t * t * t * t);
    };
    // One segment's t1 is the next one's t0, so both position and radius match at every joint. The
    // radius goes from 0.012 at the tips to 0.024 at the grip.
    for (int i = 0; i < samples; ++i) {
        float t0 = -1.0f + 2.0f * static_cast<float>(i) / samples;
        float t1 = -1.0f + 2.0f * static_cast<float>(i + 1) / samples;
        float r0 = 0.024f - 0.012f * std::fabs(t0), r1 = 0.024f - 0.012f * std::fabs(t1);
        b.Rod(limb(t0), limb(t1), r0, 5, palette::kWood, r1);
    }
    b.Cylinder({0.0f, 0.0f, 0.16f}, 0.03f, 0.03f, 0.14f, 6, palette::kClothRed);
    b.Rod(limb(-1.0f), limb(1.0f), 0.004f, 3, palette::kCloth);
    return b.Build("ToolBow");
}

std::shared_ptr<Mesh> BuildToolAxe() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    b.Rod({0.0f, -0.15f, 0.0f}, {0.0f, 0.45f, 0.0f}, 0.022f, 6, palette::kWood);
    b.Cylinder({0.0f, -0.06f, 0.0f}, 0.026f, 0.026f, 0.12f, 6, palette::kRopeDark);
    // The blade outline in (z, y), extruded thin across X.
    const std::array<glm::vec2, 6> outline = {
        {{0.0f, 0.31f}, {0.0f, 0.45f}, {-0.12f, 0.53f}, {-0.17f, 0.5f}, {-0.17f, 0.26f}, {-0.12f, 0.23f}}};
    // This turn sends the outline's +X to -Z, which is why the cutting edge is written at -0.17:
    // it ends up at z = 0.17, under the pale strip added below.
    b.Push(glm::vec3(0.0f), {0.0f, 90.0f, 0.0f});
    b.Extrude(outline, 0.03f, palette::kMetal);
    b.Pop();
    b.Box({0.0f, 0.38f, 0.02f}, {0.05f, 0.1f, 0.07f}, palette::kMetalDark);
    b.Box({0.0f, 0.38f, 0.168f}, {0.036f, 0.22f, 0.012f}, palette::kPlasticWhite);
    return b.Build("ToolAxe");
}

std::shared_ptr<Mesh> BuildToolGun() {
    MeshBuilder b;
    b.SetFacetJitter(0.04f);
    // A scrap-built rifle pointing +Z: grip at the origin.
    b.Box({0.0f, 0.08f, 0.12f}, {0.06f, 0.08f, 0.36f}, palette::kMetalDark);
    b.Rod({0.0f, 0.1f, 0.28f}, {0.0f, 0.1f, 0.62f}, 0.014f, 6, palette::kMetal);
    // The muzzle ring spans z = 0.575 to 0.625 and so covers the barrel's end at 0.62.
    b.Cylinder({0.0f, 0.1f, 0.6f}, 0.022f, 0.022f, 0.05f, 6, palette::kMetalDark, {90.0f, 0.0f, 0.0f});
    b.Box({0.0f, -0.02f, 0.0f}, {0.045f, 0.13f, 0.06f}, palette::kWoodDark, {-15.0f, 0.0f, 0.0f});
    b.Box({0.0f, 0.0f, 0.16f}, {0.04f, 0.12f, 0.06f}, palette::kMetal, {8.0f, 0.0f, 0.0f});
    // Wooden stock, deeper toward the shoulder.
    b.Tapered({0.0f, 0.04f, -0.18f}, {0.045f, 0.28f, 0.14f}, {0.045f, 0.07f}, palette::kWood,
              {90.0f, 0.0f, 0.0f});
    b.Box({0.0f, 0.135f, 0.1f}, {0.02f, 0.03f, 0.08f}, palette::kMetal);
    b.Box({0.0f, 0.125f, 0.55f}, {0.01f, 0.025f, 0.01f}, palette::kMetal);
    b.Box({0.0f, 0.08f, 0.2f}, {0.065f, 0.03f, 0.1f}, palette::kRopeDark);
    return b.Build("ToolGun");
}

std::shared_ptr<Mesh> BuildArrow() {
    MeshBuilder b;
    b.SetFacetJitter(0.04f);
    b.Rod({0.0f, 0.0f, -0.35f}, {0.0f, 0.0f, 0.32f}, 0.007f, 4, palette::kWoodLight);
    // The turn points the narrow end to +Z. The head is 0.08 long about z = 0.36, so its base
    // meets the shaft's end at 0.32.
    b.Tapered({0.0f, 0.0f, 0.36f}, {0.03f, 0.08f, 0.008f}, {0.0f, 0.0f}, palette::kMetal,
              {90.0f, 0.0f, 0.0f});
    for (int i = 0; i < 3; ++i) {
        // In the outline x is the height off the shaft and y runs along it. One vane of the three
        // is red.
        const std::array<glm::vec2, 4> vane = {
            {{0.0f, 0.0f}, {0.035f, 0.02f}, {0.035f, 0.1f}, {0.0f, 0.12f}}};
        b.Push({0.0f, 0.0f, -0.34f}, {90.0f, 0.0f, 120.0f * static_cast<float>(i)});
        b.Extrude(vane, 0.003f, i == 0 ? palette::kClothRed : palette::kCloth);
        b.Pop();
    }
    return b.Build("Arrow");
}

std::shared_ptr<Mesh> BuildArms() {
    MeshBuilder b;
    b.SetFacetJitter(0.03f);
    // Forearms rise from below the screen toward the hands; a sleeve covers the elbow.
    for (float side : {1.0f, -1.0f}) {
        glm::vec3 elbow(side * 0.36f, -0.56f, 0.1f), wrist(side * 0.24f, -0.31f, 0.52f);
        // The sleeve ends 35% of the way to the wrist, still 0.058 in radius where the skin starts
        // at 0.044, so the forearm comes out of a wider cuff.
        glm::vec3 cuff = glm::mix(elbow, wrist, 0.35f);
        b.Rod(elbow, cuff, 0.06f, 7, palette::kSleeve, 0.058f);
        b.Rod(cuff, wrist, 0.044f, 7, palette::kSkin, 0.036f);
        // Elbow and wrist must stay apart, since a zero-length vector cannot be normalized.
        glm::vec3 dir = glm::normalize(wrist - elbow);
        glm::vec3 hand = wrist + dir * 0.06f;
        // Yaw and roll change sign with side and pitch does not, which mirrors the hands. The
        // thumb's offset uses -side, putting it on the inner edge of either hand.
        b.Push(hand, {-20.0f, side * -25.0f, side * 10.0f});
        b.Box({0.0f, 0.0f, 0.0f}, {0.075f, 0.04f, 0.085f}, palette::kSkin);
        b.Box({0.0f, -0.012f, 0.058f}, {0.072f, 0.05f, 0.04f}, palette::kSkinShade, {30.0f, 0.0f, 0.0f});
        b.Box({side * -0.042f, 0.008f, 0.025f}, {0.025f, 0.025f, 0.06f}, palette::kSkin,
              {0.0f, side * -30.0f, 0.0f});
        b.Pop();
    }
    return b.Build("Arms");
}

}  // namespace Tarnwick::art
