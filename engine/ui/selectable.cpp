/*
 * Holds the pressed and interactable state and turns it into a tint for a target graphic. State
 * changes call MarkChanged, which passes the notice on to the target, while TintFor picks the
 * colour on request. Selectable and graphic refer to each other, so the target must be changed
 * through SetTargetGraphic to keep both links in step.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree_walk.h"

namespace eng {

void Selectable::Awake() {
    RequireRect(*this);
    if (!m_Target.Alive()) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::MarkChanged() const {
    if (const Graphic* target = TargetGraphic()) target->MarkChanged();
}

void Selectable::OnEnable() {
    MarkChanged();
}

void Selectable::OnDisable() {
    // Drops the press so the control does not come back pressed when enabled again.
    m_Pressed = false;
    MarkChanged();
}

void Selectable::SetInteractable(bool on) {
    if (on == m_Interactable) return;
    m_Interactable = on;
    if (!on) m_Pressed = false;
    MarkChanged();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    MarkChanged();
}

bool Selectable::IsInteractable() const {
    if (!m_Interactable) return false;
    const RectTransform* rect = GetComponent<RectTransform>();
    return !rect || GroupStateOf(*rect).interactable;
}

Graphic* Selectable::TargetGraphic() const {
    return m_Target.Alive() ? m_Target.Get() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Clears the old graphic's link only if it still points here; another selectable may have
    // claimed it since. The first MarkChanged below reaches the old target, the second the new
    // one.
    if (Graphic* old = TargetGraphic(); old && old->m_TintSource.Get() == this) old->m_TintSource.Reset();
    MarkChanged();
    m_Target.Reset(graphic);
    if (graphic) graphic->m_TintSource.Reset(this);
    MarkChanged();
}

glm::vec4 Selectable::TintFor(bool groupsAllow) const {
    if (!m_Interactable || !groupsAllow) return m_Colors.disabled;
    return m_Pressed ? m_Colors.pressed : m_Colors.normal;
}

void Selectable::OnPointerDown(const PointerEventData& event) {
    if (!IsInteractable()) return;
    m_Pressed = true;
    m_PressPointer = event.pointerId;
    MarkChanged();
}

void Selectable::OnPointerUp(const PointerEventData& event) {
    // Only the pointer that pressed last can release; a second finger's press takes over from the
    // first.
    if (event.pointerId != m_PressPointer || !m_Pressed) return;
    m_Pressed = false;
    MarkChanged();
}

}  // namespace eng
