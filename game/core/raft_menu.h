#pragma once
// Rocks the raft in the menu's background: a tilt about the sideways axis
// with a 6-second period and about the forward axis with a 5-second period,
// each half of the curve's angle at its phase.
#include "engine/core/component.h"
#include "engine/math/animation_curve.h"

namespace Tarnwick {

class RaftMenu : public eng::Component {
public:
    static constexpr float kPitchPeriod = 6.0f;
    static constexpr float kRollPeriod = 5.0f;

    float timer = 0.0f;  // phases in [0, 1]
    float timerDY = 0.0f;
    eng::AnimationCurve curve;  // phase -> degrees

    void Update() override;
};

}  // namespace Tarnwick
