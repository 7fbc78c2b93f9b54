/*
 * Forwards a click to the listeners unless the button is inactive, disabled or not interactable.
 */
#include "engine/ui/button.h"

namespace eng {

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_OnClick.Invoke();
}

}  // namespace eng
