/*
 * Steers the shark through patrol, hunt, dive, bite and death with a few shared flags. Each
 * physics step moves it along its present heading, then turns it toward TargetPoint; every third
 * step the checks set the flags that later steps act on. The frame update decides when a submerged
 * shark may rise and counts down to the respawn, while routines time the bite, the braking and the
 * death. Init must be called first, since neither movement nor damage has an effect before it.
 */
#include "game/ocean/shark_ai.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"

namespace Tarnwick {

const char* SharkStateName(SharkState s) {
    switch (s) {
        case SharkState::IDLE: return "IDLE";
        case SharkState::SWIM: return "SWIM";
        case SharkState::HUNT: return "HUNT";
    }
    // A value outside the enum also reads as IDLE.
    return "IDLE";
}

namespace {

constexpr float kDeadRoll = -180.0f;
constexpr float kDeadRollSeconds = 2.5f;
constexpr float kDeadFloatSeconds = 4.0f;
constexpr float kSinkDepth = 12.0f;

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

// The transform, not the body: it carries the last physics pose and any
// teleport made since, which the next step hands to the body.
glm::vec3 SharkAI::Position() const { return GetTransform().Position(); }

// A hunt without a living player falls back to the patrol. With no patrol points the target is the
// shark itself, which leaves its heading unchanged.
glm::vec3 SharkAI::TargetPoint() const {
    if (stateShark == SharkState::HUNT)
        if (const eng::GameObject* player = m_Player.Get())
            return player->GetTransform().Position() + glm::vec3(0.0f, kPlayerBodyOffset, 0.0f);
    if (pathList.empty()) return Position();
    return pathList[static_cast<size_t>(std::clamp(curIdPoint, 0, static_cast<int>(pathList.size()) - 1))];
}

void SharkAI::Start() {
    glm::vec3 p = GetTransform().Position();
    p.y = startPos;
    GetTransform().SetPosition(p);
    // Respawn brings the shark back to this starting place, not to where it died.
    posDeath = p;
    if (const eng::GameObject* dead = deathModel.Get()) startPosDeathModel = dead->GetTransform().LocalPosition();
}

void SharkAI::Init(eng::Transform* player) {
    curHp = maxHp;
    oldPos = Position();
    m_Player.Reset(player ? &player->GetGameObject() : nullptr);
    isDive = isReadyDive = isStop = false;
    stateShark = SharkState::IDLE;
    timerDeath = 0.0f;
    isReadyAttack = true;
    isInit = true;
    if (eng::Random::Range(0, 2) == 1) {
        isRight = true;
        curIdPoint = 0;
    } else {
        curIdPoint = static_cast<int>(pathList.size()) - 1;
    }
}

void SharkAI::InitRestart() {
    // The braking after a hunt is left to run its two seconds.
    isDivePlayer = isDive = isReadyDive = false;
}

void SharkAI::SetState(SharkState state) { stateShark = state; }

// The depth test applies only during a hunt; outside one, isDivePlayer keeps its last value until
// InitRestart clears it.
void SharkAI::UpdState() {
    if (isDeath || stateShark != SharkState::HUNT) return;
    if (const eng::GameObject* player = m_Player.Get())
        isDivePlayer = player->GetTransform().Position().y < kDeepPlayer;
}

// A shark already stopped, for example beside the player it was biting, is released at once; a
// moving one brakes for two seconds.
void SharkAI::StopAfterHunt() {
    if (isStop) {
        isStop = false;
        return;
    }
    isStop = true;
    // A routine left from an earlier call could otherwise clear isStop before the new two seconds
    // are over.
    StopRoutine(m_Braking);
    m_Braking = StartRoutine(Brake());
}

eng::Routine SharkAI::Brake() {
    co_await eng::WaitSeconds{2.0f};
    isStop = false;
}

void SharkAI::MoveTo(const glm::vec3& p) { GetTransform().SetPosition(p); }

// The dive is held in two flags: isReadyDive alone means going down, isDive alone means waiting at
// depth, and both together mean rising. Following a deep player comes before all of these.
void SharkAI::FixedUpdate() {
    if (!isInit || isDeath) return;
    const float dt = eng::Time::FixedDeltaTime();
    // Braking loses 2 units of speed per second down to a standstill. Otherwise speed grows by 1
    // per second, and a stopped shark goes straight back to speedMove. That must not exceed
    // maxSpeed, or the clamp has no valid range.
    curSpeed = isStop ? std::clamp(curSpeed - 2.0f * dt, 0.0f, maxSpeed)
                      : std::clamp(curSpeed + dt, speedMove, maxSpeed);
    const glm::vec3 pos = Position();
    const glm::quat rot = GetTransform().Rotation();
    const glm::vec3 forward = rot * eng::kForward;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Back to swimming height after following a deep player or a dive that was cut short.
    if (!isDivePlayer && !isReadyDive && !isDive && pos.y < startPos - 0.05f) isDive = isReadyDive = true;
    if (isDivePlayer) {
        const eng::GameObject* player = m_Player.Get();
        const float playerY = player ? player->GetTransform().Position().y + kPlayerBodyOffset : startPos;
        // The difference in depth below the surface. With the player's body at -5 and the shark at
        // -2 it is 3, so the shark sinks until about -3.5. Between 1.2 and 1.5 it holds its
        // height, which avoids bobbing and stays within kBiteHeight.
        const float a = std::fabs(playerY) - std::fabs(pos.y);
        if (a > 1.5f) MoveTo(pos - up * dt * 2.0f * speedDive + forward * dt * speedMove);
        else if (a < 1.2f && pos.y < startPos) MoveTo(pos + up * dt * 2.0f * speedDive + forward * dt * speedMove);
        else MoveTo(pos + forward * dt * curSpeed);
    } else if (isReadyDive && isDive) {
        if (pos.y < startPos) {
            MoveTo(pos + up * dt * speedDive + forward * dt * speedMove);
        } else {
            isDive = isReadyDive = false;
        }
    } else if (isReadyDive) {
        if (pos.y > underwaterPos) {
            MoveTo(pos - up * dt * speedDive + forward * dt * speedMove);
        } else {
            // The descent ends in the waiting state; Update sets isReadyDive again once the way up
            // is clear.
            isDive = true;
            isReadyDive = false;
        }
    } else {
        MoveTo(pos + forward * dt * curSpeed);
    }
    Turn(dt);
    const glm::vec3 now = Position();
    // Taken from the distance really covered in the step, so a braked shark stops its swimming
    // animation.
    if (eng::Animator* a = anim.Get()) a->SetBool(kIsSwim, glm::length(now - oldPos) / dt > 0.4f);
    oldPos = now;
    // Counted in physics steps, so the checks keep their pace at any frame rate.
    if (++m_Steps % kChecksEverySteps == 0) {
        CheckObstacle();
        CheckReach();
    }
}

void SharkAI::Turn(float dt) {
    const glm::vec3 pos = Position();
    glm::vec3 v = TargetPoint() - pos;
    v.y = 0.0f;
    // Almost straight above or below the target there is no heading to turn to, and normalizing
    // would fail.
    if (glm::dot(v, v) < 1e-6f) return;
    const glm::quat rot = GetTransform().Rotation();
    const glm::vec3 f = rot * eng::kForward;
    const float want = std::atan2(v.x, v.z);
    const float have = std::atan2(f.x, f.z);
    float diff = std::fabs(glm::degrees(want - have));
    diff = std::fmod(diff, 360.0f);
    // Takes the short way round: headings of 170 and -170 degrees differ by 340, which becomes 20.
    if (diff > 180.0f) diff = 360.0f - diff;
    // The turning rate builds up slowly while the shark is more than 5 degrees off and drops four
    // times as fast once it is nearly aligned.
    speedRot = std::clamp(diff > 5.0f ? speedRot + 0.5f * dt : speedRot - 2.0f * dt, 0.0f, maxSpeedRot);
    const glm::quat target = eng::LookRotation(glm::normalize(v));
    // Each step covers a share of the angle still left, so the turn eases out as the heading is
    // reached.
    const glm::quat next = glm::slerp(rot, target, std::clamp(dt * speedRot, 0.0f, 1.0f));
    GetTransform().SetRotation(next);
}

void SharkAI::CheckObstacle() {
    // During a dive isReadyDive would mean rising, so an obstacle ahead must not set it then.
    if (isDive || isDivePlayer) return;
    const eng::GameObject* probe = pointCheck.Get();
    const eng::Transform& t = probe ? probe->GetTransform() : GetTransform();
    eng::RaycastHit hit;
    if (eng::Physics::SphereCast(t.Position(), 0.2f, t.Rotation() * eng::kForward, hit, 1.5f, maskBorder,
                                 eng::QueryTriggerInteraction::Ignore))
        isReadyDive = true;
}

void SharkAI::CheckReach() {
    const glm::vec3 pos = Position();
    const glm::vec3 target = TargetPoint();
    distToTarget = HorizontalDistance(pos, target);
    if (stateShark == SharkState::HUNT) {
        // Close across and in height: it cannot bite a swimmer far above or below.
        if (distToTarget < distToPlayer && std::fabs(target.y - pos.y) < kBiteHeight) {
            isStop = true;
            // isReadyAttack keeps a second bite from starting while one is still being timed.
            if (isReadyAttack) StartRoutine(Bite());
        } else if (isStop) {
            isStop = false;
        }
    } else if (distToTarget < distToPlayer) {
        NextPoint();
    }
}

void SharkAI::NextPoint() {
    const int n = static_cast<int>(pathList.size());
    if (n == 0) return;
    // Adding n before the remainder keeps the index from going negative: with 8 points, 0 steps
    // back to 7.
    curIdPoint = isRight ? (curIdPoint + 1) % n : (curIdPoint - 1 + n) % n;
}

// With a delay of 1 the damage lands after 0.5 seconds and the next bite is possible after 3. Base
// damage of 6 gives between 4 and 9.
eng::Routine SharkAI::Bite() {
    isReadyAttack = false;
    if (eng::Animator* a = anim.Get()) a->SetTrigger(kBite);
    if (links.playSoundOther) links.playSoundOther(kSoundBite, 1.0f);
    co_await eng::WaitSeconds{delay * 0.5f};
    ++bites;
    if (links.onDamage) links.onDamage(eng::Random::Range(_damage * 2.0f / 3.0f, _damage * 1.5f));
    co_await eng::WaitSeconds{delay * 2.5f};
    isReadyAttack = true;
}

void SharkAI::TakeDamage(float damage) {
    if (!isInit) return;
    if (links.playSoundOther) links.playSoundOther(kSoundHit, 1.0f);
    curHp -= eng::Random::Range(damage * 2.0f / 3.0f, damage * 1.5f);
    if (links.setTargetValue) links.setTargetValue(curHp / maxHp);
    if (curHp > 0.0f) {
        if (links.updTargetStat) links.updTargetStat(true, "Shark");
        return;
    }
    if (links.updTargetStat) links.updTargetStat(false, {});
    SharkDeath();
}

void SharkAI::SharkDeath() {
    // Hits on a dying shark arrive here again and must not start a second death.
    if (isDeath) return;
    isDeath = true;
    m_Dying = StartRoutine(Die());
}

eng::Routine SharkAI::Die() {
    co_await eng::NextFrame{};
    if (eng::GameObject* mesh = meshShark.Get()) mesh->SetActive(false);
    eng::GameObject* dead = deathModel.Get();
    // Without a dead model the death only hides the living one.
    if (!dead) co_return;
    dead->SetActive(true);
    eng::Transform& t = dead->GetTransform();
    for (float s = 0.0f; s < kDeadRollSeconds; s += eng::Time::DeltaTime()) {
        t.SetLocalRotation(eng::EulerToQuat({0.0f, 0.0f, kDeadRoll * s / kDeadRollSeconds}));
        co_await eng::NextFrame{};
    }
    t.SetLocalRotation(eng::EulerToQuat({0.0f, 0.0f, kDeadRoll}));
    co_await eng::WaitSeconds{kDeadFloatSeconds - kDeadRollSeconds};
    // Sinks at one metre per second from the model's original local position, which takes nearly
    // 12 seconds unless Respawn ends it sooner.
    for (float d = 0.2f; d < kSinkDepth; d += eng::Time::DeltaTime()) {
        t.SetLocalPosition(startPosDeathModel + glm::vec3(0.0f, -d, 0.0f));
        co_await eng::NextFrame{};
    }
}

void SharkAI::Update() {
    if (!isDeath) {
        if (isDive) {
            // The timer spaces out the probes and starts at zero, so the first wait at depth is
            // probed at once.
            timeToFloatUp -= eng::Time::DeltaTime();
            if (timeToFloatUp < 0.0f) {
                timeToFloatUp = timeFloatUp;
                const eng::GameObject* probe = pointCheck.Get();
                const eng::Transform& t = probe ? probe->GetTransform() : GetTransform();
                // Up to just above the surface, not 1 m: from the bottom of a dive a
                // short probe would always be clear and the shark would rise into the raft.
                const float reach = std::max(1.0f, 0.5f - t.Position().y);
                // From a depth of 4 the ray is 4.5 long and ends half a metre above the surface.
                // If it meets nothing, both dive flags are set and the shark rises.
                if (!eng::Physics::Raycast(t.Position(), glm::vec3(0.0f, 1.0f, 0.0f), reach, maskBorder,
                                           eng::QueryTriggerInteraction::Ignore))
                    isReadyDive = true;
            }
        }
        return;
    }
    // Counts from the moment of death, so the death animation uses up part of the delay.
    timerDeath += eng::Time::DeltaTime();
    if (timerDeath > delayDeath) Respawn();
}

void SharkAI::Respawn() {
    timerDeath = 0.0f;
    // The death may still be playing when the delay is short: end it, and
    // put the dead model back as it was for the next death.
    StopRoutine(m_Dying);
    m_Dying = {};
    if (eng::GameObject* dead = deathModel.Get()) {
        dead->GetTransform().SetLocalPositionAndRotation(startPosDeathModel, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        dead->SetActive(false);
    }
    if (eng::GameObject* mesh = meshShark.Get()) mesh->SetActive(true);
    GetTransform().SetPosition(posDeath);
    // Keeps the jump to the start from being measured as swimming speed in the next step.
    oldPos = posDeath;
    // Back at full strength: a shark returning with no health would die on the first hit.
    curHp = maxHp;
    isDeath = false;
    isReadyAttack = true;
}

}  // namespace Tarnwick
