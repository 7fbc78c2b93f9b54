#pragma once
// The shark: a collider moved by its transform that swims a closed ring of patrol points
// around the raft, dives under what it meets, hunts the player in the water,
// bites, takes damage from the player's weapons, dies and comes back after a
// delay at full health. Movement runs in the physics step; the obstacle and
// reach checks every third step.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/animation_hash.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/query_options.h"
#include "game/framework/damage_target.h"
#include "game/ocean/shark_links.h"

namespace Tarnwick {

enum class SharkState : int32_t { IDLE = 0, SWIM = 1, HUNT = 2 };
const char* SharkStateName(SharkState s);

class SharkAI : public eng::Component, public DamageTarget {
public:
    static constexpr uint32_t kBite = eng::AnimationHash("Bite");
    static constexpr uint32_t kIsSwim = eng::AnimationHash("IsSwim");
    static constexpr int kChecksEverySteps = 3;
    static constexpr int kSoundHit = 5;
    static constexpr int kSoundBite = 7;
    static constexpr float kDeepPlayer = -2.0f;
    static constexpr float kPlayerBodyOffset = 0.9f;  // the swimmer's body centre above the feet
    static constexpr float kBiteHeight = 1.6f;        // the most the jaws reach up or down

    // Set by the scene.
    float speedMove = 1.0f;
    float maxSpeed = 1.0f;
    float _damage = 5.0f;
    float maxSpeedRot = 1.5f;
    float speedDive = 1.0f;
    float startPos = -0.5f;
    float underwaterPos = -4.0f;
    float distToPlayer = 1.5f;
    float maxHp = 100.0f;
    float delayDeath = 30.0f;
    float timeFloatUp = 2.0f;
    float delay = 1.0f;
    bool isRight = true;
    eng::LayerMask maskBorder = 0;
    std::vector<glm::vec3> pathList;
    eng::Ref<eng::GameObject> pointCheck;
    eng::Ref<eng::GameObject> meshShark;
    eng::Ref<eng::GameObject> deathModel;
    eng::Ref<eng::Animator> anim;
    SharkLinks links;

    // State.
    SharkState stateShark = SharkState::IDLE;
    float curSpeed = 1.0f;
    float speedRot = 0.0f;
    float curHp = 0.0f;
    int curIdPoint = 0;
    bool isInit = false;
    bool isDive = false;
    bool isReadyDive = false;
    bool isDivePlayer = false;
    bool isStop = false;
    bool isReadyAttack = true;
    bool isDeath = false;
    float distToTarget = 0.0f;
    float timerDeath = 0.0f;
    int bites = 0;  // bites that landed, for the state dump

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void Init(eng::Transform* player);
    void InitRestart();
    void SetState(SharkState state);
    void UpdState();
    void StopAfterHunt();
    void SharkDeath();
    Kind DamageKind() const override { return Kind::Creature; }
    void TakeDamage(float damage) override;

    glm::vec3 TargetPoint() const;
    glm::vec3 Position() const;

private:
    void MoveTo(const glm::vec3& p);
    void Turn(float dt);
    void CheckObstacle();
    void CheckReach();
    void NextPoint();
    void Respawn();
    eng::Routine Bite();
    eng::Routine Brake();
    eng::Routine Die();

    eng::Ref<eng::GameObject> m_Player;
    glm::vec3 posDeath{0.0f};
    glm::vec3 startPosDeathModel{0.0f};
    glm::vec3 oldPos{0.0f};
    float timeToFloatUp = 0.0f;
    int m_Steps = 0;
    eng::RoutineHandle m_Dying;
    eng::RoutineHandle m_Braking;
};

}  // namespace Tarnwick
