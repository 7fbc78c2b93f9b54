// Placed pieces: their records' names and health, hits and breaking apart,
// the target panel they drive, and the starting raft made of them.
#include <gtest/gtest.h>

#include "building_test_support.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "game/building/socket.h"
#include "game/scenes/starting_raft_builder.h"

namespace Tarnwick::building_test {
namespace {

TEST_F(BuildingTest, APlacedPieceCarriesItsRecordAndARestoredOneItsTemplate) {
    BuildingPiece* placed = Place("Garden Bed", {0, 0.28f, 0});
    EXPECT_EQ(placed->nameBuild, "Garden Bed");
    EXPECT_FLOAT_EQ(placed->maxHp, Record("Garden Bed").hpObj);
    // A saved game rebuilds pieces without Init: the template alone must name them right.
    BuildingPiece* restored = parent->CreatePiece(Record("Wall"), {2, 0.38f, 0}, {1, 0, 0, 0}, false);
    EXPECT_EQ(restored->nameBuild, "Wall");
    EXPECT_EQ(restored->buildSpace, BuildingSpace::WALL);
    EXPECT_FLOAT_EQ(restored->curHp, Record("Wall").hpObj);
    EXPECT_EQ(restored->GetGameObject().Layer(), kBuildingLayer);
}

TEST_F(BuildingTest, HitsTakeTwoThirdsToThreeHalvesOfTheDamage) {
    BuildingPiece* piece = Place("Floor", {0, 0.28f, 0});
    piece->maxHp = piece->curHp = 10000.0f;
    Frame();
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        eng::Random::Seed(seed);
        const float before = piece->curHp;
        piece->TakeDamage(30.0f);
        EXPECT_GE(before - piece->curHp, 20.0f - 1e-3f);
        EXPECT_LE(before - piece->curHp, 45.0f + 1e-3f);
    }
    ASSERT_FALSE(recorder.targets.empty());
    EXPECT_TRUE(recorder.targets.back().shown);
    EXPECT_EQ(recorder.targets.back().name, "Floor");
    EXPECT_NEAR(recorder.fills.back(), piece->curHp / piece->maxHp, 1e-5f);
}

TEST_F(BuildingTest, ImmortalOrNotYetStartedPiecesIgnoreHits) {
    BuildingPiece* immortal = Place("Wall", {0, 0.38f, 0});
    immortal->isImmortal = true;
    Frame();
    immortal->TakeDamage(500.0f);
    // Not started and never initialised: a restored piece in its first frame.
    BuildingPiece* fresh = parent->CreatePiece(Record("Wall"), {3, 0.38f, 0}, {1, 0, 0, 0}, false);
    fresh->TakeDamage(500.0f);
    EXPECT_FLOAT_EQ(immortal->curHp, immortal->maxHp);
    EXPECT_FLOAT_EQ(fresh->curHp, fresh->maxHp);
    EXPECT_TRUE(recorder.targets.empty());
}

TEST_F(BuildingTest, APieceThatRunsOutBreaksWithSoundChipsAndAnEmptyPanel) {
    recorder.effect = world.CreateObject("chips");
    BuildingPiece* piece = Place("Floor", {2.1f, 0.28f, 0});
    Frame();
    piece->curHp = 20.0f;  // the least a hit of 30 takes
    piece->TakeDamage(30.0f);
    EXPECT_EQ(recorder.fills.back(), 0.0f);
    ASSERT_EQ(recorder.targets.size(), 1u);
    EXPECT_FALSE(recorder.targets[0].shown);
    EXPECT_EQ(recorder.sounds, std::vector<int>{3});
    ASSERT_EQ(recorder.effects.size(), 1u);
    EXPECT_EQ(recorder.effect->GetTransform().Position(), glm::vec3(2.1f, 0.28f, 0));
    // Gone from the pieces and from the physics world.
    EXPECT_EQ(PieceCount(), 0);
    Frame();
    EXPECT_FALSE(physics.Raycast({2.1f, 5.0f, 0}, {0, -1, 0}, 10.0f, nullptr, eng::LayerBit(kBuildingLayer),
                                 eng::QueryTriggerInteraction::Ignore));
}

// The sea around the raft follows this: once per frame of placing or
// breaking, whatever the number of pieces, and only when it changed.
TEST_F(BuildingTest, TheReachFollowsTheOutermostPieceAsPiecesComeAndGo) {
    Place("Floor", {2.1f, 0.28f, 0});
    BuildingPiece* far = Place("Floor", {0, 0.28f, -6.3f});
    Place("Wall", {-4.2f, 0.38f, 1.05f});
    Frame();
    EXPECT_FLOAT_EQ(parent->Reach(), 6.3f);
    Place("Floor", {4.2f, 0.28f, 0});  // inside: nothing to report
    Frame();
    far->DestructBuild();
    Frames(2);
    parent->ClearPieces();
    Frames(2);
    EXPECT_EQ(recorder.reaches, (std::vector<float>{6.3f, 4.2f, 0.0f}));
}

TEST_F(BuildingTest, ClearingTheParentEmptiesItBeforeReturning) {
    Place("Floor", {0, 0.28f, 0});
    Place("Wall", {1.05f, 0.38f, 0});
    parent->ClearPieces();
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
    Frame();
    EXPECT_EQ(PieceCount(), 0);
}

TEST(SocketTest, AnOffsetNotInTheListGivesFalseAndTheDefault) {
    eng::World world;
    Socket* socket = world.CreateObject("socket")->AddComponent<Socket>();
    Socket::PieceOffset wall;
    wall.name = "Wall";
    wall.m_PositionOffset = {0, 2, 0};
    socket->m_PieceOffsets = {wall};
    Socket::PieceOffset found;
    EXPECT_TRUE(socket->GetPieceOffsetByName("Wall", found));
    EXPECT_EQ(found.PositionOffset(), glm::vec3(0, 2, 0));
    EXPECT_FALSE(socket->GetPieceOffsetByName("Floor", found));
    EXPECT_EQ(found.PositionOffset(), glm::vec3(1, 1, 1));
}

TEST_F(BuildingTest, TheStartingRaftIsEightFloorsAroundAFoundationThatNeverBreaks) {
    const StartingRaft raft = BuildStartingRaft(world);
    Frame();
    std::vector<BuildingPiece*> floors;
    raft.buildings->GetPieces(floors);
    ASSERT_EQ(floors.size(), 8u);
    for (const BuildingPiece* floor : floors) {
        EXPECT_EQ(floor->nameBuild, "Floor");
        EXPECT_EQ(floor->buildSpace, BuildingSpace::FLOOR);
        EXPECT_NEAR(floor->GetTransform().Position().y, kRaftHeight, 1e-5f);
    }
    BuildingPiece* foundation = raft.root->GetComponentInChildren<BuildingPiece>();
    ASSERT_NE(foundation, nullptr);
    EXPECT_EQ(foundation->buildSpace, BuildingSpace::FLOOR);
    foundation->TakeDamage(1e6f);
    EXPECT_GT(foundation->curHp, 0.0f);
    // Every tile is walkable and found by the building layer, the foundation included.
    for (float x : {-2.1f, 0.0f, 2.1f})
        for (float z : {-2.1f, 0.0f, 2.1f}) {
            eng::RaycastHit hit;
            ASSERT_TRUE(physics.Raycast({x, 3.0f, z}, {0, -1, 0}, 5.0f, &hit, eng::LayerBit(kBuildingLayer),
                                        eng::QueryTriggerInteraction::Ignore));
            EXPECT_NEAR(hit.point.y, kRaftDeckHeight, 1e-3f);
        }
}

}  // namespace
}  // namespace Tarnwick::building_test
