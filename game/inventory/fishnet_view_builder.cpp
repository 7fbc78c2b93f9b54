/*
 * Assembles the fishnet screen from code and hands its parts to the ScreenFishnet component.
 * BuildPanelView supplies the root, the title and the panel; the hint, the grid plate, the empty
 * text, the button and the drag icon are then hung under that panel. No catch cell is made here:
 * the grid gets only its layout numbers, and the screen gets the name of the template to make
 * cells from.
 */
#include "game/inventory/fishnet_view_builder.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/inventory/cell_grid.h"
#include "game/inventory/inventory_sprites.h"
#include "game/inventory/inventory_templates.h"
#include "game/inventory/screen_fishnet.h"
#include "game/ui/screen_framework/panel_view_builder.h"

namespace Tarnwick {

namespace {
constexpr glm::vec2 kPanel{1100.0f, 720.0f};
constexpr glm::vec2 kCell{190.0f, 190.0f};
constexpr glm::vec2 kGap{40.0f, 40.0f};
constexpr int kColumns = 4;
}  // namespace

ScreenFishnet& BuildFishnetView(eng::World& world, eng::Transform& uiRoot) {
    // The screen binds its buttons when it wakes: after they are all made.
    eng::World::DeferAwakeScope defer(world);
    inventory_sprites::DefineInventorySprites();
    SlidingPanel slide;
    const PanelView view = BuildPanelView(world, uiRoot, kFishnetScreenName, kPanel, "FISHNET", slide);
    ScreenFishnet* screen = view.root->AddComponent<ScreenFishnet>();
    screen->panel = slide;
    screen->guiLayer = ScreenLayer::Main;
    screen->cellTemplate = {kCellTemplate};
    screen->txtName = view.title;
    eng::Transform& panel = *view.panel;

    PanelLabel(PanelRect(world, panel, "txtCatchHint", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -110.0f},
                         {kPanel.x - 80.0f, 60.0f}),
               "It fills up by itself over time", 34.0f);
    // The width is four cells and the three gaps between them, 4 * 190 + 3 * 40 = 880, which
    // leaves 110 units on either side of the 1100 wide panel. The height is that of a single row.
    eng::RectTransform& grid = PanelRect(world, panel, "CatchCells", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 10.0f},
                                         {kColumns * kCell.x + (kColumns - 1) * kGap.x, kCell.y});
    PanelImage(grid, panel_colors::kRow);  // the slots' plate
    CellGrid* cells = grid.GetGameObject().AddComponent<CellGrid>();
    cells->columns = kColumns;
    cells->cellSize = kCell;
    cells->spacing = kGap;
    screen->chestParent = &grid.GetGameObject();
    screen->txtEmpty = &PanelLabel(PanelRect(world, panel, "txtCatchEmpty", {0.5f, 0.5f}, {0.5f, 1.0f},
                                             {0.0f, -110.0f}, {kPanel.x - 80.0f, 60.0f}),
                                   "Nothing caught yet", 34.0f, eng::TextAnchor::MiddleCenter, panel_colors::kTitle);
    screen->btnTake = &PanelButton(world, panel, "btnTakeCatch", "Take all", {0.5f, 0.0f}, {0.0f, 90.0f},
                                   {520.0f, 110.0f});

    // Drawn over the cells; the cells take no drags, but their template wants one.
    eng::RectTransform& drag = PanelRect(world, panel, "DragIconCatch", glm::vec2(0.5f), glm::vec2(0.5f),
                                         glm::vec2(0.0f), kCell - glm::vec2(30.0f));
    screen->iconSwipe = &PanelImage(drag, glm::vec4(1.0f));
    // It starts disabled because it sits at the panel's centre: 160 units wide, it would cover the
    // middle gap of 40 and 60 units of the cell on either side.
    screen->iconSwipe->SetEnabled(false);
    return *screen;
}

}  // namespace Tarnwick
