/*
 * Fills a new TouchLayoutView with the controls' rectangles and their present positions and sizes.
 * The view later computes each placement from these values, so this must run while the controls
 * still stand at their defaults. A control that is missing leaves an empty piece, which the view
 * skips. hud.gui and hud.screen must be set.
 */
#include "game/ui/touch_layout_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/player/stick_joy.h"
#include "game/player/touch_stick.h"
#include "game/ui/gui_controller.h"
#include "game/ui/hud_builder.h"
#include "game/ui/screen_gameplay.h"
#include "game/ui/touch_controls_builder.h"
#include "game/ui/touch_layout_view.h"

namespace Tarnwick {

namespace {

eng::RectTransform* RectOf(eng::Component* c) {
    return c ? c->GetGameObject().GetComponent<eng::RectTransform>() : nullptr;
}

TouchLayoutView::Piece PieceOf(eng::RectTransform* rect, bool withIcon) {
    TouchLayoutView::Piece piece;
    if (!rect) return piece;
    piece.rect = rect;
    piece.position = rect->AnchoredPosition();
    piece.size = rect->Size();
    eng::Transform& t = rect->GetTransform();
    // Only the first child counts as the icon, and only if it has a rectangle.
    if (withIcon && t.ChildCount() > 0)
        if (eng::RectTransform* icon = t.GetChild(0)->GetGameObject().GetComponent<eng::RectTransform>()) {
            piece.icon = icon;
            piece.iconSize = icon->Size();
        }
    return piece;
}

// Both buttons share one placement, so moving or resizing the control changes the two together.
TouchLayoutView::Target Buttons(eng::Button* first, eng::Button* second = nullptr) {
    TouchLayoutView::Target target;
    target.pieces[0] = PieceOf(RectOf(first), true);
    if (second) target.pieces[1] = PieceOf(RectOf(second), true);
    return target;
}

}  // namespace

TouchLayoutView& BuildTouchLayoutView(const HudRefs& hud, const TouchControls& touch, eng::Canvas& canvas) {
    TouchLayoutView* view = hud.gui->GetGameObject().AddComponent<TouchLayoutView>();
    view->canvas = &canvas;
    ScreenGameplay& s = *hud.screen;
    // In the order of TouchLayout::kNames.
    TouchLayoutView::Target stick;
    stick.pieces[0] = PieceOf(touch.stickBase, false);
    stick.pieces[1] = PieceOf(RectOf(touch.stick), false);
    view->targets[0] = stick;
    TouchLayoutView::Target pad;
    pad.pieces[0] = PieceOf(RectOf(touch.lookPad), false);
    // The pad's size comes from its anchors and parent, so the view works it out again instead of
    // using the recorded size.
    pad.stretched = true;
    view->targets[1] = pad;
    view->targets[2] = Buttons(s.btnAttack.Get(), s.btnBuild.Get());
    view->targets[3] = Buttons(hud.jump);
    view->targets[4] = Buttons(s.btnHook.Get(), s.btnRotate.Get());
    view->targets[5] = Buttons(s.btnTake.Get());
    view->targets[6] = Buttons(s.btnInteract.Get());
    view->targets[7] = Buttons(s.btnAim.Get());
    view->targets[8] = Buttons(s.btnReload.Get());
    view->stick = touch.stick;
    // Recorded now because the view overwrites m_MovementRange on each Apply. The stick built with
    // a 300 base and a 150 knob has a range of 75.
    if (touch.stick) view->stickRange = touch.stick->m_MovementRange;
    if (hud.touchControls) {
        eng::GameObject& holder = hud.touchControls->GetGameObject();
        view->padParent = holder.GetComponent<eng::RectTransform>();
        // One group on the holder lets the view fade the stick and the pad with a single alpha.
        view->touchGroup = holder.AddComponent<eng::CanvasGroup>();
    }
    return *view;
}

}  // namespace Tarnwick
