#pragma once
// The rectangle of a UI object inside its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle. The rectangle's size is
// the anchors' span of the parent plus sizeDelta; its pivot (a fraction of
// its own size) sits anchoredPosition away from the anchor reference point
// (the anchors' span blended by the pivot). The object's Transform carries
// the same placement as its local position (the pivot relative to the
// parent's pivot, in canvas units), so transform tweens and code that moves
// the local position move the rectangle too; anchoredPosition follows such
// moves. Local rotation and scale turn and scale the rectangle about its
// pivot. Sibling order is drawing order: later siblings draw on top.
//
// Canvas space: reference units with the origin at the bottom-left corner of
// the root canvas, y up. Screen space: pixels from the bottom-left corner of
// the screen. Queries bring the Transform up to date with the anchors first,
// so everything here works headless, between frames and inside them.
//
// Whatever changes what a canvas draws (a placement here, a move of the
// Transform or of an ancestor, a new parent or sibling order, a graphic's or
// group's look, objects shown or hidden) marks the root canvas changed, so
// the renderer rebuilds only canvases that changed.
#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace eng {

class Canvas;
class Graphic;

// Where a rectangle is, as the layout pass and hit tests see it.
struct RectFrame {
    glm::mat4 toCanvas{1.0f};  // rectangle space (origin at the pivot) to canvas space
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.5f};

    UIRect LocalRect() const { return {-pivot * size, (glm::vec2(1.0f) - pivot) * size}; }
};

// Where the renderer last put a rectangle's subtree in its canvas's triangles,
// and what it was drawn inside, so a change below it can be redrawn in place.
struct RectDrawRecord {
    uint64_t build = 0;  // the canvas build it belongs to (0: none)
    Ref<const RectTransform> parent;
    RectFrame parentFrame;
    GroupState parentGroups;
    float scale = 1.0f;
    uint32_t vertexBegin = 0, vertexEnd = 0;
    uint32_t indexBegin = 0, indexEnd = 0;
    int graphics = 0;  // drawn in the subtree
};

class RectTransform : public Component, public TransformListener {
public:
    const glm::vec2& AnchorMin() const { return m_AnchorMin; }
    const glm::vec2& AnchorMax() const { return m_AnchorMax; }
    const glm::vec2& Pivot() const { return m_Pivot; }
    const glm::vec2& SizeDelta() const { return m_SizeDelta; }
    glm::vec2 AnchoredPosition() const;
    // Each keeps the anchored position (so a pivot change moves the rectangle).
    void SetAnchorMin(const glm::vec2& anchor);
    void SetAnchorMax(const glm::vec2& anchor);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void SetPivot(const glm::vec2& pivot);
    void SetSizeDelta(const glm::vec2& sizeDelta);
    void SetAnchoredPosition(const glm::vec2& position);
    void SetAnchoredPositionX(float x);
    void SetAnchoredPositionY(float y);

    // Shorthands for the two usual set-ups: a fixed-size rectangle at one
    // anchor point, and a rectangle stretched over its parent with margins
    // (left/bottom in offsetMin, right/top in offsetMax, inward positive).
    void Place(const glm::vec2& anchor, const glm::vec2& pivot, const glm::vec2& position,
               const glm::vec2& size);
    void Stretch(const glm::vec2& marginMin = glm::vec2(0.0f), const glm::vec2& marginMax = glm::vec2(0.0f));

    // Size in canvas units; the root canvas's rectangle is the canvas itself.
    glm::vec2 Size() const;
    UIRect LocalRect() const;  // around the pivot
    RectFrame Frame() const;

    RectTransform* ParentRect() const;
    // The Canvas at the top of this rectangle's chain, or null.
    Canvas* RootCanvas() const;
    bool IsCanvasRoot() const;

    // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> CanvasCorners() const;
    UIRect CanvasBounds() const;
    glm::vec2 CanvasPosition() const;  // the pivot
    glm::vec2 CanvasCenter() const;
    // Moves the rectangle (through its anchored position) so its pivot lands there.
    void SetCanvasPosition(const glm::vec2& canvasPoint);
    UIRect ScreenBounds() const;
    glm::vec2 ScreenCenter() const;
    // A screen point in this rectangle's local space (around the pivot);
    // false when the rectangle has no canvas or is scaled to nothing.
    bool ScreenToLocal(const glm::vec2& screenPoint, glm::vec2& local) const;
    bool ContainsScreenPoint(const glm::vec2& screenPoint) const;

    // The UI parts on this object (each registers itself while it works).
    Graphic* GetGraphic() const { return m_Graphic.Get(); }
    CanvasGroup* GetGroup() const { return m_Group.Get(); }
    Canvas* GetCanvas() const { return m_Canvas.Get(); }

    // Child rectangles in sibling order; children without one are skipped.
    struct Child {
        Transform* transform = nullptr;
        Ref<RectTransform> rect;
    };
    const std::vector<Child>& ChildRects() const;

    // Brings the local position in line with the anchors inside a parent of
    // the given frame. The layout walk calls it top-down.
    void SyncToParent(const glm::vec2& parentSize, const glm::vec2& parentPivot) const;
    glm::mat4 LocalMatrix() const;  // translation, rotation and scale of the Transform
    glm::vec2 SizeIn(const glm::vec2& parentSize) const {
        return parentSize * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    }

    // What this object's subtree draws changed: tells the root canvas it is
    // under (and the one it was under when last marked, if it moved to another).
    void MarkChanged() const;
    RectDrawRecord& DrawRecord() const { return m_Drawn; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged(Transform& transform) override;
    void OnSiblingOrderChanged(Transform& transform) override;

private:
    friend class Graphic;
    friend class CanvasGroup;
    friend class Canvas;

    glm::vec2 AnchorReference(const glm::vec2& parentSize, const glm::vec2& parentPivot) const;
    // Takes a move of the Transform made from outside into the anchored position.
    void AbsorbOutsideMove() const;
    void SyncNow() const;  // to the parent's current frame
    // The placement fields as they are, to tell whether a setter changed any.
    struct Placement {
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        bool operator==(const Placement&) const = default;
    };
    Placement CurrentPlacement() const {
        return {m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta, m_Anchored};
    }
    void MarkIfChanged(const Placement& before) const;

    glm::vec2 m_AnchorMin{0.5f};
    glm::vec2 m_AnchorMax{0.5f};
    glm::vec2 m_Pivot{0.5f};
    glm::vec2 m_SizeDelta{100.0f};

    mutable glm::vec2 m_Anchored{0.0f};
    mutable glm::vec2 m_Written{0.0f};  // local position last written by the layout
    mutable const Transform* m_SyncedParent = nullptr;
    mutable bool m_Bound = false;

    mutable const Transform* m_ParentTransform = nullptr;
    mutable Ref<RectTransform> m_ParentRect;
    mutable std::vector<Child> m_Children;
    mutable Ref<Canvas> m_MarkedRoot;
    mutable RectDrawRecord m_Drawn;
    bool m_Listening = false;

    Ref<Graphic> m_Graphic;
    Ref<CanvasGroup> m_Group;
    Ref<Canvas> m_Canvas;
};

// A canvas point in the space of a rectangle with that frame; false when the
// rectangle is squashed to a line or a point.
bool CanvasToLocal(const glm::mat4& toCanvas, const glm::vec2& canvasPoint, glm::vec2& local);

// The RectTransform of a component's object, added when it has none.
RectTransform& RequireRect(Component& component);

}  // namespace eng
