#pragma once
// Game code's way into the current world's tweens:
//   eng::Tween::Float([this] { return hp; }, [this](float v) { hp = v; }, health, 0.5f).SetTarget(*this);
//   eng::Tween::LocalMoveY(panel, endPanel, 0.4f);
//   eng::Tween::Kill(item.GetGameObject());
// A tween whose callables capture a component must target it (SetTarget), so
// it is dropped with the component instead of writing into freed memory; the
// transform helpers target their object already. Tweens run on scaled time
// (frozen at time scale 0) unless SetUnscaled. The world must have a
// TweenSystem (TweenSystem::Install).
#include "engine/core/transform.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_target.h"

namespace eng {

class Tween {
public:
    Tween() = delete;

    // Aborts with a message when there is no world or it has no tween system.
    static TweenEngine& Engine();

    static TweenHandle Float(FloatGetter getter, FloatSetter setter, float end, float duration);
    static TweenHandle Float(float from, float to, float duration, FloatSetter setter);
    static TweenHandle Float(float* value, float end, float duration);
    static TweenHandle Vec2(Vec2Getter getter, Vec2Setter setter, const glm::vec2& end, float duration);
    static TweenHandle Vec2(const glm::vec2& from, const glm::vec2& to, float duration, Vec2Setter setter);
    static TweenHandle Vec2(glm::vec2* value, const glm::vec2& end, float duration);
    static TweenHandle Vec3(Vec3Getter getter, Vec3Setter setter, const glm::vec3& end, float duration);
    static TweenHandle Vec3(const glm::vec3& from, const glm::vec3& to, float duration, Vec3Setter setter);
    static TweenHandle Vec3(glm::vec3* value, const glm::vec3& end, float duration);
    static TweenHandle Vec4(Vec4Getter getter, Vec4Setter setter, const glm::vec4& end, float duration);
    static TweenHandle Vec4(const glm::vec4& from, const glm::vec4& to, float duration, Vec4Setter setter);
    static TweenHandle Vec4(glm::vec4* value, const glm::vec4& end, float duration);
    static TweenHandle Quat(QuatGetter getter, QuatSetter setter, const glm::quat& end, float duration);
    static TweenHandle Quat(const glm::quat& from, const glm::quat& to, float duration, QuatSetter setter);
    static TweenHandle Quat(glm::quat* value, const glm::quat& end, float duration);
    static TweenHandle Timer(float duration);

    static TweenHandle LocalMove(Transform& transform, const glm::vec3& end, float duration);
    static TweenHandle LocalMoveX(Transform& transform, float end, float duration);
    static TweenHandle LocalMoveY(Transform& transform, float end, float duration);
    static TweenHandle LocalMoveZ(Transform& transform, float end, float duration);
    static TweenHandle LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration);
    static TweenHandle LocalRotateQuat(Transform& transform, const glm::quat& end, float duration);
    static TweenHandle LocalScale(Transform& transform, const glm::vec3& end, float duration);
    static TweenHandle LocalScale(Transform& transform, float uniformEnd, float duration);
    static TweenHandle LocalScaleX(Transform& transform, float end, float duration);
    static TweenHandle LocalScaleY(Transform& transform, float end, float duration);
    static TweenHandle LocalScaleZ(Transform& transform, float end, float duration);
    static TweenHandle ShakeLocalPosition(Transform& transform, float duration, float strength,
                                          float vibrato = 10.0f, float randomness = 90.0f,
                                          bool fadeOut = true);
    static TweenHandle ShakeLocalPosition(Transform& transform, float duration, const glm::vec3& strength,
                                          float vibrato = 10.0f, float randomness = 90.0f,
                                          bool fadeOut = true);
    static TweenHandle ShakeLocalRotation(Transform& transform, float duration, const glm::vec3& strength,
                                          float vibrato = 10.0f, float randomness = 90.0f,
                                          bool fadeOut = true);
    static TweenHandle ShakeLocalScale(Transform& transform, float duration, float strength,
                                       float vibrato = 10.0f, float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeLocalScale(Transform& transform, float duration, const glm::vec3& strength,
                                       float vibrato = 10.0f, float randomness = 90.0f, bool fadeOut = true);

    static int Kill(const TweenTarget& target, bool complete = false);
    static int Complete(const TweenTarget& target);
    static int KillAll(bool complete = false);
    static bool IsTweening(const TweenTarget& target);
};

}  // namespace eng
