#pragma once
// A camera shake somewhere in the world; handlers scale it by their distance.
#include <glm/vec3.hpp>

#include "game/framework/shake_type.h"

namespace Vornholt {

struct ShakeEventData {
    glm::vec3 Position{0.0f};
    float Radius = 0.0f;
    float Scale = 0.0f;
    Vornholt::ShakeType ShakeType = Vornholt::ShakeType::Explosion;
};

}  // namespace Vornholt
