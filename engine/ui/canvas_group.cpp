#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

void CanvasGroup::SetAlpha(float alpha) {
    m_Alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::Awake() {
    RequireRect(*this);
}

void CanvasGroup::OnEnable() {
    RequireRect(*this).m_Group.Reset(this);
}

void CanvasGroup::OnDisable() {
    if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->m_Group.Get() == this)
        rect->m_Group.Reset();
}

GroupState GroupState::Inside(const CanvasGroup& group) const {
    if (group.IgnoreParentGroups()) return {group.Alpha(), group.Interactable(), group.BlocksRaycasts()};
    return {alpha * group.Alpha(), interactable && group.Interactable(),
            blocksRaycasts && group.BlocksRaycasts()};
}

}  // namespace eng
