/*
 * Ties a drawable to its rectangle and works out its tint. While enabled it occupies the
 * rectangle's m_Graphic slot, and colour changes are passed on as change marks.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/selectable.h"

namespace eng {

RectTransform& Graphic::Rect() const {
    // Looked up again whenever the cached reference is no longer alive, so Rect() also works
    // before Awake.
    if (!m_Rect.Alive()) m_Rect.Reset(&RequireRect(const_cast<Graphic&>(*this)));
    return *m_Rect.Get();
}

void Graphic::MarkChanged() const {
    if (const RectTransform* rect = m_Rect.Get()) rect->MarkChanged();
}

void Graphic::SetColor(const glm::vec4& color) {
    if (color == m_Color) return;
    m_Color = color;
    MarkChanged();
}

void Graphic::SetAlpha(float alpha) {
    if (alpha == m_Color.a) return;
    m_Color.a = alpha;
    MarkChanged();
}

void Graphic::Awake() {
    Rect();
}

void Graphic::OnEnable() {
    Rect().m_Graphic.Reset(this);
    MarkChanged();
}

void Graphic::OnDisable() {
    if (RectTransform* rect = m_Rect.Get(); rect && rect->m_Graphic.Get() == this) rect->m_Graphic.Reset();
    MarkChanged();
}

glm::vec4 Graphic::DrawTint(const GroupState& groups) const {
    glm::vec4 tint(1.0f);
    // A disabled or destroyed selectable leaves the tint white, so only the groups' alpha applies.
    if (const Selectable* source = m_TintSource.Get(); source && source->IsActiveAndEnabled())
        tint = source->TintFor(groups.interactable);
    tint.a *= groups.alpha;
    return tint;
}

}  // namespace eng
