#include "game/core/raft_menu.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"

namespace Tarnwick {

namespace {

// A phase past 1 starts again at 0 and is evaluated as 0 in that frame.
void Advance(float& phase, float step) {
    phase += step;
    if (phase > 1.0f) phase = 0.0f;
}

}  // namespace

void RaftMenu::Update() {
    const float dt = eng::Time::DeltaTime();
    Advance(timer, dt / kPitchPeriod);
    Advance(timerDY, dt / kRollPeriod);
    GetTransform().SetLocalRotation(
        eng::EulerToQuat({curve.Evaluate(timer) * 0.5f, 0.0f, curve.Evaluate(timerDY) * 0.5f}));
}

}  // namespace Tarnwick
