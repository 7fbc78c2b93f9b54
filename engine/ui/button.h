#pragma once
// A touch button: a click (down and up over it, no drag) while it is
// interactable and shown calls its listeners in order.
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Button : public Selectable, public PointerClickHandler {
public:
    UIEvent<>& OnClick() { return m_OnClick; }

    void OnPointerClick(const PointerEventData& event) override;

private:
    UIEvent<> m_OnClick;
};

}  // namespace eng
