#pragma once
// Keeps the sea floor under whoever looks at it. The floor's pattern repeats
// every `period` metres, so each frame the floor is moved by whole periods to
// the one nearest the viewer: it seems to lie still and never runs out. It
// is only scenery; the swimmer's depth limit lives in the player's movement.
#include "engine/core/component.h"

namespace eng {
class Transform;
}

namespace Tarnwick {

class SeaFloor : public eng::Component {
public:
    eng::Transform* viewer = nullptr;  // set by the scene; the world camera
    float period = 0.0f;               // metres; 0 keeps the floor where it is
    float height = 0.0f;               // world height of the floor's origin

    void LateUpdate() override;
};

}  // namespace Tarnwick
