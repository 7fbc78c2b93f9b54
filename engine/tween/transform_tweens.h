#pragma once
// Tweens of a transform's local pose. Each one targets the transform's
// object, so killing that object (or the transform) by target ends them, and
// once the object is destroyed they stop without touching it. The single-axis
// forms leave the other axes free for other tweens or code.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/transform.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tween_handle.h"

namespace eng {

class TransformTweens {
public:
    TransformTweens() = delete;

    static TweenHandle LocalMove(TweenEngine& engine, Transform& transform, const glm::vec3& end,
                                 float duration);
    static TweenHandle LocalMoveX(TweenEngine& engine, Transform& transform, float end, float duration);
    static TweenHandle LocalMoveY(TweenEngine& engine, Transform& transform, float end, float duration);
    static TweenHandle LocalMoveZ(TweenEngine& engine, Transform& transform, float end, float duration);

    // To Euler angles in degrees, by the shortest turn.
    static TweenHandle LocalRotate(TweenEngine& engine, Transform& transform, const glm::vec3& eulerDegrees,
                                   float duration);
    static TweenHandle LocalRotateQuat(TweenEngine& engine, Transform& transform, const glm::quat& end,
                                       float duration);

    static TweenHandle LocalScale(TweenEngine& engine, Transform& transform, const glm::vec3& end,
                                  float duration);
    static TweenHandle LocalScaleX(TweenEngine& engine, Transform& transform, float end, float duration);
    static TweenHandle LocalScaleY(TweenEngine& engine, Transform& transform, float end, float duration);
    static TweenHandle LocalScaleZ(TweenEngine& engine, Transform& transform, float end, float duration);

    // See TweenEngine::Shake; rotation strength is in degrees.
    static TweenHandle ShakeLocalPosition(TweenEngine& engine, Transform& transform, float duration,
                                          const glm::vec3& strength, float vibrato = 10.0f,
                                          float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeLocalRotation(TweenEngine& engine, Transform& transform, float duration,
                                          const glm::vec3& strength, float vibrato = 10.0f,
                                          float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeLocalScale(TweenEngine& engine, Transform& transform, float duration,
                                       const glm::vec3& strength, float vibrato = 10.0f,
                                       float randomness = 90.0f, bool fadeOut = true);
};

}  // namespace eng
