#pragma once
// The UI side of the on-screen controls: hands the pointer events the UI
// routes to this object to every on-screen control on it, and gives them the
// object's rectangle to move and measure in. Put it next to the control on
// an object with a RectTransform and a raycast-target graphic.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/control_rect.h"
#include "engine/input/on_screen_control.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick {

class OnScreenControlRouter : public eng::Component,
                              public eng::PointerDownHandler,
                              public eng::PointerUpHandler,
                              public eng::DragHandler {
public:
    void Awake() override;

    void OnPointerDown(const eng::PointerEventData& event) override;
    void OnPointerUp(const eng::PointerEventData& event) override;
    void OnDrag(const eng::PointerEventData& event) override;
    // Sticks and pads follow the finger from its first move.
    bool DragStartsAtOnce() const override { return true; }

private:
    // The object's RectTransform; points are measured in its parent's space.
    class Rect : public eng::ControlRect {
    public:
        eng::Ref<eng::RectTransform> rect;

        glm::vec2 AnchoredPosition() const override;
        void SetAnchoredPosition(glm::vec2 position) override;
        glm::vec2 ScreenPointToParentLocal(glm::vec2 screenPoint, const eng::Camera* camera) const override;
    };

    using Handler = void (eng::OnScreenControl::*)(const eng::ControlPointerEvent&);
    void Forward(Handler handler, const eng::PointerEventData& event);

    Rect m_Rect;
    std::vector<eng::OnScreenControl*> m_Controls;  // reused for each event
};

}  // namespace Tarnwick
