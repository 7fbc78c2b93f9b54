/*
 * Keeps a rectangle's anchored position and its Transform's local position in agreement, and
 * answers where the rectangle lies in canvas and screen space. Setters that affect the pivot's
 * place absorb outside moves, take a snapshot, change the fields, write the Transform, then mark
 * the canvas if the snapshot differs. Space queries go through Frame, which climbs to the top
 * rectangle and syncs each one below it on the way back down. The position fields and caches are
 * mutable because const queries refresh them too.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat2x2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace eng {

namespace {

glm::vec2 Apply(const glm::mat4& m, const glm::vec2& p) {
    return glm::vec2(m * glm::vec4(p, 0.0f, 1.0f));
}

}  // namespace

bool CanvasToLocal(const glm::mat4& toCanvas, const glm::vec2& canvasPoint, glm::vec2& local) {
    // Only the x and y parts of the first two columns matter for flat rectangles; column 3 is the
    // translation. With scale 2 and translation (100, 50), canvas point (120, 60) gives (10, 5).
    // On failure local is left untouched.
    const glm::mat2 plane{glm::vec2(toCanvas[0]), glm::vec2(toCanvas[1])};
    const float det = glm::determinant(plane);
    if (std::abs(det) < 1e-10f) return false;
    local = glm::inverse(plane) * (canvasPoint - glm::vec2(toCanvas[3]));
    return true;
}

RectTransform& RequireRect(Component& component) {
    if (RectTransform* rect = component.GetComponent<RectTransform>()) return *rect;
    return *component.GetGameObject().AddComponent<RectTransform>();
}

// Placement ----------------------------------------------------------------

glm::vec2 RectTransform::AnchoredPosition() const {
    AbsorbOutsideMove();
    return m_Anchored;
}

void RectTransform::SetAnchorMin(const glm::vec2& anchor) {
    AbsorbOutsideMove();
    // Taken after absorbing, which may itself alter m_Anchored, so the comparison sees only what
    // this setter changed.
    const Placement before = CurrentPlacement();
    m_AnchorMin = anchor;
    SyncNow();
    MarkIfChanged(before);
}

void RectTransform::SetAnchorMax(const glm::vec2& anchor) {
    AbsorbOutsideMove();
    const Placement before = CurrentPlacement();
    m_AnchorMax = anchor;
    SyncNow();
    MarkIfChanged(before);
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    AbsorbOutsideMove();
    const Placement before = CurrentPlacement();
    m_AnchorMin = min;
    m_AnchorMax = max;
    SyncNow();
    MarkIfChanged(before);
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
    AbsorbOutsideMove();
    const Placement before = CurrentPlacement();
    m_Pivot = pivot;
    SyncNow();
    MarkIfChanged(before);
}

void RectTransform::SetSizeDelta(const glm::vec2& sizeDelta) {
    // No sync is needed: the pivot's place depends on the anchors, the pivot and the parent, not
    // on this size. Children anchored to it are synced when their own Frame is next asked for.
    if (sizeDelta == m_SizeDelta) return;
    m_SizeDelta = sizeDelta;
    MarkChanged();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    // Must come before the assignment. SyncNow absorbs as well, so a pending outside move of 10
    // would otherwise be added to a new x of 50 and give 60.
    AbsorbOutsideMove();
    const Placement before = CurrentPlacement();
    m_Anchored = position;
    SyncNow();
    MarkIfChanged(before);
}

void RectTransform::SetAnchoredPositionX(float x) {
    SetAnchoredPosition({x, AnchoredPosition().y});
}

void RectTransform::SetAnchoredPositionY(float y) {
    SetAnchoredPosition({AnchoredPosition().x, y});
}

void RectTransform::Place(const glm::vec2& anchor, const glm::vec2& pivot, const glm::vec2& position,
                          const glm::vec2& size) {
    AbsorbOutsideMove();
    const Placement before = CurrentPlacement();
    // With both anchors at one point their span is zero, so the size delta is the size itself.
    m_AnchorMin = m_AnchorMax = anchor;
    m_Pivot = pivot;
    m_SizeDelta = size;
    m_Anchored = position;
    SyncNow();
    MarkIfChanged(before);
}

void RectTransform::Stretch(const glm::vec2& marginMin, const glm::vec2& marginMax) {
    AbsorbOutsideMove();
    const Placement before = CurrentPlacement();
    m_AnchorMin = glm::vec2(0.0f);
    m_AnchorMax = glm::vec2(1.0f);
    // The anchors span the whole parent, so the margins come off its size. In a parent 400 wide
    // with margins 10 and 30 and pivot 0.5, the width is 360 and the anchored x is 5 - 15 = -10,
    // which puts the rectangle at 10..370.
    m_SizeDelta = -(marginMin + marginMax);
    // The pivot lands between the margins.
    m_Anchored = marginMin * (glm::vec2(1.0f) - m_Pivot) - marginMax * m_Pivot;
    SyncNow();
    MarkIfChanged(before);
}

glm::vec2 RectTransform::AnchorReference(const glm::vec2& parentSize, const glm::vec2& parentPivot) const {
    // Measured from the parent's pivot, the origin of the child's local position. For a parent 400
    // wide with pivot 0.5, anchors 0 and 1 and an own pivot of 0.25, the reference is -200 + 100 =
    // -100.
    const glm::vec2 parentMin = -parentPivot * parentSize;
    return parentMin + parentSize * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

void RectTransform::AbsorbOutsideMove() const {
    // Before the first sync m_Written holds no layout position, so there is nothing to measure a
    // move against.
    if (!m_Bound) return;
    const Transform& t = GetTransform();
    if (t.Parent() != m_SyncedParent) return;  // reparented: the anchored position is kept
    const glm::vec2 xy(t.LocalPosition());
    if (xy != m_Written) {
        m_Anchored += xy - m_Written;
        m_Written = xy;
    }
}

void RectTransform::SyncToParent(const glm::vec2& parentSize, const glm::vec2& parentPivot) const {
    AbsorbOutsideMove();
    Transform& t = GetTransform();
    const glm::vec2 want = AnchorReference(parentSize, parentPivot) + m_Anchored;
    const glm::vec3 local = t.LocalPosition();
    // An equal position isn't written again, so querying a settled rectangle leaves its Transform
    // alone. The layout owns x and y only; z is kept.
    if (local.x != want.x || local.y != want.y) t.SetLocalPosition({want, local.z});
    // The next AbsorbOutsideMove measures from this position, and uses the parent stored below to
    // tell a move from a reparenting.
    m_Written = want;
    m_SyncedParent = t.Parent();
    m_Bound = true;
}

void RectTransform::SyncNow() const {
    if (const RectTransform* parent = ParentRect()) {
        SyncToParent(parent->Size(), parent->Pivot());
    } else if (!m_Canvas.Get()) {
        // A zero-sized parent makes the anchor reference zero, so the local position equals the
        // anchored one. A canvas's own top rectangle is left out, since Frame places it from the
        // canvas size.
        SyncToParent(glm::vec2(0.0f), glm::vec2(0.0f));
    }
}

glm::mat4 RectTransform::LocalMatrix() const {
    const Transform& t = GetTransform();
    return glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
           glm::scale(glm::mat4(1.0f), t.LocalScale());
}

// Change marks ----------------------------------------------------------------

void RectTransform::MarkChanged() const {
    Canvas* root = RootCanvas();
    Canvas* before = m_MarkedRoot.Get();
    if (before == root) {
        // The canvas already knows this rectangle, so it is told which one changed rather than
        // that everything did.
        if (root) root->MarkChanged(*this);
        return;
    }
    // New in a canvas or moved to another: both change as a whole.
    if (root) root->MarkChanged();
    if (before) before->MarkChanged();
    m_MarkedRoot.Reset(root);
}

void RectTransform::MarkIfChanged(const Placement& before) const {
    // A Transform move alone wouldn't reveal every change: going from anchors 0.5..0.5 to 0..1
    // with pivot 0.5 resizes the rectangle but leaves its pivot in place.
    if (!(CurrentPlacement() == before)) MarkChanged();
}

void RectTransform::Awake() {
    GetTransform().AddListener(*this);
    m_Listening = true;
}

void RectTransform::OnEnable() {
    MarkChanged();
}

void RectTransform::OnDisable() {
    MarkChanged();
}

void RectTransform::OnDestroy() {
    if (m_Listening) GetTransform().RemoveListener(*this);
    m_Listening = false;
}

void RectTransform::OnTransformChanged(Transform& /*transform*/) {
    MarkChanged();
}

