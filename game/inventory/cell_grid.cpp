/*
 * Positions child rectangles by a running index; Arrange works only when called, so call it again
 * after adding cells.
 */
#include "game/inventory/cell_grid.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick {

void CellGrid::Arrange() {
    const int cols = columns > 0 ? columns : 1;
    int index = 0;
    for (eng::Transform* child : GetTransform().Children()) {
        eng::RectTransform* rect = child->GetGameObject().GetComponent<eng::RectTransform>();
        if (!rect) continue;
        const int col = index % cols;
        const int row = index / cols;
        const glm::vec2 step = cellSize + spacing;
        // Y grows upwards, hence the minus: with five columns and a 146-unit step, index 7 lands
        // at (292, -146).
        rect->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {col * step.x, -row * step.y}, cellSize);
        ++index;
    }
}

}  // namespace Tarnwick
