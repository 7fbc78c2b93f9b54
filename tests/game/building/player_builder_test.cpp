// Build mode on a small raft: snapping by the view, the obstacle and support
// tests, rotation, placing with its cost, and the presses that must do nothing.
#include <gtest/gtest.h>

#include "building_test_support.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/building/player_builder.h"
#include "game/building/preview_object.h"
#include "game/scenes/starting_raft_builder.h"

namespace Tarnwick::building_test {
namespace {

struct BuilderCalls {
    int hammer = 0, exp = 0, costs = 0;
    std::vector<int> missions, sounds;
    void Hammer() { ++hammer; }
    void Exp(int e) { exp += e; }
    void Cost() { ++costs; }
    void Mission(int m) { missions.push_back(m); }
    void Sound(int s, float) { sounds.push_back(s); }
};

class BuilderTest : public BuildingTest {
protected:
    BuilderTest() {
        // A row of three tiles along x, the player on the middle one.
        for (float x : {-2.1f, 0.0f, 2.1f}) Place("Floor", {x, 0.28f, 0.0f});
        me = world.CreateObject("player");
        me->GetTransform().SetPosition({0.0f, 0.4f, 0.0f});
        eng::GameObject* eye = world.CreateObject("camera", &me->GetTransform());
        eye->GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
        camera = eye->AddComponent<eng::Camera>();
        builder = BuildPlayerBuilder(world, *parent);
        builder->Init(camera, me);
        builder->links.tryUseHammer = {&calls, &BuilderCalls::Hammer};
        builder->links.addExp = {&calls, &BuilderCalls::Exp};
        builder->links.removeItemsBuild = {&calls, &BuilderCalls::Cost};
        builder->links.setMission = {&calls, &BuilderCalls::Mission};
        builder->links.playSoundOther = {&calls, &BuilderCalls::Sound};
        Frame();
    }

    void Aim(const glm::vec3& at) { camera->GetTransform().LookAt(at); }
    // Build mode runs for `seconds` with the view held still.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            builder->UpdBuild();
            Frame();
        }
    }
    void Enter(const std::string& item) {
        builder->SetBuild(&Record(item));
        Run(0.6);
    }
    const PreviewObject& Preview() const { return *builder->currentPreviewPiece; }
    glm::vec3 PreviewAt() const { return Preview().GetTransform().Position(); }

    eng::GameObject* me = nullptr;
    eng::Camera* camera = nullptr;
    PlayerBuilder* builder = nullptr;
    BuilderCalls calls;
};

TEST_F(BuilderTest, AFloorSnapsWhereTheViewPointsAndPaysEachPiece) {
    Aim({4.2f, 0.3f, 0.0f});
    Enter("Floor");
    EXPECT_NEAR(glm::distance(PreviewAt(), glm::vec3(4.2f, 0.28f, 0.0f)), 0.0f, 1e-4f);
    ASSERT_TRUE(builder->CanPlace());
    EXPECT_FALSE(Preview().IsRed());
    builder->PlacePiece();
    EXPECT_EQ(PieceCount(), 4);
    EXPECT_EQ(calls.hammer, 1);
    EXPECT_EQ(calls.exp, 15);
    EXPECT_EQ(calls.costs, 1);
    EXPECT_EQ(calls.missions, std::vector<int>{0});
    EXPECT_EQ(calls.sounds, std::vector<int>{4});
    // Right after, the preview waits out of sight: a second press places nothing and costs nothing.
    builder->PlacePiece();
    Run(0.6);
    builder->PlacePiece();
    EXPECT_EQ(PieceCount(), 4);
    EXPECT_EQ(calls.costs, 1);
    EXPECT_LT(PreviewAt().y, -500.0f);
    // A new point brings it back, straight there rather than up from the deep.
    Aim({0.0f, 0.3f, 2.1f});
    builder->UpdBuild();
    EXPECT_NEAR(glm::distance(PreviewAt(), glm::vec3(0.0f, 0.28f, 2.1f)), 0.0f, 1e-4f);
    EXPECT_FALSE(builder->CanPlace());  // still moving
    Run(0.6);
    EXPECT_TRUE(builder->CanPlace());
}

