#pragma once
// A pointer event as an on-screen control receives it. The UI's event system
// routes its pointer down, drag and up events on a control's rectangle here.
#include <glm/vec2.hpp>

namespace eng {

class Camera;

struct ControlPointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};             // pixels from the bottom-left corner
    glm::vec2 delta{0.0f};                // movement since this pointer's last event, in pixels
    glm::vec2 controlSize{0.0f};          // the control's rectangle on screen, in pixels; zero if unknown
    const Camera* pressCamera = nullptr;  // camera of the canvas pressed; none for an overlay
};

}  // namespace eng
