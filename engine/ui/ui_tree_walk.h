#pragma once
// Visits a canvas's UI objects in drawing order (parents before children,
// siblings in order), bringing each rectangle's layout up to date on the way.
// Inactive objects and subtrees of disabled nested canvases are skipped.
// Rendering, hit tests and the state dump share this walk.
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace eng {

struct UINode {
    RectTransform* rect = nullptr;
    RectFrame frame;
    GroupState groups;
    float scale = 1.0f;  // screen pixels per canvas unit
};

namespace detail {

template <class Visitor>
void WalkChildren(const UINode& parent, Visitor& visit) {
    for (const RectTransform::Child& child : parent.rect->ChildRects()) {
        RectTransform* rect = child.rect.Get();
        if (!rect || rect->IsDestroyed() || !rect->GetGameObject().ActiveInHierarchy()) continue;
        if (const Canvas* nested = rect->GetCanvas(); nested && !nested->Enabled()) continue;
        UINode node;
        node.rect = rect;
        node.scale = parent.scale;
        rect->SyncToParent(parent.frame.size, parent.frame.pivot);
        node.frame.size = rect->SizeIn(parent.frame.size);
        node.frame.pivot = rect->Pivot();
        node.frame.toCanvas = parent.frame.toCanvas * rect->LocalMatrix();
        node.groups = parent.groups;
        if (const CanvasGroup* group = rect->GetGroup()) node.groups = node.groups.Inside(*group);
        visit(node);
        WalkChildren(node, visit);
    }
}

}  // namespace detail

// `visit(const UINode&)` for the root canvas's own object, then every object below.
template <class Visitor>
void WalkCanvas(Canvas& root, Visitor&& visit) {
    if (!root.IsActiveAndEnabled()) return;
    UINode node;
    node.rect = &root.Rect();
    node.scale = root.ScaleFactor();
    node.frame = node.rect->Frame();
    if (const CanvasGroup* group = node.rect->GetGroup()) node.groups = node.groups.Inside(*group);
    visit(node);
    detail::WalkChildren(node, visit);
}

// The groups' combined effect on one object, from the root down.
GroupState GroupStateOf(const RectTransform& rect);

// The object is active, under a root canvas, and no canvas on the way up is disabled.
bool IsShownByCanvases(const RectTransform& rect);

}  // namespace eng
