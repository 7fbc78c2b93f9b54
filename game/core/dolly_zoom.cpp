/*
 * Moves the camera forward each frame and refits its field of view, so the span seen at the target
 * stays what Init measured. Update waits for Init and stops once the timer passes zoomDuration.
 */
#include "game/core/dolly_zoom.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/time.h"

namespace Tarnwick {

float DollyZoom::DistanceToTarget() const {
    if (!cam || !target) return 0.0f;
    return glm::distance(cam->GetTransform().Position(), target->GetTransform().Position());
}

float DollyZoom::ComputeHeight(float dist) const {
    const float fov = cam ? cam->FieldOfView() : 60.0f;
    return 2.0f * dist * std::tan(glm::radians(fov) * 0.5f);
}

// Inverse of ComputeHeight: height 20 at distance 10 gives 2 * atan(1), or 90 degrees.
float DollyZoom::ComputeFOV(float height, float dist) {
    return glm::degrees(2.0f * std::atan(height * 0.5f / dist));
}

void DollyZoom::Init() {
    isInit = true;
    timerDuration = 0.0f;
    initHeight = ComputeHeight(DistanceToTarget());
}

void DollyZoom::Update() {
    if (!isInit || !cam) return;
    const float dt = eng::Time::DeltaTime();
    timerDuration += dt;
    if (timerDuration > zoomDuration) {
        isInit = false;  // this frame still moves
        timerDuration = 0.0f;
    }
    eng::Transform& t = cam->GetTransform();
    t.SetPosition(t.Position() + t.Forward() * (dollySpeed * dt));
    const float dist = DistanceToTarget();
    // ComputeFOV divides by the distance.
    if (dist > 1e-3f) cam->SetFieldOfView(ComputeFOV(initHeight, dist));
}

}  // namespace Tarnwick
