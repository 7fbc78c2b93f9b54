// The starting raft, the sea and the player rig together: walking off the
// deck, floating, and climbing back aboard on each ladder.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/building/building_templates.h"
#include "game/core/config/config_loader.h"
#include "game/framework/player.h"
#include "game/player/player_camera.h"
#include "game/player/player_input_pc.h"
#include "game/player/player_movement.h"
#include "game/scenes/player_rig_builder.h"
#include "game/scenes/scene_layers.h"
#include "game/scenes/sea_and_sky_builder.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/starting_raft_builder.h"

namespace Tarnwick {
namespace {

// Builds the starting raft, the sea and the player rig in one physics world and steers the player
// frame by frame. The rig's own input is switched off, so a test sets look angles and the move
// input itself, then ticks the world until a condition on the movement holds or time runs out. The
// move input stays as set until a test changes it. Results are read from the movement's flags and
// its position, which lies at the feet.
constexpr double kFrame = 1.0 / 60.0;

class RaftSceneTest : public ::testing::Test {
protected:
    RaftSceneTest() {
        const ConfigLoadResult loaded = LoadGameConfig();
        EXPECT_TRUE(loaded.Ok());
        RegisterBuildingTemplates(loaded.config->itemsConf, {kBuildingLayer, kFurnitureSurfaceLayer});
        BuildSeaAndSky(world);
        raft = BuildStartingRaft(world);
        rig = BuildPlayerRig(world, RaftSpawnPoint());
        // The tests drive the movement input themselves.
        rig.input->SetEnabled(false);
        move = rig.movement;
        Frame();  // everything has started
    }

