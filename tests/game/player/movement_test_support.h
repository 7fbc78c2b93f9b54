#pragma once
// A world with physics, a deck like the raft's (top at y = 0.45, 6 m
// across, the sea all round it) and a player standing on it with the
// movement component; the game controller and the sound manager are
// replaced by a recorder.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "game/framework/player.h"
#include "game/player/player_movement.h"

namespace Tarnwick::movement_test {

inline constexpr float kDeckTop = 0.45f;
inline constexpr float kDeckHalf = 3.0f;
inline constexpr float kEyeHeight = 1.72f;
inline constexpr float kPosUnderwater = -1.9f;
// One physics step per frame keeps trigger events in step with the frames.
inline constexpr double kFrame = 0.02;

// Stands in for the game controller's water flags and the sound manager.
struct WaterRecorder {
    std::vector<bool> inWater;
    std::vector<bool> underwaterSets;
    bool underwater = false;
    std::vector<std::pair<int, float>> sounds;

    void SetInWater(bool v) { inWater.push_back(v); }
    void SetUnderwater(bool v) {
        underwaterSets.push_back(v);
        underwater = v;
    }
    bool IsUnderwater() { return underwater; }
    void PlaySound(int clip, float volume) { sounds.emplace_back(clip, volume); }

    Vornholt::PlayerMovementLinks Links() {
        Vornholt::PlayerMovementLinks links;
        links.setInWater = {this, &WaterRecorder::SetInWater};
        links.setUnderwater = {this, &WaterRecorder::SetUnderwater};
        links.isUnderwater = {this, &WaterRecorder::IsUnderwater};
        links.playSoundOther = {this, &WaterRecorder::PlaySound};
        return links;
    }
};

// Counts what the movement publishes.
struct ChannelRecorder {
    std::vector<float> impacts;
    int footsteps = 0;
    void Impact(float speed) { impacts.push_back(speed); }
    void Footstep() { ++footsteps; }
};

class MovementTest : public ::testing::Test {
protected:
    MovementTest() {
        eng::GameObject* deck = world.CreateObject("Deck");
        deck->GetTransform().SetPosition({0.0f, kDeckTop - 0.2f, 0.0f});
        deck->AddComponent<eng::BoxCollider>(glm::vec3(2.0f * kDeckHalf, 0.4f, 2.0f * kDeckHalf));

        eng::GameObject* go = world.CreateObject("Player");
        // A little above the deck: the movement puts the player onto it when created.
        go->GetTransform().SetPosition({0.0f, kDeckTop + 0.5f, 0.0f});
        root = &go->GetTransform();
        controller = go->AddComponent<eng::CharacterController>();
        controller->SetHeight(1.8f);
        controller->SetRadius(0.35f);
        controller->SetCenter({0.0f, 0.9f, 0.0f});

        eng::World::DeferAwakeScope defer(world);
        player = go->AddComponent<Vornholt::Player>();
        move = go->AddComponent<Vornholt::PlayerMovement>();
        camera = &world.CreateObject("Camera", root)->GetTransform();
        camera->SetLocalPosition({0.0f, kEyeHeight, 0.0f});
        move->m_Controller = controller;
        move->camTr = camera;
        move->posUnderwater = kPosUnderwater;
        move->timerSeaSound = 1.0f;
        move->links = water.Links();
        player->FallImpact.AddListener({&channels, &ChannelRecorder::Impact});
        player->MoveCycleEnded.AddListener({&channels, &ChannelRecorder::Footstep});
    }

    void Frame() { world.Tick(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
    // Runs frames until `done` holds; false when it did not within `limit` frames.
    template <class Done>
    bool FramesUntil(Done done, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void Settle() {
        ASSERT_TRUE(FramesUntil([&] { return move->IsGrounded(); }, 50));
        Frames(2);
        channels.impacts.clear();
    }
    // Swimming away from the deck, as after a fall into the sea.
    void Swim(const glm::vec3& at) {
        move->SetPosition(at);
        move->Init();
        water.inWater.clear();
        Frame();
    }
    void Look(float pitch) { camera->SetLocalRotation(eng::EulerToQuat({pitch, 0.0f, 0.0f})); }
    void Input(glm::vec2 v) { player->MoveInput.Set(v); }
    float Height() const { return root->Position().y; }

    eng::World world;
    eng::PhysicsWorld& physics = world.AddSystem<eng::PhysicsWorld>();
    WaterRecorder water;
    ChannelRecorder channels;
    eng::Transform* root = nullptr;
    eng::Transform* camera = nullptr;
    eng::CharacterController* controller = nullptr;
    Vornholt::Player* player = nullptr;
    Vornholt::PlayerMovement* move = nullptr;
};

}  // namespace Tarnwick::movement_test
