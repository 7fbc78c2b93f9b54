/*
 * Both functions climb the parent links of one rectangle, so a single object can be asked about
 * without walking its whole canvas.
 */
#include "engine/ui/ui_tree_walk.h"

namespace eng {

GroupState GroupStateOf(const RectTransform& rect) {
    const RectTransform* parent = rect.ParentRect();
    // The recursion reaches the root first, so groups combine outermost to innermost, as in
    // WalkCanvas.
    GroupState state = parent ? GroupStateOf(*parent) : GroupState{};
    if (const CanvasGroup* group = rect.GetGroup()) state = state.Inside(*group);
    return state;
}

bool IsShownByCanvases(const RectTransform& rect) {
    if (rect.IsDestroyed() || !rect.GetGameObject().ActiveInHierarchy()) return false;
    const RectTransform* top = &rect;
    for (const RectTransform* r = &rect; r; r = r->ParentRect()) {
        if (const Canvas* canvas = r->GetCanvas(); canvas && !canvas->Enabled()) return false;
        top = r;
    }
    return top->IsCanvasRoot();
}

}  // namespace eng
