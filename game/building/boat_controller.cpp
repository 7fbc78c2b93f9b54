/*
 * Steers a boat from stored stick input and keeps its body flat on the water. SetSteer stores the
 * stick; Update turns the motor and carries a boarded player, while FixedUpdate runs Step, which
 * first corrects the body and then adds torque and thrust. Start has to run first, as it records
 * the float height and the motor's resting rotation.
 */
#include "game/building/boat_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Tarnwick {

void BoatController::Start() {
    if (!rb) rb = GetComponent<eng::Rigidbody>();
    if (eng::GameObject* m = motor.Get()) startRotation = m->GetTransform().LocalRotation();
    isInBoat = false;
    // The height at start becomes the level Step holds, so the object must be placed where it
    // should float.
    floatHeight = GetTransform().Position().y;
}

void BoatController::SetSteer(glm::vec2 _steer) {
    inputRight = std::clamp(_steer.x, -1.0f, 1.0f);
    inputForward = std::clamp(_steer.y, -1.0f, 1.0f);
}

void BoatController::GetOn() {
    isInBoat = true;
    Carry();
}

glm::vec3 BoatController::GetOff() {
    isInBoat = false;
    // Otherwise the last stick position would keep the motor turned after the player leaves.
    SetSteer({0.0f, 0.0f});
    const eng::GameObject* off = getOffAt.Get();
    return off ? off->GetTransform().Position() : GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec3 BoatController::SeatPosition() const {
    const eng::GameObject* s = seat.Get();
    return s ? s->GetTransform().Position() : GetTransform().Position();
}

void BoatController::Update() {
    if (eng::GameObject* m = motor.Get())
        m->GetTransform().SetLocalRotation(startRotation *
                                           glm::angleAxis(glm::radians(-inputRight * kMotorTurn), glm::vec3(0, 1, 0)));
    if (isInBoat) Carry();
}

void BoatController::Carry() {
    if (links.carryPlayer) links.carryPlayer(SeatPosition());
}

void BoatController::FixedUpdate() {
    Step(eng::Time::FixedDeltaTime());
}

void BoatController::Step(float dt) {
    eng::Rigidbody* body = rb.Get();
    if (!body) return;
    // Held level at its height on the sea; teleports only when it drifted,
    // before this step's forces are added.
    glm::vec3 v = body->Velocity();
    v.y = 0.0f;
    body->SetVelocity(v);
    const glm::vec3 w = body->AngularVelocity();
    body->SetAngularVelocity({0.0f, w.y, 0.0f});
    const glm::vec3 p = body->Position();
    if (std::abs(p.y - floatHeight) > kHoldSlack) body->SetPosition({p.x, floatHeight, p.z});
    const glm::quat q = body->Rotation();
    const glm::vec3 up = q * glm::vec3(0.0f, 1.0f, 0.0f);
    // up.y is the cosine of the tilt, so the slack of 1e-4 lets about 0.8 degrees pass. Beyond
    // that the rotation is rebuilt from the heading alone: a forward of (1, 0, 0) gives atan2(1,
    // 0), a yaw of 90 degrees.
    if (up.y < 1.0f - kHoldSlack) {
        const glm::vec3 f = q * glm::vec3(0.0f, 0.0f, 1.0f);
        body->SetRotation(glm::angleAxis(std::atan2(f.x, f.z), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    dir = GetTransform().Forward();
    // An empty boat is still held level, but gets no push.
    if (!isInBoat) return;
    body->AddTorque({0.0f, inputRight * steerPower * dt, 0.0f});
    body->AddForce(dir * inputForward * power * dt, eng::ForceMode::Acceleration);
}

}  // namespace Tarnwick
