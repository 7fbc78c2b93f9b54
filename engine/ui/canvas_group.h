#pragma once
// Alpha, interaction and touch blocking for a whole subtree of the UI. Nested
// groups multiply their alphas and each can only switch interaction and
// blocking off, unless it ignores the groups above it. A disabled group has
// no effect.
//   alpha           multiplies the drawn alpha of everything below
//   interactable    false: buttons and sliders below ignore presses
//   blocksRaycasts  false: everything below lets touches through
#include "engine/core/component.h"

namespace eng {

class CanvasGroup : public Component {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { m_IgnoreParentGroups = on; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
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
