/*
 * Creates tweens that read and write a transform's local position, rotation or scale. Each
 * function wraps the transform's accessors in a getter and setter, hands them to the engine and
 * targets the resulting tween at the transform. The engine calls the getter when the tween begins,
 * after its delay, so motion starts from the pose at that moment and not from the pose at
 * creation. The callables hold a plain pointer, and the engine checks the target before it uses
 * them.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/math/rotation.h"

namespace eng {

namespace {

// One component of the local position or scale, leaving the others alone.
template <int Axis>
TweenHandle AxisTween(TweenEngine& engine, Transform& transform, float end, float duration, bool scale) {
    // The lambdas outlive this call, so they capture a pointer to the transform and not the local
    // reference parameter.
    Transform* t = &transform;
    TweenHandle h = scale ? engine.Float([t] { return t->LocalScale()[Axis]; },
                                         [t](float v) {
                                             // Reads the scale again on every update and replaces
                                             // one component, so an X and a Y tween can run
                                             // together without undoing each other's writes.
                                             glm::vec3 s = t->LocalScale();
                                             s[Axis] = v;
                                             t->SetLocalScale(s);
                                         },
                                         end, duration)
                          : engine.Float([t] { return t->LocalPosition()[Axis]; },
                                         [t](float v) {
                                             // Same read, change and write back as for scale:
                                             // values that other code gave the other two axes
                                             // since the last update survive.
                                             glm::vec3 p = t->LocalPosition();
                                             p[Axis] = v;
                                             t->SetLocalPosition(p);
                                         },
                                         end, duration);
    // The target ties the captured pointer to the transform's lifetime: the engine drops the
    // tween, without calling the lambdas, once the target is no longer alive.
    return h.SetTarget(transform);
}

}  // namespace

// Writes the whole vector on each update. If it overlaps a single-axis move of the same transform,
// the tween that advances later in the tick decides the shared axis.
TweenHandle TransformTweens::LocalMove(TweenEngine& engine, Transform& transform, const glm::vec3& end,
                                       float duration) {
    Transform* t = &transform;
    return engine
        .Vec3([t] { return t->LocalPosition(); }, [t](const glm::vec3& v) { t->SetLocalPosition(v); }, end,
              duration)
        .SetTarget(transform);
}

TweenHandle TransformTweens::LocalMoveX(TweenEngine& engine, Transform& transform, float end,
                                        float duration) {
    // The last argument picks the property: false tweens position, true tweens scale.
    return AxisTween<0>(engine, transform, end, duration, false);
}
TweenHandle TransformTweens::LocalMoveY(TweenEngine& engine, Transform& transform, float end,
                                        float duration) {
    return AxisTween<1>(engine, transform, end, duration, false);
}
TweenHandle TransformTweens::LocalMoveZ(TweenEngine& engine, Transform& transform, float end,
                                        float duration) {
    return AxisTween<2>(engine, transform, end, duration, false);
}

TweenHandle TransformTweens::LocalRotate(TweenEngine& engine, Transform& transform,
                                         const glm::vec3& eulerDegrees, float duration) {
    // Converting up front means only the final orientation counts, not the number of turns. From
    // no rotation, 350 degrees about one axis plays as a 10 degree turn the other way, and 360
    // degrees gives no visible turn.
    return LocalRotateQuat(engine, transform, EulerToQuat(eulerDegrees), duration);
}

TweenHandle TransformTweens::LocalRotateQuat(TweenEngine& engine, Transform& transform, const glm::quat& end,
                                             float duration) {
    Transform* t = &transform;
    return engine
        .Quat([t] { return t->LocalRotation(); }, [t](const glm::quat& q) { t->SetLocalRotation(q); }, end,
              duration)
        .SetTarget(transform);
}

// Like LocalMove, this drives the three components together; use the single-axis forms when
// something else owns one of them.
TweenHandle TransformTweens::LocalScale(TweenEngine& engine, Transform& transform, const glm::vec3& end,
                                        float duration) {
    Transform* t = &transform;
    return engine
        .Vec3([t] { return t->LocalScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, end,
              duration)
        .SetTarget(transform);
}

TweenHandle TransformTweens::LocalScaleX(TweenEngine& engine, Transform& transform, float end,
                                         float duration) {
    return AxisTween<0>(engine, transform, end, duration, true);
}
TweenHandle TransformTweens::LocalScaleY(TweenEngine& engine, Transform& transform, float end,
                                         float duration) {
    return AxisTween<1>(engine, transform, end, duration, true);
}
TweenHandle TransformTweens::LocalScaleZ(TweenEngine& engine, Transform& transform, float end,
                                         float duration) {
    return AxisTween<2>(engine, transform, end, duration, true);
}

// Each update writes the position captured at the start plus the current offset, so other changes
// to the local position during the shake are overwritten. The offset is zero at the end, which
// puts the captured position back.
TweenHandle TransformTweens::ShakeLocalPosition(TweenEngine& engine, Transform& transform, float duration,
                                                const glm::vec3& strength, float vibrato, float randomness,
                                                bool fadeOut) {
    Transform* t = &transform;
    return engine
        .Shake([t] { return t->LocalPosition(); }, [t](const glm::vec3& v) { t->SetLocalPosition(v); },
               duration, strength, vibrato, randomness, fadeOut)
        .SetTarget(transform);
}

// The offset is read as Euler angles and multiplied on the right of the captured rotation, so the
// shake turns about the object's own axes.
TweenHandle TransformTweens::ShakeLocalRotation(TweenEngine& engine, Transform& transform, float duration,
                                                const glm::vec3& strength, float vibrato, float randomness,
                                                bool fadeOut) {
    Transform* t = &transform;
    return engine
        .ShakeRotation([t] { return t->LocalRotation(); },
                       [t](const glm::quat& q) { t->SetLocalRotation(q); }, duration, strength, vibrato,
                       randomness, fadeOut)
        .SetTarget(transform);
}

// The offset is added to the scale, not multiplied with it: a strength of 0.2 swings a scale of 1
// between about 0.8 and 1.2, whereas the same strength is a far larger relative change on a small
// object.
TweenHandle TransformTweens::ShakeLocalScale(TweenEngine& engine, Transform& transform, float duration,
                                             const glm::vec3& strength, float vibrato, float randomness,
                                             bool fadeOut) {
    Transform* t = &transform;
    return engine
        .Shake([t] { return t->LocalScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, duration,
               strength, vibrato, randomness, fadeOut)
        .SetTarget(transform);
}

}  // namespace eng