void RectTransform::OnSiblingOrderChanged(Transform& /*transform*/) {
    // The parent draws its children in a new order.
    if (const RectTransform* parent = ParentRect())
        parent->MarkChanged();
    else
        MarkChanged();
}

// Frames ---------------------------------------------------------------------

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    if (!parent) return nullptr;
    // A parent found without a RectTransform is looked up again each time, so one added later is
    // noticed. Only the direct parent counts: a plain object in between ends the chain.
    if (parent == m_ParentTransform && m_ParentRect.Alive()) return m_ParentRect.Get();
    m_ParentTransform = parent;
    RectTransform* rect = parent->GetGameObject().GetComponent<RectTransform>();
    m_ParentRect.Reset(rect);
    return rect;
}

bool RectTransform::IsCanvasRoot() const {
    return m_Canvas.Alive() && !ParentRect();
}

Canvas* RectTransform::RootCanvas() const {
    const RectTransform* top = this;
    while (const RectTransform* parent = top->ParentRect()) top = parent;
    // Only the topmost rectangle's canvas counts; one on a rectangle further down is passed over.
    Canvas* canvas = top->m_Canvas.Get();
    return canvas && !canvas->IsDestroyed() ? canvas : nullptr;
}

glm::vec2 RectTransform::Size() const {
    // Parent sizes are resolved first, up the chain. In a parent 400 wide, anchors 0.25 and 0.75
    // with a size delta of -20 give 200 - 20 = 180.
    if (const RectTransform* parent = ParentRect()) return SizeIn(parent->Size());
    if (const Canvas* canvas = m_Canvas.Get()) return canvas->Size();
    return m_SizeDelta;
}

