#include "game/player/touch_stick.h"

#include "game/player/look_sensitivity.h"

void TouchStick::OnDrag(const eng::ControlPointerEvent& event) {
    // Both axes by the width, so a diagonal swipe keeps its direction.
    const float width = event.controlSize.x;
    newPos = width > 0.0f ? event.delta / width * lookPerSwipe * _sensivity : glm::vec2(0.0f);
    SendValueToControl(newPos);
}

void TouchStick::OnPointerUp(const eng::ControlPointerEvent&) {
    if (!PreserveInertia) newPos = glm::vec2(0.0f);
    SendValueToControl(glm::vec2(0.0f));
}

void TouchStick::SetSensivity(float sens, bool isStart) {
    _sensivity = Tarnwick::ApplyLookSensivity(sens, isStart);
}
