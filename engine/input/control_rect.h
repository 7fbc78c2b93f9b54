#pragma once
// The piece of a UI rectangle an on-screen control moves and measures in:
// its anchored position, and screen points in its parent's local space. The
// UI supplies it; tests supply a plain one.
#include <glm/vec2.hpp>

namespace eng {

class Camera;

class ControlRect {
public:
    virtual ~ControlRect() = default;
    virtual glm::vec2 AnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(glm::vec2 position) = 0;
    virtual glm::vec2 ScreenPointToParentLocal(glm::vec2 screenPoint, const Camera* camera) const = 0;
};

}  // namespace eng