UIRect RectTransform::LocalRect() const {
    const glm::vec2 size = Size();
    return {-m_Pivot * size, (glm::vec2(1.0f) - m_Pivot) * size};
}

RectFrame RectTransform::Frame() const {
    RectFrame frame;
    frame.pivot = m_Pivot;
    const RectTransform* parent = ParentRect();
    if (!parent) {
        if (const Canvas* canvas = m_Canvas.Get()) {
            frame.size = canvas->Size();
            // Shifts the pivot so that the bottom-left corner lands on the canvas origin: at 800
            // by 600 with pivot 0.5, local (-400, -300) maps to (0, 0).
            frame.toCanvas = glm::translate(glm::mat4(1.0f), glm::vec3(m_Pivot * frame.size, 0.0f));
            return frame;
        }
        SyncToParent(glm::vec2(0.0f), glm::vec2(0.0f));
        frame.size = m_SizeDelta;
        frame.toCanvas = LocalMatrix();
        return frame;
    }
    const RectFrame outer = parent->Frame();
    // Has to run before LocalMatrix, which reads the local position this writes.
    SyncToParent(outer.size, outer.pivot);
    frame.size = SizeIn(outer.size);
    frame.toCanvas = outer.toCanvas * LocalMatrix();
    return frame;
}

const std::vector<RectTransform::Child>& RectTransform::ChildRects() const {
    const std::vector<Transform*>& kids = GetTransform().Children();
    // Pointers are compared in order, so a reordering rebuilds the list too. Children without a
    // RectTransform keep an entry with an empty rect, which callers must check for.
    bool same = kids.size() == m_Children.size();
    for (size_t i = 0; same && i < kids.size(); ++i) same = m_Children[i].transform == kids[i];
    if (!same) {
        m_Children.resize(kids.size());
        for (size_t i = 0; i < kids.size(); ++i) {
            m_Children[i].transform = kids[i];
            m_Children[i].rect.Reset(kids[i]->GetGameObject().GetComponent<RectTransform>());
        }
        return m_Children;
    }
    // A rect added to or removed from a child since the last look.
    for (Child& child : m_Children)
        if (!child.rect.Alive())
            child.rect.Reset(child.transform->GetGameObject().GetComponent<RectTransform>());
    return m_Children;
}

