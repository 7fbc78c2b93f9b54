/*
 * Translates UI pointer events into the input system's control events. Each handler passes the
 * matching OnScreenControl method to Forward, which builds one event and calls that method on the
 * active controls of this object. In the other direction, a StickJoy receives m_Rect in Awake and
 * moves and measures through it.
 */
#include "game/player/on_screen_control_router.h"

#include "engine/core/game_object.h"
#include "game/player/stick_joy.h"

namespace Tarnwick {

void OnScreenControlRouter::Awake() {
    m_Rect.rect.Reset(GetComponent<eng::RectTransform>());
    m_Controls.reserve(4);
    // The stick is given the address of a member, so it must not use the rectangle after this
    // router is gone.
    if (StickJoy* stick = GetComponent<StickJoy>()) stick->SetRect(&m_Rect);
}

void OnScreenControlRouter::OnPointerDown(const eng::PointerEventData& event) {
    Forward(&eng::OnScreenControl::OnPointerDown, event);
}

void OnScreenControlRouter::OnPointerUp(const eng::PointerEventData& event) {
    Forward(&eng::OnScreenControl::OnPointerUp, event);
}

void OnScreenControlRouter::OnDrag(const eng::PointerEventData& event) {
    Forward(&eng::OnScreenControl::OnDrag, event);
}

void OnScreenControlRouter::Forward(Handler handler, const eng::PointerEventData& event) {
    eng::ControlPointerEvent control;
    control.pointerId = event.pointerId;
    control.position = event.position;
    control.delta = event.delta;
    // Without a RectTransform, controlSize keeps its default.
    if (const eng::RectTransform* r = m_Rect.rect.Get()) control.controlSize = r->ScreenBounds().Size();
    // Collected afresh for each event, so controls added or removed since the last one are
    // accounted for; clear() keeps the vector's capacity.
    m_Controls.clear();
    GetGameObject().GetComponents<eng::OnScreenControl>(m_Controls);
    for (eng::OnScreenControl* c : m_Controls)
        if (c->IsActiveAndEnabled()) (c->*handler)(control);
}

glm::vec2 OnScreenControlRouter::Rect::AnchoredPosition() const {
    const eng::RectTransform* r = rect.Get();
    return r ? r->AnchoredPosition() : glm::vec2(0.0f);
}

void OnScreenControlRouter::Rect::SetAnchoredPosition(glm::vec2 position) {
    if (eng::RectTransform* r = rect.Get()) r->SetAnchoredPosition(position);
}

glm::vec2 OnScreenControlRouter::Rect::ScreenPointToParentLocal(glm::vec2 screenPoint,
                                                                const eng::Camera*) const {
    // The UI draws as an overlay, so no camera takes part.
    const eng::RectTransform* r = rect.Get();
    const eng::RectTransform* parent = r ? r->ParentRect() : nullptr;
    glm::vec2 local = screenPoint;
    // With no parent, or when the conversion fails, the screen point is returned unchanged.
    if (parent && parent->ScreenToLocal(screenPoint, local)) return local;
    return screenPoint;
}

}  // namespace Tarnwick
