#pragma once
// The player's own movement made audible: a footstep at every step (wood on
// the raft, a splash stroke in the water), the same on a hard landing, and a
// jump sound.
#include "engine/core/object.h"
#include "engine/physics/query_options.h"
#include "game/equipment/sound_player.h"
#include "game/framework/delegate.h"
#include "game/framework/player_component.h"

namespace eng {
class AudioSource;
}

namespace Vornholt {

class PlayerAudio : public PlayerComponent {
public:
    struct PlayerMovementAudio {
        SoundPlayer JumpAudio;
    };
    struct PlayerFootstepsAudio {
        eng::LayerMask GroundMask = 0;
        float RaycastDistance = 0.4f;
        float FallImpactThreeshold = 4.0f;  // m/s
        float WalkVolume = 0.6f;
        SoundPlayer Ground;  // on what the probe finds
        SoundPlayer Water;   // swimming, where nothing is under the feet
    };

    // Set by the scene.
    eng::Ref<eng::AudioSource> m_AudioSource;
    PlayerMovementAudio m_PlayerMovementAudio;
    PlayerFootstepsAudio m_PlayerFootsteps;
    Delegate<bool()> inWater;  // the game controller's inWater

    void OnEntityStart() override;
    void OnDestroy() override;

    int Steps() const { return m_Steps; }  // footsteps and landings played

private:
    bool GroundBelow() const;
    void Footstep();
    void OnStep();
    void OnFallImpact(float speed);
    void OnJump();

    eng::Ref<Vornholt::Player> m_ListeningTo;
    int m_Steps = 0;
};

}  // namespace Vornholt
