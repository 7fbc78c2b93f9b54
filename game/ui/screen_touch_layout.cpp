/*
 * Lets the player pick, drag and resize the touch controls while time is stopped. The layout
 * itself lives in the view: this screen turns pointer events and button presses into changes
 * there, and Update then lays the frames over wherever the controls ended up. The selected control
 * stays selected after a drag ends, so the size buttons have a target, while the dragged one is -1
 * whenever no drag is running. Without a view the editing calls do nothing.
 */
#include "game/ui/screen_touch_layout.h"

#include <cmath>
#include <cstdio>

#include "engine/core/time.h"
#include "game/ui/screen_framework/listen_click.h"
#include "game/ui/touch_layout_view.h"

namespace Tarnwick {

namespace {

constexpr glm::vec4 kEdgeColour{0.04f, 0.07f, 0.12f, 0.85f};
constexpr glm::vec4 kTint{1.0f, 1.0f, 1.0f, 0.14f};
// The pad covers half the screen, mostly bright sky: a shade reads there where a light tint washes out.
constexpr glm::vec4 kPadTint{0.0f, 0.05f, 0.12f, 0.3f};
constexpr glm::vec4 kEdgeSelected{1.0f, 0.78f, 0.15f, 1.0f};
constexpr glm::vec4 kTintSelected{1.0f, 0.8f, 0.2f, 0.25f};

// Hidden in play: inactive, or shrunk to nothing until there is something to take.
bool HiddenInPlay(const eng::RectTransform& control) {
    // A control scaled to 0 counts as hidden and one at its full scale of 1 does not; the limit
    // lies halfway between.
    return !control.GetGameObject().ActiveInHierarchy() || control.GetTransform().LocalScale().x < 0.5f;
}
// Indexed by control number, so the order must match TouchLayout's and a new control needs a name
// here.
constexpr std::array<const char*, TouchLayout::kCount> kShownNames{"Stick", "Look pad", "Attack",  "Jump",
                                                                   "Hook",  "Take",     "Interact"};

}  // namespace

// At scene load, not on the first opening (binding allocates).
void ScreenTouchLayout::Awake() {
    ListenClick(btnSmaller, *this, &ScreenTouchLayout::Smaller);
    ListenClick(btnBigger, *this, &ScreenTouchLayout::Bigger);
    ListenClick(btnReset, *this, &ScreenTouchLayout::ResetLayout);
    ListenClick(btnDone, *this, &ScreenTouchLayout::Done);
}

void ScreenTouchLayout::OnShow() {
    eng::Time::SetTimeScale(0.0f);
    if (view) view->editing = true;
    ShowSelected();
}

void ScreenTouchLayout::OnHide() {
    // Drops a drag still under way, so it cannot go on moving a control when the screen opens
    // again.
    m_Dragging = -1;
    if (view) view->editing = false;
}

void ScreenTouchLayout::Select(int index) {
    // Keeps m_Selected a valid index, which the name table and the layout are read with unchecked.
    if (index < 0 || index >= TouchLayout::kCount) return;
    m_Selected = index;
    ShowSelected();
}

void ScreenTouchLayout::Smaller() {
    Resize(-1);
}

void ScreenTouchLayout::Bigger() {
    Resize(1);
}

void ScreenTouchLayout::Resize(int steps) {
    if (!view) return;
    view->Layout().Resize(m_Selected, steps);
    // Each size step is saved at once, whereas a drag is saved when the pointer lifts.
    view->SaveLayout();
    ShowSelected();
}

void ScreenTouchLayout::ResetLayout() {
    if (!view) return;
    view->ResetLayout();
    ShowSelected();
}

void ScreenTouchLayout::Done() {
    if (view) view->SaveLayout();
    if (done) done();
}

void ScreenTouchLayout::ShowSelected() {
    eng::Text* label = txtSelected.Get();
    if (!label || !view) return;
    char text[64];
    // Control 2 at scale 1.25 reads "Attack  125%". The percentage is rounded, since a plain cast
    // would cut 99.99 down to 99.
    std::snprintf(text, sizeof text, "%s  %d%%", kShownNames[static_cast<size_t>(m_Selected)],
                  static_cast<int>(std::lround(view->Layout().At(m_Selected).scale * 100.0f)));
    label->SetText(text);
}

void ScreenTouchLayout::Update() {
    if (!view || !IsShowed()) return;
    // The frames follow the controls, whatever moved them.
    for (int i = 0; i < TouchLayout::kCount; ++i) {
        eng::RectTransform* frame = frames[static_cast<size_t>(i)].Get();
        const eng::RectTransform* control = view->RectOf(i);
        if (!frame || !control) continue;
        const size_t at = static_cast<size_t>(i);
        // Twice the edge, because the frame shares the control's centre and must stand out by
        // kEdge on both sides.
        const glm::vec2 edge(2.0f * kEdge);
        frame->SetSizeDelta(control->Size() + edge);
        frame->SetCanvasPosition(control->CanvasCenter());
        const bool selected = i == m_Selected;
        for (const eng::Ref<eng::Image>& side : edges[at])
            if (eng::Image* image = side.Get()) image->SetColor(selected ? kEdgeSelected : kEdgeColour);
        if (eng::Image* tint = tints[at].Get())
            tint->SetColor(selected ? kTintSelected : i == TouchLayout::kLookPad ? kPadTint : kTint);
        if (eng::GameObject* stand = placeholders[at].Get()) {
            const bool wanted = HiddenInPlay(*control);
            if (stand->ActiveSelf() != wanted) stand->SetActive(wanted);
        }
    }
}

bool ScreenTouchLayout::PlaceholderShown(int index) const {
    if (index < 0 || index >= TouchLayout::kCount) return false;
    const eng::GameObject* stand = placeholders[static_cast<size_t>(index)].Get();
    return stand && stand->ActiveInHierarchy();
}

void ScreenTouchLayout::OnPointerDown(const eng::PointerEventData& event) {
    if (!view) return;
    m_Dragging = view->HitTest(event.position);
    // A touch on empty space starts no drag and keeps the earlier selection.
    if (m_Dragging >= 0) Select(m_Dragging);
}

void ScreenTouchLayout::OnDrag(const eng::PointerEventData& event) {
    if (!view || m_Dragging < 0) return;
    // The pointer's movement is divided by the canvas scale so the control keeps up with the
    // finger: at scale 2 a movement of 30 shifts it by 15. A missing canvas or a scale of 0 counts
    // as 1, which avoids dividing by zero.
    const float scale = view->canvas.Get() ? view->canvas->ScaleFactor() : 1.0f;
    view->Layout().Move(m_Dragging, event.delta / (scale > 0.0f ? scale : 1.0f));
}

void ScreenTouchLayout::OnPointerUp(const eng::PointerEventData&) {
    if (view && m_Dragging >= 0) view->SaveLayout();
    m_Dragging = -1;
}

}  // namespace Tarnwick