// Canvas and screen space ------------------------------------------------------

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const {
    const RectFrame f = Frame();
    const UIRect r = f.LocalRect();
    return {Apply(f.toCanvas, r.min), Apply(f.toCanvas, {r.min.x, r.max.y}), Apply(f.toCanvas, r.max),
            Apply(f.toCanvas, {r.max.x, r.min.y})};
}

UIRect RectTransform::CanvasBounds() const {
    const std::array<glm::vec2, 4> c = CanvasCorners();
    // Starts from a real corner, as starting from zero would pull the canvas origin into the
    // bounds. For a turned rectangle the result is the upright box around it.
    UIRect bounds{c[0], c[0]};
    for (const glm::vec2& p : c) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
}

glm::vec2 RectTransform::CanvasPosition() const {
    return Apply(Frame().toCanvas, glm::vec2(0.0f));
}

glm::vec2 RectTransform::CanvasCenter() const {
    const RectFrame f = Frame();
    return Apply(f.toCanvas, f.LocalRect().Center());
}

void RectTransform::SetCanvasPosition(const glm::vec2& canvasPoint) {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        // A canvas's top rectangle ignores the call, since its place follows from the canvas.
        if (!m_Canvas.Get()) SetAnchoredPosition(canvasPoint);
        return;
    }
    const RectFrame outer = parent->Frame();
    glm::vec2 local;
    if (!CanvasToLocal(outer.toCanvas, canvasPoint, local)) return;
    // The parent's Frame doesn't sync this rectangle, so a move may still be pending; left until
    // SyncToParent, it would be added to the new position.
    AbsorbOutsideMove();
    const Placement before = CurrentPlacement();
    m_Anchored = local - AnchorReference(outer.size, outer.pivot);
    SyncToParent(outer.size, outer.pivot);
    MarkIfChanged(before);
}

UIRect RectTransform::ScreenBounds() const {
    const Canvas* canvas = RootCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const UIRect bounds = CanvasBounds();
    return {bounds.min * scale, bounds.max * scale};
}

glm::vec2 RectTransform::ScreenCenter() const {
    const Canvas* canvas = RootCanvas();
    return CanvasCenter() * (canvas ? canvas->ScaleFactor() : 1.0f);
}

bool RectTransform::ScreenToLocal(const glm::vec2& screenPoint, glm::vec2& local) const {
    const Canvas* canvas = RootCanvas();
    if (!canvas) return false;
    return CanvasToLocal(Frame().toCanvas, screenPoint / canvas->ScaleFactor(), local);
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screenPoint) const {
    const Canvas* canvas = RootCanvas();
    if (!canvas) return false;
    // Testing in local space respects rotation and scale, where ScreenBounds would also take in
    // the empty corners around a turned rectangle.
    const RectFrame f = Frame();
    glm::vec2 local;
    return CanvasToLocal(f.toCanvas, screenPoint / canvas->ScaleFactor(), local) &&
           f.LocalRect().Contains(local);
}

}  // namespace eng
