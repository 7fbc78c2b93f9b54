#pragma once
// A drag pad with a fixed factor: each drag writes 0.8 times the drag delta
// into its control.
#include <glm/vec2.hpp>

#include "engine/input/on_screen_control.h"

namespace Tarnwick {

class TouchJoy : public eng::OnScreenControl {
public:
    static constexpr float kDragFactor = 0.8f;

    glm::vec2 lookVector{0.0f};  // the last drag value

    void OnDrag(const eng::ControlPointerEvent& event) override;
    void OnPointerUp(const eng::ControlPointerEvent& event) override;
};

}  // namespace Tarnwick
