/*
 * Sends scaled drag deltas and a zero on release, which leaves lookVector at its last drag value.
 */
#include "game/player/touch_joy.h"

namespace Tarnwick {

void TouchJoy::OnDrag(const eng::ControlPointerEvent& event) {
    lookVector = event.delta * kDragFactor;
    SendValueToControl(lookVector);
}

void TouchJoy::OnPointerUp(const eng::ControlPointerEvent&) {
    SendValueToControl(glm::vec2(0.0f));
}

}  // namespace Tarnwick