    void Frame() { world.Tick(kFrame); }
    // The condition is tried before each frame and once more after the last, so a state reached by
    // the final frame still counts: a limit of 1.0 gives 60 frames and up to 61 tries. Checks
    // inside a condition run on every try.
    template <class Done>
    bool SecondsUntil(double limit, Done done) {
        for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    float Height() const { return move->GetTransform().Position().y; }
    glm::vec3 Feet() const { return move->GetTransform().Position(); }
    // Yaw is in degrees with the pitch level: 0 looks along +Z, 90 along +X.
    void Face(float yaw) { rig.look->SetLookAngles({0.0f, yaw}); }
    void Forward(bool on) { rig.player->MoveInput.Set({0.0f, on ? 1.0f : 0.0f}); }

    // Declared first, because the initializers below add their systems to it; both systems are in
    // place before the constructor body builds the scene.
    eng::World world;
    eng::InputSystem& input = world.AddSystem<eng::InputSystem>();
    eng::PhysicsWorld& physics = world.AddSystem<eng::PhysicsWorld>();
    StartingRaft raft;
    PlayerRig rig;
    Vornholt::PlayerMovement* move = nullptr;
};

TEST_F(RaftSceneTest, ThePlayerStartsStandingOnTheDeck) {
    ASSERT_TRUE(SecondsUntil(1.0, [&] { return move->IsGrounded(); }));
    EXPECT_NEAR(Height(), kRaftDeckHeight, 0.1f);
    EXPECT_FALSE(move->isWater);
    EXPECT_EQ(eng::Camera::Main(), rig.worldCamera);
}

TEST_F(RaftSceneTest, WalkingAcrossTheDeckAndOffItsEdgeEndsAfloat) {
    ASSERT_TRUE(SecondsUntil(1.0, [&] { return move->IsGrounded(); }));
    Face(0.0f);
    Forward(true);
    // Over the seams between the floor pieces without a stumble.
    ASSERT_TRUE(SecondsUntil(5.0, [&] {
        // Checked every frame while the feet are more than a player radius inside the edge; nearer
        // than that the body hangs over and may lose the ground.
        if (Feet().z < kRaftHalfExtent - kPlayerRadius) {
            EXPECT_TRUE(move->IsGrounded()) << Feet().z;
        }
        return move->isWater;
    }));
    Forward(false);
    ASSERT_TRUE(SecondsUntil(3.0, [&] { return glm::length(move->Velocity()) < 0.01f; }));
    EXPECT_LE(Height(), Vornholt::PlayerMovement::kSwimHeight);
    EXPECT_GT(Feet().z, kRaftHalfExtent);
}

TEST_F(RaftSceneTest, ASwimmerClimbsBackAboardOnEachLadder) {
    const float out = kRaftHalfExtent + 1.2f;
    const struct {
        const char* edge;
        glm::vec3 start;
        float yaw;  // toward the raft
    } cases[] = {
        {"+X", {out, -1.51f, 0.0f}, -90.0f},
        {"-X", {-out, -1.51f, 0.0f}, 90.0f},
        {"+Z", {0.0f, -1.51f, out}, 180.0f},
        {"-Z", {0.0f, -1.51f, -out}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        move->SetPosition(c.start);
        move->Init();
        // No frame runs between the move and this check, so the water state has to be right as
        // soon as Init returns.
        ASSERT_TRUE(move->isWater);
        Face(c.yaw);
        Forward(true);
        bool climbed = false;
        ASSERT_TRUE(SecondsUntil(6.0, [&] {
            // Latched, since the ladder flag may be down again by the time the player stands on
            // the deck.
            climbed = climbed || move->isLadder;
            return !move->isWater && move->IsGrounded();
        }));
        EXPECT_TRUE(climbed);
        // Landed at the edge; walking on goes onto the deck.
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_TRUE(move->IsGrounded());
        EXPECT_NEAR(Height(), kRaftDeckHeight, 0.1f);
        EXPECT_LT(std::abs(Feet().x), kRaftHalfExtent);
        EXPECT_LT(std::abs(Feet().z), kRaftHalfExtent);
        Forward(false);
        for (int i = 0; i < 90; ++i) Frame();  // past the lock-out
    }
}

TEST_F(RaftSceneTest, StandingAtTheEdgeByALadderDoesNotClimb) {
    // Just inside the +Z edge, and 0.05 above the deck so that the player has to land first.
    move->SetPosition({0.0f, kRaftDeckHeight + 0.05f, kRaftHalfExtent - 0.05f});
    ASSERT_TRUE(SecondsUntil(1.0, [&] { return move->IsGrounded(); }));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(move->PlatformLadders.empty());
    // Within the ladder's reach, but it takes only swimmers.
    EXPECT_FALSE(move->isLadder);
    EXPECT_NEAR(Height(), kRaftDeckHeight, 0.1f);
}

TEST_F(RaftSceneTest, TheLookTurnsTheWorldCameraAndTheViewModelDrawsOverIt) {
    Frame();
    rig.look->SetLookAngles({30.0f, 90.0f});
    Frame();
    const glm::vec3 view = rig.worldCamera->GetTransform().Forward();
    // Pitch is positive downwards: 30 degrees with yaw 90 gives a view of about (0.87, -0.5, 0),
    // and a forward swim of -2.5 * 0.5 = -1.25 in y.
    EXPECT_NEAR(view.x, std::cos(glm::radians(30.0f)), 1e-4f);
    EXPECT_NEAR(view.y, -std::sin(glm::radians(30.0f)), 1e-4f);
    // Swimming follows the world camera's pitch.
    EXPECT_NEAR(move->CalcLadder({0.0f, 1.0f}).y, -2.5f * std::sin(glm::radians(30.0f)), 1e-4f);

    EXPECT_FALSE(rig.worldCamera->DrawsLayer(kViewModelLayer));
    EXPECT_TRUE(rig.viewModelCamera->DrawsLayer(kViewModelLayer));
    EXPECT_FALSE(rig.viewModelCamera->DrawsLayer(kDefaultLayer));
    // Drawn later and clearing depth alone, the view model covers the world picture without
    // erasing it or being cut by nearby geometry.
    EXPECT_GT(rig.viewModelCamera->Depth(), rig.worldCamera->Depth());
    EXPECT_EQ(rig.viewModelCamera->ClearFlags(), eng::CameraClearFlags::Depth);
}

}  // namespace
}  // namespace Tarnwick
