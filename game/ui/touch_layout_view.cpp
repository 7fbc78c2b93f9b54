/*
 * Loads the layout on Awake, then checks each frame whether the layout's generation, the canvas
 * size or the density factor differs from what was last applied, and calls Apply if so. Apply
 * starts from the defaults recorded in the targets, never from the current rectangles, so repeated
 * calls do not add up. Update also sets the alpha of the touch group.
 */
#include "game/ui/touch_layout_view.h"

#include <algorithm>

#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "game/player/stick_joy.h"

namespace Tarnwick {

constexpr int kStick = TouchLayout::kStick;
constexpr int kLookPad = TouchLayout::kLookPad;

void TouchLayoutView::Awake() {
    m_Layout.Load();
}

float TouchLayoutView::DpiScale() const {
    const float dpi = eng::Screen::Dpi();
    const eng::Canvas* c = canvas.Get();
    if (dpi <= 0.0f || !c || c->ScaleFactor() <= 0.0f) return 1.0f;
    // Dividing by the canvas scale keeps the size in inches steady, since that scale already
    // enlarges the controls. With a canvas scale of 1, 480 dpi gives 1.2, while 200 dpi gives 0.5
    // and is raised to 0.6.
    return std::clamp(dpi / (kPhoneDpi * c->ScaleFactor()), kMinDpiScale, kMaxDpiScale);
}

eng::RectTransform* TouchLayoutView::RectOf(int index) const {
    if (index < 0 || index >= TouchLayout::kCount) return nullptr;
    return targets[static_cast<size_t>(index)].pieces[0].rect.Get();
}

int TouchLayoutView::HitTest(glm::vec2 screenPoint) const {
    // The buttons first (they sit on top), then the stick, the look pad last (it is large).
    for (int i = 2; i < TouchLayout::kCount; ++i)
        if (const eng::RectTransform* r = RectOf(i); r && r->ContainsScreenPoint(screenPoint)) return i;
    for (int i : {kStick, kLookPad})
        if (const eng::RectTransform* r = RectOf(i); r && r->ContainsScreenPoint(screenPoint)) return i;
    return -1;
}

void TouchLayoutView::ApplyTarget(const Target& target, const ControlPlacement& placement, float dpiScale,
                                  glm::vec2 parentSize) const {
    for (const Piece& piece : target.pieces) {
        eng::RectTransform* rect = piece.rect.Get();
        if (!rect) continue;
        if (target.stretched) {
            // The region grows about its centre: its share of the parent times the scale.
            const glm::vec2 span = parentSize * (rect->AnchorMax() - rect->AnchorMin());
            // The size delta is what is added to the anchors' span, so scale 1 gives zero. A pad
            // across 0.58 of a 1920 wide parent spans 1113.6; at scale 1.2 it gains 222.7, half on
            // each side if its pivot is central.
            rect->SetSizeDelta(span * (placement.scale - 1.0f));
            rect->SetAnchoredPosition(piece.position + placement.offset);
            continue;
        }
        const float scale = placement.scale * dpiScale;
        rect->SetSizeDelta(piece.size * scale);
        rect->SetAnchoredPosition(piece.position + placement.offset);
        if (eng::RectTransform* icon = piece.icon.Get()) icon->SetSizeDelta(piece.iconSize * scale);
    }
}

void TouchLayoutView::Apply() {
    const float dpiScale = DpiScale();
    const eng::RectTransform* parent = padParent.Get();
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    for (int i = 0; i < TouchLayout::kCount; ++i)
        ApplyTarget(targets[static_cast<size_t>(i)], m_Layout.At(i), dpiScale, parentSize);
    if (stick) {
        // The knob rests at the stick's new centre and travels in proportion.
        const Piece& knob = targets[kStick].pieces[1];
        stick->m_StartPos = glm::vec3(knob.position + m_Layout.At(kStick).offset, 0.0f);
        // A recorded range of 75 at scale 1.2 and density factor 1 becomes 90, matching the larger
        // ring.
        stick->m_MovementRange = stickRange * m_Layout.At(kStick).scale * dpiScale;
    }
    // What Update compares against; without these three it would apply the layout every frame.
    m_AppliedGeneration = m_Layout.Generation();
    m_AppliedDpi = dpiScale;
    m_AppliedCanvas = canvas.Get() ? canvas->Size() : glm::vec2(0.0f);
}

void TouchLayoutView::Update() {
    const glm::vec2 canvasSize = canvas.Get() ? canvas->Size() : glm::vec2(0.0f);
    if (m_AppliedGeneration != m_Layout.Generation() || canvasSize != m_AppliedCanvas ||
        DpiScale() != m_AppliedDpi)
        Apply();
    const eng::InputSystem* input = eng::InputSystem::Current();
    // With no input system, touch is assumed and the controls stay visible.
    const bool touch = !input || input->Scheme() == eng::InputScheme::Touch;
    m_TouchShown = editing || touch;
    if (eng::CanvasGroup* group = touchGroup.Get()) group->SetAlpha(m_TouchShown ? 1.0f : 0.0f);
}

}  // namespace Tarnwick
