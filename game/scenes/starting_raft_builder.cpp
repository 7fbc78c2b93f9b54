#include "game/scenes/starting_raft_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/art/procedural_art.h"
#include "game/scenes/scene_layers.h"

namespace Tarnwick {

namespace {
// The floor pieces' walking surface is 0.1 above their origin. Each floats on
// two barrels hung under it, mostly under water, which is what a diver sees
// of the raft; the collider takes them in.
constexpr float kPieceTop = kRaftDeckHeight - kRaftHeight;
constexpr float kBarrelRadius = 0.35f;
constexpr float kBarrelY = -0.11f - kBarrelRadius;  // touching the beams under the boards
constexpr float kBarrelX = 0.55f;
constexpr float kPieceBottom = kBarrelY - kBarrelRadius;

eng::GameObject* FloorPiece(eng::World& world, eng::Transform& raft, int x, int z) {
    const bool middle = x == 0 && z == 0;
    eng::GameObject* go = world.CreateObject(middle ? "Foundation" : "Floor", &raft);
    go->SetLayer(kDefaultLayer);
    go->GetTransform().SetLocalPosition(
        {static_cast<float>(x) * kRaftTileSize, 0.0f, static_cast<float>(z) * kRaftTileSize});
    eng::ProceduralArt::AddRenderer(*go, middle ? "Foundation" : "FloorPlank");
    const float barrelY = middle ? kBarrelY - 0.14f : kBarrelY;  // the logs reach lower than the beams
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject* barrel = world.CreateObject("Float", &go->GetTransform());
        barrel->GetTransform().SetLocalPosition({side * kBarrelX, barrelY, 0.0f});
        eng::ProceduralArt::AddRenderer(*barrel, "Barrel");
    }
    const float bottom = middle ? kPieceBottom - 0.14f : kPieceBottom;
    go->AddComponent<eng::BoxCollider>(glm::vec3(kRaftTileSize, kPieceTop - bottom, kRaftTileSize),
                                       glm::vec3(0.0f, (kPieceTop + bottom) * 0.5f, 0.0f));
    return go;
}
}  // namespace

StartingRaft BuildStartingRaft(eng::World& world) {
    StartingRaft raft;
    raft.root = world.CreateObject("Raft");
    eng::Transform& t = raft.root->GetTransform();
    t.SetPosition({0.0f, kRaftHeight, 0.0f});

    const int half = kRaftTilesPerSide / 2;
    for (int x = -half; x <= half; ++x)
        for (int z = -half; z <= half; ++z) FloorPiece(world, t, x, z);

    const glm::vec3 outward[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (size_t i = 0; i < raft.ladders.size(); ++i)
        raft.ladders[i] =
            BuildSeaLadder(world, &t, outward[i] * kRaftHalfExtent, outward[i], kRaftDeckHeight);
    return raft;
}

}  // namespace Tarnwick
