/*
 * Moves an item bag through its throw, its spin after a partial take and its flight into the view.
 * TakeObj starts the flight by setting isUpd, Update moves the bag each frame, and CompleteTake
 * restores the physics and switches the object off. During the flight the body is kinematic and
 * the collider is off, so the position is set by Update alone.
 */
#include "game/inventory/item_pickup.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/force_mode.h"
#include "game/core/common/sound_manager.h"

namespace Tarnwick {

namespace {

float RandomSign() {
    return eng::Random::Value() < 0.5f ? -1.0f : 1.0f;
}

}  // namespace

ItemPickup::ItemPickup(std::string str, int32_t count) : nameItem(std::move(str)), countItems(count) {}

void ItemPickup::Start() {
    FindBody();
    lerpTimeRotate = kFlightSeconds;
}

// The methods that need physics call this themselves, so they also work on a bag whose Start has
// not run yet.
void ItemPickup::FindBody() {
    if (!rb) rb = GetComponent<eng::Rigidbody>();
    if (!col) col = GetComponent<eng::Collider>();
}

eng::Camera* ItemPickup::WorldCam() {
    if (!worldCam) worldCam = eng::Camera::Main();
    return worldCam.Get();
}

void ItemPickup::Init(int32_t _countItems, const std::string& _nameItem) {
    nameItem = _nameItem;
    countItems = _countItems;
    isTake = false;
}

void ItemPickup::TakeObj() {
    // Bags come and go from a pool the wiring step never sees, so the sound
    // manager is looked up; without one the take is silent.
    if (SoundManager* sound = SoundManager::Existing()) sound->PlaySoundOther(kTakeSound, 1.0f);
    FindBody();
    if (eng::Rigidbody* body = rb.Get()) body->SetKinematic(true);
    if (eng::Collider* collider = col.Get()) collider->SetEnabled(false);
    isUpd = true;
    oldPos = GetTransform().Position();
}

void ItemPickup::TakeForce() {
    FindBody();
    eng::Rigidbody* body = rb.Get();
    if (!body) return;
    body->SetAngularVelocity(glm::vec3(0.0f));
    // Size and sign are drawn apart so that each axis turns at 2.5 or faster; one draw from -5.5
    // to 5.5 could leave the bag almost still.
    const float a = eng::Random::Range(kSpinMin, kSpinMax);
    const float b = eng::Random::Range(kSpinMin, kSpinMax);
    body->SetAngularVelocity({RandomSign() * a, 0.0f, RandomSign() * b});
}

void ItemPickup::DropItem() {
    FindBody();
    eng::Rigidbody* body = rb.Get();
    if (!body) return;
    body->SetAngularVelocity(eng::QuatToEuler(eng::Random::RotationUniform()));
    // A bag back from its pool still carries the speed it had when it was
    // switched off (a long fall into the sea); the throw starts from rest.
    body->SetVelocity(glm::vec3(0.0f));
    // VelocityChange ignores the mass, so the throw adds exactly kDropSpeed. Without a camera the
    // bag just spins and falls.
    if (eng::Camera* cam = WorldCam())
        body->AddForce(cam->GetTransform().Forward() * kDropSpeed, eng::ForceMode::VelocityChange);
}

void ItemPickup::CompleteTake() {
    if (eng::Collider* collider = col.Get()) collider->SetEnabled(true);
    // Both timers go back to 0 so that the next flight of a reused bag starts from its beginning.
    // The isTake flag is not touched here; Init clears it.
    timerTake = 0.0f;
    if (eng::Rigidbody* body = rb.Get()) body->SetKinematic(false);
    isUpd = false;
    currentLerpTime = 0.0f;
    GetGameObject().SetActive(false);
}

void ItemPickup::Update() {
    if (!isUpd) return;
    const float dt = eng::Time::DeltaTime();
    currentLerpTime = std::min(currentLerpTime + dt, lerpTimeRotate);
    if (eng::Camera* cam = WorldCam()) {
        const eng::Transform& view = cam->GetTransform();
        // The target is worked out anew each frame so that the bag follows a moving camera, while
        // oldPos stays where the flight began. Without a camera the last target stands.
        endPos = view.Position() + view.Forward() * kViewForward - view.Up() * kViewDown;
    }
    // After 0.1 s of a 0.4 s flight t is 0.25. A duration of 0 goes straight to the end instead of
    // dividing by it.
    const float t = lerpTimeRotate > 0.0f ? std::clamp(currentLerpTime / lerpTimeRotate, 0.0f, 1.0f) : 1.0f;
    GetTransform().SetPosition(oldPos + (endPos - oldPos) * t);
    timerTake += dt;
    // This needs its own timer: currentLerpTime is capped at the flight time and would never pass
    // it.
    if (timerTake > kFlightSeconds) CompleteTake();
}

}  // namespace Tarnwick
