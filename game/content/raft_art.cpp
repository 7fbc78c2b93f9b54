/*
 * Models the raft's building pieces from boxes, cylinders and spheres, in metres with y up. Each
 * builder fills its own MeshBuilder and returns a named mesh, sharing only the size constants, the
 * plank shades and the wall boarding. The constants make the pieces fit: floor and foundation come
 * up to y = 0.1, and pillar, wall and door frame share kWallHeight. Box takes a centre and full
 * sizes, so a face lies half a size from the centre.
 */
#include "game/content/raft_art.h"

#include "engine/render/mesh_builder.h"
#include "game/content/art_palette.h"

namespace Tarnwick::art {

using namespace eng;

namespace {

constexpr float kTile = 2.1f;
constexpr float kHalf = kTile * 0.5f;
constexpr float kWallHeight = 2.5f;

// Cycles through five shades. i must not be negative, or the remainder would index before the
// array.
const glm::vec4& PlankShade(int i) {
    static const glm::vec4 shades[] = {palette::kWood, palette::kWoodLight, palette::kWoodWeathered,
                                       palette::kWood, palette::kWoodLight};
    return shades[i % 5];
}

// Vertical boards of a wall between z0 and z1, with slightly uneven tops.
void WallBoards(MeshBuilder& b, float z0, float z1, float bottom, float top, int firstShade) {
    const float gap = 0.015f;
    // Rounds to the nearest count of boards about 0.42 wide, with at least one so the division
    // below holds. A full 2.1 wall gets five, the 0.55 strip beside a door one, and the 1.0 strip
    // above it two.
    int count = static_cast<int>((z1 - z0) / 0.42f + 0.5f);
    if (count < 1) count = 1;
    float w = (z1 - z0) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        float zc = z0 + w * (static_cast<float>(i) + 0.5f);
        // Lowers the tops by 0, 4 or 8 cm in a fixed pattern: a full wall with firstShade 0 gets
        // 0, 4, 8, 0, 4.
        float t = top - 0.04f * static_cast<float>((i * 7 + firstShade) % 3);
        b.Box({0.0f, (bottom + t) * 0.5f, zc}, {0.08f, t - bottom, w - gap}, PlankShade(i + firstShade));
    }
}

}  // namespace

std::shared_ptr<Mesh> BuildFloorPlank() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    // Two beams across, under the boards.
    for (float z : {-0.68f, 0.68f}) b.Box({0.0f, -0.04f, z}, {kTile, 0.14f, 0.16f}, palette::kWoodDark);
    // Five boards along Z, a little uneven in length.
    const float boardWidth = kTile / 5.0f;
    for (int i = 0; i < 5; ++i) {
        float x = -kHalf + boardWidth * (static_cast<float>(i) + 0.5f);
        float len = kTile - 0.03f * static_cast<float>(i % 2);
        float shift = 0.015f * static_cast<float>((i * 3) % 3 - 1);
        // The bottom lies at 0.03, where the beams end, and the top at 0.1.
        b.Box({x, 0.065f, shift}, {boardWidth - 0.03f, 0.07f, len}, PlankShade(i));
        // Nail heads where the board crosses the beams.
        for (float z : {-0.68f, 0.68f}) b.Box({x, 0.102f, z}, {0.035f, 0.01f, 0.035f}, palette::kMetalDark);
    }
    return b.Build("FloorPlank");
}

std::shared_ptr<Mesh> BuildFoundation() {
    MeshBuilder b;
    b.SetFacetJitter(0.06f);
    // Six logs side by side, tied with two rope bands.
    const int logs = 6;
    const float r = kTile / static_cast<float>(logs) * 0.5f;
    for (int i = 0; i < logs; ++i) {
        // r is 0.175, so centres run from -0.875 to 0.875 and the logs fill the tile. The rope
        // loop below repeats this formula and must stay in step with it.
        float z = -kHalf + r * (2.0f * static_cast<float>(i) + 1.0f);
        float len = kTile - 0.06f * static_cast<float>(i % 3);
        // The 90 degree turn lays the cylinder along X. At 0.96 r the log sits just inside the
        // rope bands of radius r.
        b.Cylinder({0.0f, 0.1f - r, z}, r * 0.96f, r * 0.96f, len, 7, palette::kLog, {0.0f, 0.0f, 90.0f},
                   false);
        for (float side : {-1.0f, 1.0f})
            b.Cylinder({side * (len * 0.5f - 0.01f), 0.1f - r, z}, r * 0.8f, r * 0.8f, 0.03f, 7,
                       palette::kLogEnd, {0.0f, 0.0f, 90.0f});
    }
    // Rope lashings: a band round each log, sunk into the wood a little.
    for (float x : {-0.7f, 0.7f})
        for (int i = 0; i < logs; ++i) {
            float z = -kHalf + r * (2.0f * static_cast<float>(i) + 1.0f);
            b.Cylinder({x, 0.1f - r, z}, r, r, 0.07f, 7, palette::kRopeDark, {0.0f, 0.0f, 90.0f}, false);
        }
    return b.Build("Foundation");
}

