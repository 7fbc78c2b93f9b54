/*
 * Lays out the starting raft and sets up build mode over it. The foundation and ladders hang under
 * the "Raft" object, while the floors go under the building parent, whose reference
 * BuildPlayerBuilder then needs. So the raft is built first and its buildings member passed on.
 */
#include "game/scenes/starting_raft_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/building/building_parent.h"
#include "game/building/building_templates.h"
#include "game/building/player_builder.h"
#include "game/ocean/box_item_controller.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/scene_layers.h"

namespace Tarnwick {

// The sea's spawn ring and border are set for the starting raft's outer floors.
static_assert(kBaseRaftReach == kRaftTileSize * static_cast<float>(kRaftTilesPerSide / 2));

StartingRaft BuildStartingRaft(eng::World& world) {
    StartingRaft raft;
    raft.root = world.CreateObject("Raft");
    eng::Transform& t = raft.root->GetTransform();
    t.SetPosition({0.0f, kRaftHeight, 0.0f});

    world.Instantiate(kFoundationTemplate, &t);
    raft.buildings = world.CreateObject(BuildingParent::kObjectName)->AddComponent<BuildingParent>();
    eng::Transform& pieces = raft.buildings->GetTransform();
    // Whole-number division: 3 / 2 gives 1, so both loops run from -1 to 1. Leaving out the middle
    // cell, which the foundation fills, makes 8 floors at offsets of 2.1. An even count per side
    // would not centre.
    const int half = kRaftTilesPerSide / 2;
    for (int x = -half; x <= half; ++x)
        for (int z = -half; z <= half; ++z)
            if (x != 0 || z != 0)
                world.Instantiate(kFloorTemplate,
                                  glm::vec3(static_cast<float>(x) * kRaftTileSize, kRaftHeight,
                                            static_cast<float>(z) * kRaftTileSize),
                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &pieces);

    // The order matches StartingRaft::ladders. Each direction times the half extent, 2.1 * 3 * 0.5
    // = 3.15, gives the middle of that edge.
    const glm::vec3 outward[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (size_t i = 0; i < raft.ladders.size(); ++i)
        raft.ladders[i] =
            BuildSeaLadder(world, &t, outward[i] * kRaftHalfExtent, outward[i], kRaftDeckHeight);
    return raft;
}

PlayerBuilder* BuildPlayerBuilder(eng::World& world, BuildingParent& buildings) {
    PlayerBuilder* builder = world.CreateObject("PlayerBuilder")->AddComponent<PlayerBuilder>();
    const eng::LayerMask pieces = eng::LayerBit(kBuildingLayer);
    const eng::LayerMask tops = eng::LayerBit(kFurnitureSurfaceLayer);
    builder->buildingPieceMask = pieces;
    // Walls stop the furniture ray; only the tops of floors carry furniture.
    builder->freeBuildObjMask = tops | pieces;
    builder->checkBuildObjMask = tops | pieces;
    // Free placement aims at the water layer, where BuildSeaAndSky puts the ocean object.
    builder->freePlacementMask = eng::LayerBit(kWaterLayer);
    // A piece may not go where one already stands, nor into the player.
    builder->obstacleMask = pieces | eng::LayerBit(kPlayerLayer);
    builder->buildRange = 8;
    builder->buildSnap = 6;
    builder->parentBuild = &buildings;
    return builder;
}

}  // namespace Tarnwick