TEST_F(BuilderTest, ATakenPointIsRedAndAFarAimShowsTheRedFreeGrid) {
    Aim({2.1f, 0.3f, 0.0f});  // a tile already stands there
    Enter("Floor");
    EXPECT_NEAR(glm::distance(PreviewAt(), glm::vec3(2.1f, 0.28f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_TRUE(Preview().IsRed());
    builder->PlacePiece();
    EXPECT_EQ(PieceCount(), 3);
    // Swimming away from every piece: the free grid on the sea, never placeable.
    me->GetTransform().SetPosition({0.0f, 0.4f, 12.0f});
    Aim({1.0f, 0.0f, 17.0f});
    Run(0.2);
    EXPECT_NEAR(glm::distance(PreviewAt(), glm::vec3(0.0f, 0.0f, 16.8f)), 0.0f, 1e-3f);
    EXPECT_TRUE(Preview().IsRed());
    EXPECT_FALSE(builder->CanPlace());
    // Back on the first point, the preview moves there again.
    me->GetTransform().SetPosition({0.0f, 0.4f, 0.0f});
    Aim({2.1f, 0.3f, 0.0f});
    Run(0.6);
    EXPECT_NEAR(PreviewAt().x, 2.1f, 1e-4f);
}

TEST_F(BuilderTest, AWallSnapsToAnEdgeAndIsRedWhereOneStandsOrWhereThePlayerIs) {
    Aim({3.15f, 1.4f, 0.0f});
    Enter("Wall");
    EXPECT_NEAR(glm::distance(PreviewAt(), glm::vec3(3.15f, 0.38f, 0.0f)), 0.0f, 1e-4f);
    ASSERT_TRUE(builder->CanPlace());
    builder->PlacePiece();
    Aim({-3.15f, 1.4f, 0.0f});
    Run(0.6);
    Aim({3.15f, 1.4f, 0.0f});
    Run(0.6);
    EXPECT_TRUE(Preview().IsRed());
    // The player counts as an obstacle too.
    eng::GameObject* body = world.CreateObject("body");
    body->SetLayer(kPlayerLayer);
    body->GetTransform().SetPosition({-3.15f, 1.2f, 0.0f});
    body->AddComponent<eng::BoxCollider>(glm::vec3(0.6f, 1.8f, 0.6f));
    Aim({-3.15f, 1.4f, 0.0f});
    Run(0.6);
    EXPECT_TRUE(Preview().IsRed());
}

TEST_F(BuilderTest, RotationCyclesAWallInTwoAndAFloorInFour) {
    for (const char* item : {"Wall", "Floor"}) {
        SCOPED_TRACE(item);
        const bool wall = std::string(item) == "Wall";
        Aim(wall ? glm::vec3(3.15f, 1.0f, 0.0f) : glm::vec3(4.2f, 0.3f, 0.0f));
        Enter(item);
        builder->RotateObject();  // from here the turn counts from the snap point's rotation
        const glm::quat start = Preview().GetTransform().Rotation();
        const int turns = wall ? 2 : 4;
        for (int i = 0; i < turns; ++i) {
            builder->RotateObject();
            if (i + 1 < turns) {
                EXPECT_LT(std::abs(glm::dot(Preview().GetTransform().Rotation(), start)), 0.99f);
            }
        }
        EXPECT_NEAR(std::abs(glm::dot(Preview().GetTransform().Rotation(), start)), 1.0f, 1e-4f);
        builder->ClearPreview();
    }
}

TEST_F(BuilderTest, FurnitureNeedsTheFloorUnderBothFeetAndRoomAround) {
    Aim({0.6f, 0.38f, 0.3f});  // the chest's box over the deck
    Enter("Chest");
    EXPECT_FALSE(Preview().IsRed());
    ASSERT_TRUE(builder->CanPlace());
    builder->PlacePiece();
    EXPECT_EQ(PieceCount(), 4);
    Run(0.5);
    EXPECT_TRUE(Preview().IsRed());  // the same place now holds a chest
    Aim({0.6f, 0.38f, 1.0f});        // one foot over the water
    Run(0.5);
    EXPECT_TRUE(Preview().IsRed());
    EXPECT_FALSE(builder->CanPlace());
}

TEST_F(BuilderTest, ClearingThePreviewMidMoveLeavesNoTestBehind) {
    Aim({4.2f, 0.3f, 0.0f});
    builder->SetBuild(&Record("Floor"));
    builder->UpdBuild();
    ASSERT_FALSE(builder->isCompleteMove);
    builder->ClearPreview();
    EXPECT_TRUE(builder->isCompleteMove);
    Run(0.6);  // the move would have ended here
    EXPECT_FALSE(builder->HasPreview());
    EXPECT_FALSE(builder->CanPlace());
    // A fresh preview moves again.
    builder->SetBuild(&Record("Floor"));
    Run(0.6);
    EXPECT_TRUE(builder->CanPlace());
}

}  // namespace
}  // namespace Tarnwick::building_test
