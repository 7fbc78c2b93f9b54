/*
 * Holds a group's alpha and switches, and folds nested groups into one GroupState. While enabled,
 * a group sits in its rectangle's m_Group slot, and the setters here send a change mark through
 * that rectangle only when a value really differs.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

// Blocking touches does not change the drawing; the rest does.
void CanvasGroup::MarkChanged() {
    if (const RectTransform* rect = m_Rect.Get()) rect->MarkChanged();
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == m_Alpha) return;
    m_Alpha = alpha;
    MarkChanged();
}

void CanvasGroup::SetInteractable(bool on) {
    if (on == m_Interactable) return;
    m_Interactable = on;
    MarkChanged();  // buttons below tint as disabled
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (on == m_IgnoreParentGroups) return;
    m_IgnoreParentGroups = on;
    MarkChanged();
}

void CanvasGroup::Awake() {
    m_Rect.Reset(&RequireRect(*this));
}

void CanvasGroup::OnEnable() {
    RectTransform& rect = RequireRect(*this);
    m_Rect.Reset(&rect);
    rect.m_Group.Reset(this);
    MarkChanged();
}

void CanvasGroup::OnDisable() {
    // The slot is emptied only if this group still holds it, so another group that took it over
    // stays registered.
    if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->m_Group.Get() == this)
        rect->m_Group.Reset();
    MarkChanged();
}

GroupState GroupState::Inside(const CanvasGroup& group) const {
    // An ignoring group starts afresh: at alpha 0.5 inside 0.5 it gives 0.5, where a plain one
    // gives 0.25.
    if (group.IgnoreParentGroups()) return {group.Alpha(), group.Interactable(), group.BlocksRaycasts()};
    return {alpha * group.Alpha(), interactable && group.Interactable(),
            blocksRaycasts && group.BlocksRaycasts()};
}

}  // namespace eng
