// The player's footsteps: wood only with ground under the feet, strokes in
// the water, none when barely moving or landing softly, and a jump sound.
#include "game/equipment/player_audio.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "game/framework/player.h"
#include "tests/engine/audio/audio_test_support.h"

namespace Vornholt {
namespace {

// Shared by the deck and the GroundMask; if the two differed, the steps would find no ground.
constexpr int kGroundLayer = 9;

class PlayerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.AddSystem<eng::PhysicsWorld>();
        eng::GameObject* deck = world.CreateObject("Deck");
        deck->SetLayer(kGroundLayer);
        // The box is 0.2 high and centred at -0.1, which puts its top at y = 0, so a step at
        // height 0 has the feet on the deck.
        deck->GetTransform().SetPosition({0.0f, -0.1f, 0.0f});
        deck->AddComponent<eng::BoxCollider>(glm::vec3(4.0f, 0.2f, 4.0f));
        eng::GameObject* root = world.CreateObject("Player");
        {
            eng::World::DeferAwakeScope defer(world);
            player = root->AddComponent<Vornholt::Player>();
            audio = root->AddComponent<PlayerAudio>();
        }
        source = root->AddComponent<eng::AudioSource>();
        audio->m_AudioSource = source;
        audio->m_PlayerFootsteps.GroundMask = eng::LayerBit(kGroundLayer);
        // Each sound gets a clip with its own name, which is how LastClip tells them apart.
        audio->m_PlayerFootsteps.Ground = SoundPlayer({audio_test::Tone("wood", 0.1f)}, {1.0f, 1.0f});
        audio->m_PlayerFootsteps.Water = SoundPlayer({audio_test::Tone("stroke", 0.1f)}, {1.0f, 1.0f});
        audio->m_PlayerMovementAudio.JumpAudio = SoundPlayer({audio_test::Tone("jump", 0.1f)}, {1.0f, 1.0f});
        // Being in water is answered by the fixture's flag, so a test can swim without any water
        // in the world.
        audio->inWater = {this, &PlayerAudioTest::InWater};
        world.Tick(0.02);
    }
    bool InWater() const { return swimming; }
    // One step at `speed` m/s with the feet at `height`.
    void Step(float speed, float height) {
        player->GetTransform().SetPosition({0.0f, height, 0.0f});
        // The velocity is set after this tick, so nothing in the tick can change the value the
        // step is judged by.
        world.Tick(0.02);
        player->Velocity.Set({speed, 0.0f, 0.0f});
        player->MoveCycleEnded.Send();
    }
    // Empty when nothing has played or the event has no clip, so a missing sound fails the
    // comparison instead of crashing.
    std::string LastClip() const {
        const eng::AudioPlayEvent* last = audio_system.PlayLog().Last();
        return last && last->clip ? last->clip->Name() : "";
    }

    // Declared before the two references, because members are initialised in declaration order and
    // these bind to its parts.
    audio_test::SilentWorld silent;
    eng::World& world = silent.world;
    eng::AudioSystem& audio_system = silent.audio;
    Vornholt::Player* player = nullptr;
    PlayerAudio* audio = nullptr;
    eng::AudioSource* source = nullptr;
    bool swimming = false;
};

TEST_F(PlayerAudioTest, StepsSoundOnlyOnGroundOrInWaterAndOnlyWhenMoving) {
    Step(2.0f, 0.0f);
    EXPECT_EQ(audio->Steps(), 1);
    EXPECT_EQ(LastClip(), "wood");
    Step(0.2f, 0.0f);  // shuffling: no step
    EXPECT_EQ(audio->Steps(), 1);
    // The speed is the same as in the step that sounded, so only the missing ground can silence
    // this one.
    Step(2.0f, 3.0f);  // in the air above the deck: nothing under the feet
    EXPECT_EQ(audio->Steps(), 1);
    swimming = true;
    Step(2.0f, -3.0f);  // swimming, nothing below: a stroke
    EXPECT_EQ(audio->Steps(), 2);
    EXPECT_EQ(LastClip(), "stroke");
    // Four steps were sent and two counted; the refused ones must not have played anything either.
    EXPECT_EQ(source->OneShotCount(), 2);
}

TEST_F(PlayerAudioTest, HardLandingsStepSoftOnesDoNotAndAJumpSounds) {
    player->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    world.Tick(0.02);
    // The impact is sent directly, without simulating a fall. Downward speeds are negative, and
    // the limit for a sound lies between 2 and 6.
    player->FallImpact.Send(-2.0f);
    EXPECT_EQ(audio->Steps(), 0);
    player->FallImpact.Send(-6.0f);
    EXPECT_EQ(audio->Steps(), 1);
    // ForceStart asks no approver, so the sound is tested apart from the rules on when a jump is
    // allowed.
    player->Jump.ForceStart();
    EXPECT_EQ(LastClip(), "jump");
}

}  // namespace
}  // namespace Vornholt
