/*
 * Forwards static calls from game code to the tween engine owned by the current world's tween
 * system. Value tweens and target queries go straight to the engine, while transform helpers pass
 * through TransformTweens, which adds the accessors and the target. No state is kept here: the
 * engine is looked up again on each call, so calls follow whichever world is current. The handles
 * returned belong to that engine.
 */
#include "engine/tween/tween.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"

namespace eng {

// Returns a reference, so there is no way to report a missing system to the caller; stopping with
// a message is the alternative to dereferencing null. Install the tween system before the first
// call to any function of this class.
TweenEngine& Tween::Engine() {
    TweenSystem* system = World::Get().FindSystem<TweenSystem>();
    if (!system) {
        std::fprintf(stderr, "fatal: the world has no tween system\n");
        std::abort();
    }
    return system->Engine();
}

// The start value is not read here. The engine calls the getter when the tween begins, so a
// delayed tween picks up changes made while it waited. An empty getter or setter yields an empty
// handle and no tween.
TweenHandle Tween::Float(FloatGetter getter, FloatSetter setter, float end, float duration) {
    return Engine().Float(std::move(getter), std::move(setter), end, duration);
}
// With both ends given there is no getter, and the setter first runs when the engine ticks, not
// during this call.
TweenHandle Tween::Float(float from, float to, float duration, FloatSetter setter) {
    return Engine().Float(from, to, duration, std::move(setter));
}
// The engine reads and writes through the pointer and uses that pointer as the tween's target, so
// the value has to stay valid while the tween runs. A null pointer gives an empty handle.
TweenHandle Tween::Float(float* value, float end, float duration) {
    return Engine().Float(value, end, duration);
}

TweenHandle Tween::Vec2(Vec2Getter getter, Vec2Setter setter, const glm::vec2& end, float duration) {
    return Engine().Vec2(std::move(getter), std::move(setter), end, duration);
}
TweenHandle Tween::Vec2(const glm::vec2& from, const glm::vec2& to, float duration, Vec2Setter setter) {
    return Engine().Vec2(from, to, duration, std::move(setter));
}
TweenHandle Tween::Vec2(glm::vec2* value, const glm::vec2& end, float duration) {
    return Engine().Vec2(value, end, duration);
}

TweenHandle Tween::Vec3(Vec3Getter getter, Vec3Setter setter, const glm::vec3& end, float duration) {
    return Engine().Vec3(std::move(getter), std::move(setter), end, duration);
}
TweenHandle Tween::Vec3(const glm::vec3& from, const glm::vec3& to, float duration, Vec3Setter setter) {
    return Engine().Vec3(from, to, duration, std::move(setter));
}
TweenHandle Tween::Vec3(glm::vec3* value, const glm::vec3& end, float duration) {
    return Engine().Vec3(value, end, duration);
}

TweenHandle Tween::Vec4(Vec4Getter getter, Vec4Setter setter, const glm::vec4& end, float duration) {
    return Engine().Vec4(std::move(getter), std::move(setter), end, duration);
}
TweenHandle Tween::Vec4(const glm::vec4& from, const glm::vec4& to, float duration, Vec4Setter setter) {
    return Engine().Vec4(from, to, duration, std::move(setter));
}
TweenHandle Tween::Vec4(glm::vec4* value, const glm::vec4& end, float duration) {
    return Engine().Vec4(value, end, duration);
}

// The engine interpolates with slerp, which takes the shorter arc, so turns of more than 180
// degrees need several tweens.
TweenHandle Tween::Quat(QuatGetter getter, QuatSetter setter, const glm::quat& end, float duration) {
    return Engine().Quat(std::move(getter), std::move(setter), end, duration);
}
TweenHandle Tween::Quat(const glm::quat& from, const glm::quat& to, float duration, QuatSetter setter) {
    return Engine().Quat(from, to, duration, std::move(setter));
}
TweenHandle Tween::Quat(glm::quat* value, const glm::quat& end, float duration) {
    return Engine().Quat(value, end, duration);
}

// Has no value to write; it runs for the duration and is useful through the callbacks set on its
// handle.
TweenHandle Tween::Timer(float duration) {
    return Engine().Timer(duration);
}

TweenHandle Tween::LocalMove(Transform& transform, const glm::vec3& end, float duration) {
    return TransformTweens::LocalMove(Engine(), transform, end, duration);
}
TweenHandle Tween::LocalMoveX(Transform& transform, float end, float duration) {
    return TransformTweens::LocalMoveX(Engine(), transform, end, duration);
}
TweenHandle Tween::LocalMoveY(Transform& transform, float end, float duration) {
    return TransformTweens::LocalMoveY(Engine(), transform, end, duration);
}
TweenHandle Tween::LocalMoveZ(Transform& transform, float end, float duration) {
    return TransformTweens::LocalMoveZ(Engine(), transform, end, duration);
}
// The angles become a quaternion before the tween is made, so full extra turns are lost.
TweenHandle Tween::LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration) {
    return TransformTweens::LocalRotate(Engine(), transform, eulerDegrees, duration);
}
TweenHandle Tween::LocalRotateQuat(Transform& transform, const glm::quat& end, float duration) {
    return TransformTweens::LocalRotateQuat(Engine(), transform, end, duration);
}
TweenHandle Tween::LocalScale(Transform& transform, const glm::vec3& end, float duration) {
    return TransformTweens::LocalScale(Engine(), transform, end, duration);
}
// Uses one number for the three axes: 1.5 becomes (1.5, 1.5, 1.5). An object with uneven scale
// therefore ends up even.
TweenHandle Tween::LocalScale(Transform& transform, float uniformEnd, float duration) {
    return TransformTweens::LocalScale(Engine(), transform, glm::vec3(uniformEnd), duration);
}
TweenHandle Tween::LocalScaleX(Transform& transform, float end, float duration) {
    return TransformTweens::LocalScaleX(Engine(), transform, end, duration);
}
TweenHandle Tween::LocalScaleY(Transform& transform, float end, float duration) {
    return TransformTweens::LocalScaleY(Engine(), transform, end, duration);
}
TweenHandle Tween::LocalScaleZ(Transform& transform, float end, float duration) {
    return TransformTweens::LocalScaleZ(Engine(), transform, end, duration);
}

