#pragma once
// Alpha, interaction and touch blocking for a whole subtree of the UI. Nested
// groups multiply their alphas and each can only switch interaction and
// blocking off, unless it ignores the groups above it. A disabled group has
// no effect.
//   alpha           multiplies the drawn alpha of everything below
//   interactable    false: buttons and sliders below ignore presses
//   blocksRaycasts  false: everything below lets touches through
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {

class RectTransform;

class CanvasGroup : public Component {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool on);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MarkChanged();

    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
    Ref<RectTransform> m_Rect;
};

// The combined effect of the groups over a UI object.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The state inside `group`, nested in this one.
    GroupState Inside(const CanvasGroup& group) const;
};

}  // namespace eng
