#pragma once
// The touch look pad: each drag writes the drag, as a share of the pad's
// width, times lookPerSwipe and the sensitivity into its control (one that
// the look action reads, e.g. "<Mouse>/delta"). A swipe across the pad so
// turns the view as far on a small phone as on a large tablet.
#include <glm/vec2.hpp>

#include "engine/input/on_screen_control.h"

class TouchStick : public eng::OnScreenControl {
public:
    float _sensivity = 0.2f;
    // What a drag across the whole pad writes at sensitivity 1 (scene).
    float lookPerSwipe = 1.0f;
    glm::vec2 newPos{0.0f};        // the last value sent
    bool PreserveInertia = false;  // keep newPos when the finger lifts (scene)

    void OnDrag(const eng::ControlPointerEvent& event) override;
    void OnPointerUp(const eng::ControlPointerEvent& event) override;

    void SetSensivity(float sens, bool isStart);
};
