/*
 * Walks the canvases in drawing order and tests the point against each eligible graphic in that
 * rectangle's own space.
 */
#include "engine/ui/ui_raycast.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_tree_walk.h"

namespace eng {

namespace {

bool Inside(const UINode& node, const glm::vec2& screenPoint) {
    glm::vec2 local;
    // At scale 2, pixel (200, 100) is canvas point (100, 50).
    return CanvasToLocal(node.frame.toCanvas, screenPoint / node.scale, local) &&
           node.frame.LocalRect().Contains(local);
}

}  // namespace

Graphic* RaycastTopmost(std::span<Canvas* const> roots, const glm::vec2& screenPoint) {
    Graphic* hit = nullptr;
    for (Canvas* root : roots) {
        WalkCanvas(*root, [&](const UINode& node) {
            if (!node.groups.blocksRaycasts) return;
            Graphic* g = node.rect->GetGraphic();
            if (!g || !g->RaycastTarget() || !g->IsActiveAndEnabled()) return;
            // Later hits overwrite earlier ones, so the walk must run to its end.
            if (Inside(node, screenPoint)) hit = g;
        });
    }
    return hit;
}

}  // namespace eng
