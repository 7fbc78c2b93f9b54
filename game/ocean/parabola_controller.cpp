/*
 * Drives one flight at a time from the frame update. FollowParabola measures the path and resets
 * the clock, Update advances the clock and places the object, and EndFlight closes the flight
 * whether it ran out or was stopped.
 */
#include "game/ocean/parabola_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Tarnwick {

void ParabolaController::TakePoints() {
    // The list of points is taken once, but their positions are read again at each FollowParabola,
    // so moved points count and newly added ones do not.
    m_HasPoints = true;
    if (eng::GameObject* root = ParabolaRoot.Get()) parabolaFly.SetPoints(root->GetTransform());
}

void ParabolaController::Start() {
    if (!m_HasPoints) TakePoints();
    if (Autostart) FollowParabola();
}

void ParabolaController::FollowParabola() {
    if (!m_HasPoints) TakePoints();
    parabolaFly.Prepare(Speed);
    Animation = true;
    animationTime = 0.0f;
}

eng::Transform* ParabolaController::getPoint(int id) {
    if (!m_HasPoints) TakePoints();
    if (id < 0 || static_cast<size_t>(id) >= parabolaFly.Points.size()) return nullptr;
    eng::GameObject* point = parabolaFly.Points[static_cast<size_t>(id)].Get();
    return point ? &point->GetTransform() : nullptr;
}

void ParabolaController::Update() {
    nextParbola = false;
    if (!Animation) return;
    const float complete = parabolaFly.completeDuration;
    if (animationTime < complete) {
        const int before = parabolaFly.PartAt(animationTime);
        animationTime += eng::Time::DeltaTime();
        GetTransform().SetPosition(parabolaFly.PositionAt(animationTime));
        nextParbola = parabolaFly.PartAt(animationTime) != before;
    }
    // Reaching the end exactly ends the flight too; otherwise it would never end.
    if (animationTime >= complete) EndFlight();
}

void ParabolaController::StopFlight() {
    if (Animation) EndFlight();
}

void ParabolaController::EndFlight() {
    // The state is cleared before the callbacks run, so a listener may start a new flight without
    // having it overwritten.
    Animation = false;
    animationTime = kIdleTime;
    onThrowHook.Invoke(false);
}

}  // namespace Tarnwick
