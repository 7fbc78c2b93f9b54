#pragma once
// Value accessors and loop modes shared by the tween engine and its handles.
#include <cstdint>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

enum class LoopType : uint8_t {
    Restart,  // every pass runs start to end
    Yoyo,     // passes alternate start to end, end to start
};

// Captures of up to two pointers fit the callables' inline storage, so
// starting a tween with such lambdas allocates nothing.
using TweenCallback = std::function<void()>;
using FloatGetter = std::function<float()>;
using FloatSetter = std::function<void(float)>;
using Vec2Getter = std::function<glm::vec2()>;
using Vec2Setter = std::function<void(const glm::vec2&)>;
using Vec3Getter = std::function<glm::vec3()>;
using Vec3Setter = std::function<void(const glm::vec3&)>;
using Vec4Getter = std::function<glm::vec4()>;
using Vec4Setter = std::function<void(const glm::vec4&)>;
using QuatGetter = std::function<glm::quat()>;
using QuatSetter = std::function<void(const glm::quat&)>;

}  // namespace eng
