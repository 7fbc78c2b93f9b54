#pragma once
// One tween's state inside the engine's pool. Internal to the tween module.
#include <cstdint>
#include <variant>

#include "engine/tween/ease.h"
#include "engine/tween/shake_path.h"
#include "engine/tween/tween_target.h"
#include "engine/tween/tween_types.h"

namespace eng {

enum class TweenKind : uint8_t { Timer, Float, Vec2, Vec3, Vec4, Quat, ShakeVec3, ShakeQuat };

struct TweenSlot {
    enum class State : uint8_t {
        Free,
        Live,
        Dead,  // ended, released once no callback of it is running
    };

    uint32_t id = 0;
    uint32_t generation = 1;
    State state = State::Free;

    TweenKind kind = TweenKind::Timer;
    bool started = false;
    bool hasStart = false;  // start value given up front rather than read at start
    bool unscaled = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    EaseParams easeParams;
    int loops = 1;  // <= 0: forever
    float duration = 0.0f;
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    double elapsed = 0.0;  // since the delay ended; double so endless loops keep their precision
    int callDepth = 0;     // user callables of this slot running right now

    // Read every tick first, the rest only at start and end.
    glm::vec4 start{0.0f};
    glm::vec4 end{0.0f};
    TweenTarget target;
    std::variant<std::monostate, FloatSetter, Vec2Setter, Vec3Setter, Vec4Setter, QuatSetter> setter;
    TweenCallback onUpdate;
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat endRotation{1.0f, 0.0f, 0.0f, 0.0f};
    ShakePath shake;
    std::variant<std::monostate, FloatGetter, Vec2Getter, Vec3Getter, Vec4Getter, QuatGetter> getter;
    TweenCallback onComplete;
    TweenCallback onKill;
};

}  // namespace eng
