/*
 * Derives a canvas's scale and size from the screen and a reference resolution; a nested canvas
 * takes both from its root. Changes are collected as a short list of rects or one flag for the
 * whole canvas, until TakeMarks clears them. Awake links the canvas to its rect, OnEnable
 * registers it with the UI system, and OnDisable and OnDestroy undo this.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {

glm::vec2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

}  // namespace

float Canvas::ScaleFor(const glm::vec2& screenSize, const glm::vec2& reference, float match) {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f)
        return 1.0f;
    // Blending logarithms keeps doubling and halving symmetric: a 2000x500 screen with a 1000x1000
    // reference gives 1 and -1, so match 0.5 yields scale 1, where averaging the ratios would give
    // 1.25.
    const float logWidth = std::log2(screenSize.x / reference.x);
    const float logHeight = std::log2(screenSize.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.0f, 1.0f));
}

float Canvas::ExpandScaleFor(const glm::vec2& screenSize, const glm::vec2& reference) {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f)
        return 1.0f;
    // The smaller ratio keeps the whole reference area on screen; the other axis gets extra room.
    return std::min(screenSize.x / reference.x, screenSize.y / reference.y);
}

float Canvas::OwnScale() const {
    return m_Expand ? ExpandScaleFor(ScreenSize(), m_Reference)
                    : ScaleFor(ScreenSize(), m_Reference, m_Match);
}

void Canvas::SetReferenceResolution(const glm::vec2& resolution) {
    if (resolution.x <= 0.0f || resolution.y <= 0.0f || resolution == m_Reference) return;
    m_Reference = resolution;
    Rect().MarkChanged();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    // Clamped before the comparison, so 1.5 on a canvas already at 1 counts as no change.
    match = std::clamp(match, 0.0f, 1.0f);
    if (match == m_Match) return;
    m_Match = match;
    Rect().MarkChanged();
}

void Canvas::SetExpand(bool expand) {
    if (expand == m_Expand) return;
    m_Expand = expand;
    Rect().MarkChanged();
}

void Canvas::MarkChanged() {
    // Counted even when the marks below add nothing new, so the counter shows that something
    // changed.
    ++m_Changes;
    m_WholeChanged = true;
}

void Canvas::MarkChanged(const RectTransform& rect) {
    ++m_Changes;
    if (m_WholeChanged) return;
    if (rect.IsCanvasRoot()) {
        m_WholeChanged = true;
        return;
    }
    // Inside a subtree already marked (an ancestor's move tells every descendant).
    for (const RectTransform* r = &rect; r; r = r->ParentRect())
        for (int i = 0; i < m_ChangedCount; ++i)
            if (m_ChangedRects[i].Get() == r) return;
    // A full list falls back to marking the whole canvas, so no change is lost.
    if (m_ChangedCount == kMaxChangedRects) {
        m_WholeChanged = true;
        return;
    }
    m_ChangedRects[m_ChangedCount++].Reset(&rect);
}

void Canvas::TakeMarks() {
    for (int i = 0; i < m_ChangedCount; ++i) m_ChangedRects[i].Reset();
    m_ChangedCount = 0;
    m_WholeChanged = false;
    // The counter keeps running; its value is remembered here to tell later marks from those just
    // taken.
    m_MarksSince = m_Changes;
}

RectTransform& Canvas::Rect() const {
    // Looked up on first use and again if the cached rect has died.
    if (!m_Rect.Alive()) m_Rect.Reset(&RequireRect(const_cast<Canvas&>(*this)));
    return *m_Rect.Get();
}

bool Canvas::IsRoot() const {
    return Rect().ParentRect() == nullptr;
}

Canvas* Canvas::Root() {
    if (IsRoot()) return this;
    Canvas* root = Rect().RootCanvas();
    return root ? root : this;
}

float Canvas::ScaleFactor() const {
    if (!IsRoot()) {
        const Canvas* root = Rect().RootCanvas();
        // The check against this stops endless recursion; without another root canvas the own
        // scale is used.
        if (root && root != this) return root->ScaleFactor();
    }
    return OwnScale();
}

glm::vec2 Canvas::Size() const {
    if (!IsRoot()) {
        const Canvas* root = Rect().RootCanvas();
        if (root && root != this) return root->Size();
    }
    // In canvas units: a 1920x1080 screen at scale 2 gives 960x540.
    return ScreenSize() / OwnScale();
}

void Canvas::Awake() {
    RectTransform& rect = Rect();
    rect.m_Canvas.Reset(this);
    rect.MarkChanged();
}

void Canvas::OnEnable() {
    Rect().MarkChanged();  // a nested canvas shows its subtree again
    // Installing scans for enabled canvases, this one included.
    if (UISystem* ui = UISystem::Of(GetWorld()))
        ui->Register(*this);
    else if (!GetWorld().InFrame())
        UISystem::Install(GetWorld());
    else
        Log::Warning(
            "A UI canvas was enabled inside a frame of a world without a UI system; it is not drawn. "
            "Install eng::UISystem when the world is built.");
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Of(GetWorld())) ui->Unregister(*this);
    // Reads the cached rect directly, since Rect() would require one again if it had already died.
    if (const RectTransform* rect = m_Rect.Get()) rect->MarkChanged();
}

void Canvas::OnDestroy() {
    if (UISystem* ui = UISystem::Of(GetWorld())) ui->Unregister(*this);
    // The link is cleared only if it still points here, so another canvas linked to the same rect
    // keeps its own.
    if (RectTransform* rect = m_Rect.Get(); rect && rect->m_Canvas.Get() == this) {
        rect->m_Canvas.Reset();
        rect->MarkChanged();  // a nested canvas's subtree now draws as its parent's
    }
}

}  // namespace eng
