#pragma once
// The component that owns the channels through which the components of one
// creature talk to each other. On start it hands itself to every entity
// component below it.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "game/framework/message.h"
#include "game/framework/value.h"

namespace Vornholt {

class Entity : public eng::Component {
public:
    Value<bool> IsGrounded{true};
    Value<glm::vec3> Velocity;
    Value<glm::vec3> LookDirection;
    // Absolute vertical speed at landing.
    Message<float> FallImpact;

    void Start() override;
};

}  // namespace Vornholt
