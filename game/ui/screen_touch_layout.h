#pragma once
// The layout editor, opened from the settings screen: the game stays paused
// and the on-screen controls show with a frame each. Dragging a control moves
// it; the selected one (outlined in gold) grows and shrinks with the
// Bigger and Smaller buttons; Reset puts every control back. Each change is
// kept in the store at once, so leaving the app mid-edit loses nothing.
#include <array>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/delegate.h"
#include "game/ui/screen_framework/gui_screen.h"
#include "game/ui/touch_layout.h"

namespace Tarnwick {

class TouchLayoutView;

class ScreenTouchLayout : public GUIScreen,
                          public eng::PointerDownHandler,
                          public eng::PointerUpHandler,
                          public eng::DragHandler {
public:
    eng::Ref<eng::Button> btnSmaller, btnBigger, btnReset, btnDone;
    eng::Ref<eng::Text> txtSelected;
    static constexpr float kEdge = 8.0f;  // canvas units of a frame's dark edge

    std::array<eng::Ref<eng::RectTransform>, TouchLayout::kCount> frames;        // outlines over the controls
    std::array<eng::Ref<eng::Image>, TouchLayout::kCount> tints;                 // each frame's inside
    std::array<std::array<eng::Ref<eng::Image>, 4>, TouchLayout::kCount> edges;  // left, right, bottom, top
    // Drawn in a frame while its button is hidden in play (take and interact show only when needed).
    std::array<eng::Ref<eng::GameObject>, TouchLayout::kCount> placeholders;
    TouchLayoutView* view = nullptr;  // set by the scene's wiring
    Vornholt::Delegate<void()> done;  // back to the settings screen

    int Selected() const { return m_Selected; }
    bool PlaceholderShown(int index) const;
    void Select(int index);
    void Smaller();
    void Bigger();
    void ResetLayout();
    void Done();

    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void Update() override;

    void OnPointerDown(const eng::PointerEventData& event) override;
    void OnPointerUp(const eng::PointerEventData& event) override;
    void OnDrag(const eng::PointerEventData& event) override;
    bool DragStartsAtOnce() const override { return true; }

private:
    void Resize(int steps);
    void ShowSelected();

    int m_Selected = 0;
    int m_Dragging = -1;
};

}  // namespace Tarnwick
