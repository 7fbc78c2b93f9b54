/*
 * Subscribes to the player's movement events and turns them into one-shot sounds. Steps and hard
 * landings share one path, which picks the water or the ground clips and stays silent over empty
 * air. The reference to the player listened to blocks a second subscription and tells the teardown
 * whom to unsubscribe from.
 */
#include "game/equipment/player_audio.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"

namespace Vornholt {

void PlayerAudio::OnEntityStart() {
    Vornholt::Player* player = Player();
    if (!player || m_ListeningTo.Get()) return;
    player->MoveCycleEnded.AddListener({this, &PlayerAudio::OnStep});
    player->FallImpact.AddListener({this, &PlayerAudio::OnFallImpact});
    player->Jump.AddStartListener({this, &PlayerAudio::OnJump});
    m_ListeningTo.Reset(player);
}

void PlayerAudio::OnDestroy() {
    Vornholt::Player* player = m_ListeningTo.Get();
    if (!player) return;
    player->MoveCycleEnded.RemoveListener({this, &PlayerAudio::OnStep});
    player->FallImpact.RemoveListener({this, &PlayerAudio::OnFallImpact});
    player->Jump.RemoveStartListener({this, &PlayerAudio::OnJump});
}

bool PlayerAudio::GroundBelow() const {
    // The ray starts 0.1 above the origin so that it does not begin inside the ground; with the
    // default distance of 0.4 it reaches 0.3 below the origin.
    const glm::vec3 from = GetTransform().Position() + glm::vec3(0.0f, 0.1f, 0.0f);
    return eng::Physics::Raycast(from, glm::vec3(0.0f, -1.0f, 0.0f), m_PlayerFootsteps.RaycastDistance,
                                 m_PlayerFootsteps.GroundMask, eng::QueryTriggerInteraction::Ignore);
}

void PlayerAudio::Footstep() {
    // An unset delegate counts as not swimming.
    const bool swimming = inWater && inWater();
    if (!swimming && !GroundBelow()) return;
    const SoundPlayer& sound = swimming ? m_PlayerFootsteps.Water : m_PlayerFootsteps.Ground;
    sound.Play(m_AudioSource.Get(), m_PlayerFootsteps.WalkVolume);
    ++m_Steps;
}

void PlayerAudio::OnStep() {
    Vornholt::Player* player = Player();
    if (!player) return;
    const glm::vec3 v = player->Velocity.Get();
    // This compares the squared speed, so the limit is a speed of about 0.32.
    if (glm::dot(v, v) > 0.1f) Footstep();
}

void PlayerAudio::OnFallImpact(float speed) {
    if (std::fabs(speed) >= m_PlayerFootsteps.FallImpactThreeshold) Footstep();
}

void PlayerAudio::OnJump() {
    m_PlayerMovementAudio.JumpAudio.Play(m_AudioSource.Get(), 1.0f);
}

}  // namespace Vornholt