std::shared_ptr<Mesh> BuildPillar() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    b.Box({0.0f, kWallHeight * 0.5f, 0.0f}, {0.22f, kWallHeight, 0.22f}, palette::kWood);
    b.Box({0.0f, 0.06f, 0.0f}, {0.32f, 0.12f, 0.32f}, palette::kWoodDark);
    b.Box({0.0f, kWallHeight - 0.06f, 0.0f}, {0.3f, 0.12f, 0.3f}, palette::kWoodDark);
    for (float y : {0.5f, 2.0f}) b.Box({0.0f, y, 0.0f}, {0.24f, 0.08f, 0.24f}, palette::kRope);
    return b.Build("Pillar");
}

std::shared_ptr<Mesh> BuildWall() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    WallBoards(b, -kHalf, kHalf, 0.0f, kWallHeight, 0);
    // Battens on the inner face hold the boards together.
    for (float y : {0.45f, 1.95f}) b.Box({-0.07f, y, 0.0f}, {0.06f, 0.14f, kTile - 0.1f}, palette::kWoodDark);
    // A brace midway between the battens at 0.45 and 1.95. Like them it spans x from -0.10 to
    // -0.04, so it rests flush on the 8 cm boards.
    b.Box({-0.07f, 1.2f, 0.0f}, {0.06f, 0.12f, 1.9f}, palette::kWoodDark, {-35.0f, 0.0f, 0.0f});
    return b.Build("Wall");
}

std::shared_ptr<Mesh> BuildDoorFrame() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    const float open = 0.5f, doorTop = 2.05f;
    WallBoards(b, -kHalf, -open, 0.0f, kWallHeight, 0);
    WallBoards(b, open, kHalf, 0.0f, kWallHeight, 2);
    WallBoards(b, -open, open, doorTop, kWallHeight, 1);
    for (float z : {-open - 0.05f, open + 0.05f})
        b.Box({-0.02f, doorTop * 0.5f, z}, {0.14f, doorTop, 0.1f}, palette::kWoodDark);
    // The header sits on the posts and reaches their outer edges at 0.6. The opening of 1.0 by
    // 2.05 leaves a little room round the door, 0.98 by 2.0.
    b.Box({-0.02f, doorTop + 0.05f, 0.0f}, {0.14f, 0.1f, open * 2.0f + 0.2f}, palette::kWoodDark);
    return b.Build("DoorFrame");
}

std::shared_ptr<Mesh> BuildDoor() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    const float w = 0.98f, h = 2.0f;
    for (int i = 0; i < 3; ++i) {
        // Boards start at z = 0 instead of being centred, so turning the mesh about its local Y
        // axis swings it on the hinge edge.
        float z = w / 3.0f * (static_cast<float>(i) + 0.5f);
        b.Box({0.0f, h * 0.5f, z}, {0.06f, h, w / 3.0f - 0.012f}, PlankShade(i + 1));
    }
    for (float y : {0.35f, 1.65f})
        b.Box({-0.05f, y, w * 0.5f}, {0.05f, 0.14f, w - 0.06f}, palette::kWoodDark);
    b.Box({-0.05f, 1.0f, w * 0.5f}, {0.05f, 0.12f, 1.3f}, palette::kWoodDark, {-50.0f, 0.0f, 0.0f});
    // Rope pull on both faces.
    for (float x : {-0.09f, 0.09f}) b.Sphere({x, 1.0f, w - 0.14f}, glm::vec3(0.045f), 0, palette::kRope);
    return b.Build("Door");
}

std::shared_ptr<Mesh> BuildLadder() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    const float height = 2.0f, halfWidth = 0.25f;
    for (float z : {-halfWidth, halfWidth})
        b.Box({0.0f, height * 0.5f, z}, {0.07f, height, 0.07f}, palette::kWood);
    // Rungs sit at 0.25, 0.57 and so on up to 1.85, six in all; the next would be at 2.17, above
    // the rails.
    for (float y = 0.25f; y < height; y += 0.32f) {
        b.Box({0.0f, y, 0.0f}, {0.05f, 0.05f, halfWidth * 2.0f + 0.04f}, palette::kWoodLight);
        for (float z : {-halfWidth, halfWidth}) b.Box({0.0f, y, z}, {0.09f, 0.07f, 0.09f}, palette::kRope);
    }
    return b.Build("Ladder");
}

}  // namespace Tarnwick::art