// Gives each axis the same strength and forwards to the vector overload. Use that one to leave an
// axis still, for example (1, 1, 0) for a shake in the XY plane.
TweenHandle Tween::ShakeLocalPosition(Transform& transform, float duration, float strength, float vibrato,
                                      float randomness, bool fadeOut) {
    return ShakeLocalPosition(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
TweenHandle Tween::ShakeLocalPosition(Transform& transform, float duration, const glm::vec3& strength,
                                      float vibrato, float randomness, bool fadeOut) {
    return TransformTweens::ShakeLocalPosition(Engine(), transform, duration, strength, vibrato, randomness,
                                               fadeOut);
}
// Strength is in degrees per axis, unlike the position shake, where it is in local units.
TweenHandle Tween::ShakeLocalRotation(Transform& transform, float duration, const glm::vec3& strength,
                                      float vibrato, float randomness, bool fadeOut) {
    return TransformTweens::ShakeLocalRotation(Engine(), transform, duration, strength, vibrato, randomness,
                                               fadeOut);
}
// Equal strength does not mean uniform scaling: the random direction differs per axis, so the
// object also stretches.
TweenHandle Tween::ShakeLocalScale(Transform& transform, float duration, float strength, float vibrato,
                                   float randomness, bool fadeOut) {
    return ShakeLocalScale(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
TweenHandle Tween::ShakeLocalScale(Transform& transform, float duration, const glm::vec3& strength,
                                   float vibrato, float randomness, bool fadeOut) {
    return TransformTweens::ShakeLocalScale(Engine(), transform, duration, strength, vibrato, randomness,
                                            fadeOut);
}

// Returns how many tweens were ended. With complete set, values jump to their final state and
// completion callbacks run; otherwise values stay where the last update left them. Kill callbacks
// run in both cases while the target is alive.
int Tween::Kill(const TweenTarget& target, bool complete) {
    return Engine().Kill(target, complete);
}
int Tween::Complete(const TweenTarget& target) {
    return Engine().Complete(target);
}
// Also reaches tweens that have no target, which Kill cannot select.
int Tween::KillAll(bool complete) {
    return Engine().KillAll(complete);
}
// A tween still waiting out its delay counts as well.
bool Tween::IsTweening(const TweenTarget& target) {
    return Engine().IsTweening(target);
}

}  // namespace eng
