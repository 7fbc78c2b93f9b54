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
    float scale = 1.0f;              // screen pixels per canvas unit
    const UINode* parent = nullptr;  // null for the root canvas; valid during the visit
};

namespace detail {

// The node of `rect` inside `parent`; false when it is not shown.
inline bool ChildNode(const UINode& parent, RectTransform* rect, UINode& node) {
    if (!rect || rect->IsDestroyed() || !rect->GetGameObject().ActiveInHierarchy()) return false;
    if (const Canvas* nested = rect->GetCanvas(); nested && !nested->Enabled()) return false;
    node.rect = rect;
    node.scale = parent.scale;
    node.parent = &parent;
    rect->SyncToParent(parent.frame.size, parent.frame.pivot);
    node.frame.size = rect->SizeIn(parent.frame.size);
    node.frame.pivot = rect->Pivot();
    node.frame.toCanvas = parent.frame.toCanvas * rect->LocalMatrix();
    node.groups = parent.groups;
    if (const CanvasGroup* group = rect->GetGroup()) node.groups = node.groups.Inside(*group);
    return true;
}

template <class Visitor, class Leave>
void WalkNode(const UINode& node, Visitor& visit, Leave& leave) {
    visit(node);
    for (const RectTransform::Child& child : node.rect->ChildRects()) {
        UINode below;
        if (ChildNode(node, child.rect.Get(), below)) WalkNode(below, visit, leave);
    }
    leave(node);
}

struct NoLeave {
    void operator()(const UINode&) const {}
};

}  // namespace detail

// `visit(const UINode&)` for the root canvas's own object, then every object
// below; `leave(const UINode&)` once an object's whole subtree was visited.
template <class Visitor, class Leave = detail::NoLeave>
void WalkCanvas(Canvas& root, Visitor&& visit, Leave&& leave = {}) {
    if (!root.IsActiveAndEnabled()) return;
    UINode node;
    node.rect = &root.Rect();
    node.scale = root.ScaleFactor();
    node.frame = node.rect->Frame();
    if (const CanvasGroup* group = node.rect->GetGroup()) node.groups = node.groups.Inside(*group);
    detail::WalkNode(node, visit, leave);
}

// The same walk for one object's subtree, inside a parent of that node.
template <class Visitor, class Leave>
void WalkBelow(const UINode& parent, RectTransform& rect, Visitor&& visit, Leave&& leave) {
    UINode node;
    if (detail::ChildNode(parent, &rect, node)) detail::WalkNode(node, visit, leave);
}

// The groups' combined effect on one object, from the root down.
GroupState GroupStateOf(const RectTransform& rect);

// The object is active, under a root canvas, and no canvas on the way up is disabled.
bool IsShownByCanvases(const RectTransform& rect);

}  // namespace eng
