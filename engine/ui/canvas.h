#pragma once
// The root of a UI tree, drawn over the 3-D view. A root canvas scales its
// reference resolution (a landscape phone, 1920x1080) to the screen: the
// scale blends the width ratio and the height ratio by matchWidthOrHeight in
// log space (0 matches width, 1 height), so the layout holds from a small
// phone to a tablet or a desktop window. The canvas's size in canvas units is
// the screen size divided by that scale factor. With expand set, the scale
// is instead the smaller of the two ratios, so the reference fits whole on
// any shape of screen (a portrait phone keeps a landscape layout's width).
//
// A canvas inside another canvas's tree is a nested canvas: it takes its
// parent's scale and layout, and disabling it hides its subtree from drawing
// and from pointer events while its objects stay active.
//
// A root canvas counts the changes to what it draws (see RectTransform), so
// the renderer can reuse its triangles while the count stands still.
#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {

class RectTransform;

class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceResolution{1920.0f, 1080.0f};

    const glm::vec2& ReferenceResolution() const { return m_Reference; }
    void SetReferenceResolution(const glm::vec2& resolution);  // non-positive axes are refused
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match);  // clamped to 0..1
    bool Expand() const { return m_Expand; }
    void SetExpand(bool expand);
    // Root canvases draw in ascending order; equal orders keep creation order.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // Changes to what a root canvas draws: counted, and kept as the subtrees
    // they were in until the renderer takes them, or as a change of the whole.
    uint32_t Changes() const { return m_Changes; }
    void MarkChanged();                           // the whole canvas
    void MarkChanged(const RectTransform& rect);  // that rectangle's subtree
    bool WholeChanged() const { return m_WholeChanged; }
    std::span<const Ref<const RectTransform>> ChangedRects() const {
        return {m_ChangedRects, static_cast<size_t>(m_ChangedCount)};
    }
    // The change count when the marks were last taken.
    uint32_t MarksSince() const { return m_MarksSince; }
    void TakeMarks();

    // Screen pixels per canvas unit (the root's for a nested canvas).
    float ScaleFactor() const;
    glm::vec2 Size() const;  // of the root canvas, in canvas units
    bool IsRoot() const;
    Canvas* Root();
    RectTransform& Rect() const;

    // The scale for a screen of that size.
    static float ScaleFor(const glm::vec2& screenSize, const glm::vec2& reference, float match);
    static float ExpandScaleFor(const glm::vec2& screenSize, const glm::vec2& reference);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    glm::vec2 m_Reference = kReferenceResolution;
    float m_Match = 0.5f;
    bool m_Expand = false;
    int m_SortingOrder = 0;
    static constexpr int kMaxChangedRects = 16;  // more: the whole canvas is rebuilt
    uint32_t m_Changes = 0;
    uint32_t m_MarksSince = 0;
    bool m_WholeChanged = true;
    int m_ChangedCount = 0;
    Ref<const RectTransform> m_ChangedRects[kMaxChangedRects];
    float OwnScale() const;

    mutable Ref<RectTransform> m_Rect;
};

}  // namespace eng
