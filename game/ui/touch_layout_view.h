#pragma once
// Puts the on-screen controls where the player's touch layout says, sized by
// the layout and by the screen's pixels per inch: on a phone's dense screen
// and a tablet's coarse one a control keeps about the same size under the
// thumb. Also shows the stick and the look pad only while touch is the way
// the player plays (they stay touchable while hidden, so the first touch
// still lands on them), and always while the layout is edited. The settings'
// switch that turns them off deactivates their object; this leaves it be.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/touch_layout.h"

class StickJoy;

namespace Tarnwick {

class TouchLayoutView : public eng::Component {
public:
    // A rectangle the layout places, with the child it scales along (a button's icon).
    struct Piece {
        eng::Ref<eng::RectTransform> rect;
        eng::Ref<eng::RectTransform> icon;
        glm::vec2 position{0.0f};  // the default anchored position
        glm::vec2 size{0.0f};
        glm::vec2 iconSize{0.0f};
    };
    // Up to two pieces per control: build mode's buttons take the places of attack and hook.
    struct Target {
        std::array<Piece, 2> pieces;
        bool stretched = false;  // the look pad: a stretched region, not scaled by the dpi
    };

    // A screen this dense (pixels per inch) sees the reference layout at its own size.
    static constexpr float kPhoneDpi = 400.0f;
    static constexpr float kMinDpiScale = 0.6f;
    static constexpr float kMaxDpiScale = 1.5f;

    std::array<Target, TouchLayout::kCount> targets;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasGroup> touchGroup;  // the stick and the look pad
    StickJoy* stick = nullptr;
    float stickRange = 0.0f;  // the knob's travel at scale 1
    bool editing = false;     // the layout editor is open
    eng::Ref<eng::RectTransform> padParent;  // the look pad's region is a share of it

    TouchLayout& Layout() { return m_Layout; }
    const TouchLayout& Layout() const { return m_Layout; }
    void SaveLayout() const { m_Layout.Save(); }
    void ResetLayout() { m_Layout.Reset(); }

    // The factor from the screen's density; 1 when it is unknown.
    float DpiScale() const;
    // The control under a screen point (pixels), buttons before the stick before the look pad; -1 for none.
    int HitTest(glm::vec2 screenPoint) const;
    // The control's rectangle (its first piece), or null.
    eng::RectTransform* RectOf(int index) const;
    bool TouchShown() const { return m_TouchShown; }

    // Places every control now.
    void Apply();

    void Awake() override;
    void Update() override;

private:
    void ApplyTarget(const Target& target, const ControlPlacement& placement, float dpiScale,
                     glm::vec2 parentSize) const;

    TouchLayout m_Layout;
    uint32_t m_AppliedGeneration = 0;
    glm::vec2 m_AppliedCanvas{0.0f};
    float m_AppliedDpi = -1.0f;
    bool m_TouchShown = true;
};

}  // namespace Tarnwick
