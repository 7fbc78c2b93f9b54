#pragma once
// Lays the child rectangles of its object out in rows, left to right and top
// to bottom from the top-left corner, in sibling order.
#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace Tarnwick {

class CellGrid : public eng::Component {
public:
    int columns = 5;
    glm::vec2 cellSize{150.0f, 150.0f};
    glm::vec2 spacing{16.0f, 16.0f};

    void Arrange();
};

}  // namespace Tarnwick
