/*
 * Paints the plain cell and panel pictures out of boxes, in coordinates running from 0 to 1 across
 * the picture, and registers the painting functions with the shared sprite atlas.
 */
#include "game/inventory/inventory_sprites.h"

#include <glm/vec4.hpp>

#include "engine/ui/icon_painter.h"
#include "engine/ui/sprite_atlas.h"

namespace Tarnwick::inventory_sprites {

namespace {

void CellBack(eng::IconPainter& p) {
    p.Box({0.02f, 0.02f}, {0.98f, 0.98f}, glm::vec4(0.08f, 0.12f, 0.16f, 0.72f), 0.12f);
}

// White, so the cell's frame colour shows as it is set.
void CellFrame(eng::IconPainter& p) {
    // The bar width is a share of the picture: stretched over a cell of 150 units it is 0.07 * 150
    // = 10.5 units. The bars overlap in the corners, which does not show because they are opaque
    // white.
    constexpr float w = 0.07f;
    const glm::vec4 white(1.0f);
    p.Box({0.0f, 0.0f}, {1.0f, w}, white);
    p.Box({0.0f, 1.0f - w}, {1.0f, 1.0f}, white);
    p.Box({0.0f, 0.0f}, {w, 1.0f}, white);
    p.Box({1.0f - w, 0.0f}, {1.0f, 1.0f}, white);
}

void Panel(eng::IconPainter& p) {
    p.Box({0.0f, 0.0f}, {1.0f, 1.0f}, glm::vec4(0.05f, 0.08f, 0.11f, 0.78f));
}

}  // namespace

void DefineInventorySprites() {
    eng::SpriteAtlas& atlas = eng::SpriteAtlas::Shared();
    atlas.Define(kCellBack, CellBack);
    atlas.Define(kCellFrame, CellFrame);
    atlas.Define(kPanel, Panel);
}

}  // namespace Tarnwick::inventory_sprites
