/*
 * Builds the backpack screen as one tree of UI objects and stores the pieces in the
 * ScreenInventory component on its root. BuildBackpackView makes that root first, then the
 * backpack grid, the detail panel, the hidden chest, the close button and the drag icon. The two
 * grids are left empty here and only carry the layout settings for cells added later. The cell
 * size and gap constants set the size of both grids and their panels, so a change to one moves
 * everything together.
 */
#include "game/inventory/backpack_view_builder.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/inventory/cell_grid.h"
#include "game/inventory/inventory_sprites.h"
#include "game/inventory/inventory_templates.h"
#include "game/inventory/screen_inventory.h"
#include "game/ui/screen_framework/panel_view_builder.h"

namespace Tarnwick {

namespace {

constexpr int kColumns = 5;
constexpr int kChestColumns = 4;
// Detail on the left, the backpack beside it, the chest storage on the right:
// all three fit side by side on the 1920-unit-wide reference screen.
constexpr glm::vec2 kCell{130.0f, 130.0f};
constexpr float kDetailWidth = 400.0f;
constexpr float kSide = 30.0f;
constexpr glm::vec2 kGap{16.0f, 16.0f};
// Black at 55 percent opacity, stretched over the whole screen by the root's image.
constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};

eng::RectTransform& Rect(eng::World& world, eng::Transform& parent, const char* name) {
    return *world.CreateObject(name, &parent)->AddComponent<eng::RectTransform>();
}

// Makes an empty cell area hung by its top edge, with the pivot's x equal to the anchor's x, so
// anchor 0 grows rightwards and anchor 0.5 stays centred.
eng::GameObject& Grid(eng::World& world, eng::Transform& parent, const char* name, int columns,
                      const glm::vec2& anchor, const glm::vec2& position) {
    eng::RectTransform& rect = Rect(world, parent, name);
    // Gaps lie only between columns: five columns take 5 * 130 + 4 * 16 = 714 units, four take
    // 568. The height below counts a gap after each of the four rows, giving 584.
    const float width = columns * kCell.x + (columns - 1) * kGap.x;
    rect.Place(anchor, {anchor.x, 1.0f}, position, {width, 4.0f * (kCell.y + kGap.y)});
    CellGrid* grid = rect.GetGameObject().AddComponent<CellGrid>();
    grid->columns = columns;
    grid->cellSize = kCell;
    grid->spacing = kGap;
    return rect.GetGameObject();
}

// The selected item: its picture, name and text, and what can be done with it.
void BuildDetail(eng::World& world, eng::Transform& screen, ScreenInventory& inv) {
    using glm::vec2;
    const float width = kDetailWidth;
    // Raised by 16 and 32 taller than the cell area, so the panel reaches 16 units past the grid
    // at top and bottom, as the chest panel does.
    eng::RectTransform& panel = PanelRect(world, screen, "Detail", {0.0f, 0.82f}, {0.0f, 1.0f}, {kSide, 16.0f},
                                          {width, 4.0f * (kCell.y + kGap.y) + 32.0f});
    panel.GetGameObject().AddComponent<eng::Image>()->SetSprite(inventory_sprites::kPanel);
    eng::Transform& t = panel.GetTransform();
    const vec2 top{0.5f, 1.0f};

    inv.imgMain = &PanelLabel(PanelRect(world, t, "imgMain", top, top, {0.0f, -180.0f}, {width - 40.0f, 200.0f}),
                              "Tap an item to see it", 36.0f)
                       .GetGameObject();
    // A stretched holder for everything about the selected item, so the whole group can be
    // switched through this one object, apart from the hint above.
    eng::RectTransform& detail = PanelRect(world, t, "imgresMain", vec2(0.5f), vec2(0.5f), vec2(0.0f), vec2(0.0f));
    detail.Stretch();
    inv.imgresMain = &detail.GetGameObject();
    eng::Transform& d = detail.GetTransform();
    inv.resultImg = &PanelImage(PanelRect(world, d, "resultImg", top, top, {0.0f, -20.0f}, vec2(150.0f)),
                                glm::vec4(1.0f), "Plank");
    inv.resultName = &PanelLabel(PanelRect(world, d, "resultName", top, top, {0.0f, -175.0f}, {width - 30.0f, 56.0f}),
                                 "", 40.0f);
    inv.resultDescr = &PanelLabel(
        PanelRect(world, d, "resultDescr", top, top, {0.0f, -235.0f}, {width - 40.0f, 150.0f}), "", 28.0f,
        eng::TextAnchor::UpperCenter);
    inv.resultDescr->SetWrap(true);
    inv.txtPlank = &PanelLabel(PanelRect(world, d, "txtPlank", top, top, {0.0f, -390.0f}, {width - 30.0f, 40.0f}),
                               "Drag onto another cell to move", 26.0f, eng::TextAnchor::MiddleCenter,
                               {0.8f, 0.85f, 0.9f, 0.8f})
                        .GetGameObject();
    // The button centres are 190 units apart and each is 170 wide, which leaves a 20-unit gap
    // between them.
    inv.btnUse = &PanelButton(world, d, "btnUse", "Use", {0.5f, 0.0f}, {-95.0f, 74.0f}, {170.0f, 100.0f});
    inv.btnDrop = &PanelButton(world, d, "btnDrop", "Drop", {0.5f, 0.0f}, {95.0f, 74.0f}, {170.0f, 100.0f},
                               {0.6f, 0.2f, 0.16f, 1.0f});
}

}  // namespace

ScreenInventory& BuildBackpackView(eng::World& world, eng::Transform& uiRoot) {
    // The screen binds its buttons when it wakes: after they are all made.
    eng::World::DeferAwakeScope defer(world);
    // Runs before the panels below are given their kPanel sprite.
    inventory_sprites::DefineInventorySprites();
    eng::RectTransform& root = Rect(world, uiRoot, kBackpackScreenName);
    root.Stretch();
    root.GetGameObject().AddComponent<eng::Image>()->SetColor(kBackdrop);
    ScreenInventory* screen = root.GetGameObject().AddComponent<ScreenInventory>();
    screen->guiLayer = ScreenLayer::Main;
    screen->cellTemplate = {kCellTemplate};

    // The children are made in drawing order, later ones over earlier ones, so moving a block
    // below also changes what covers what.
    eng::Transform& t = root.GetTransform();
    // Starts at 2 * 30 + 400 = 460, one margin to the right of the detail panel, and ends at 460 +
    // 714 = 1174.
    screen->cellParent = &Grid(world, t, "Cells", kColumns, {0.0f, 0.82f}, {kSide * 2.0f + kDetailWidth, 0.0f});
    BuildDetail(world, t, *screen);

    eng::RectTransform& chest = Rect(world, t, "Chest");
    // The panel is 4 * 146 + 16 = 600 wide and sits 30 from the right edge, so at a width of 1920
    // it spans 1290 to 1890 and clears the backpack grid.
    chest.Place({1.0f, 0.82f}, {1.0f, 1.0f}, {-kSide, 16.0f},
                {kChestColumns * (kCell.x + kGap.x) + 16.0f, 4.0f * (kCell.y + kGap.y) + 32.0f});
    chest.GetGameObject().AddComponent<eng::Image>()->SetSprite(inventory_sprites::kPanel);
    PanelLabel(PanelRect(world, chest.GetTransform(), "txtChestTitle", {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 6.0f},
                         {400.0f, 60.0f}),
               "Chest", 40.0f, eng::TextAnchor::MiddleCenter, panel_colors::kTitle);
    screen->chestPad = &chest.GetGameObject();
    // The offset of -16 cancels the panel's raise of 16, which puts the chest's first row level
    // with the backpack's. The 568-wide grid leaves 16 units on either side.
    screen->chestParent =
        &Grid(world, chest.GetTransform(), "ChestCells", kChestColumns, {0.5f, 1.0f}, {0.0f, -16.0f});
    // Hiding the panel hides its title and grid as well, since both are its children.
    chest.GetGameObject().SetActive(false);

    eng::RectTransform& close = Rect(world, t, kBackpackCloseButton);
    close.Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -40.0f}, {110.0f, 110.0f});
    close.GetGameObject().AddComponent<eng::Image>()->SetSprite(inventory_sprites::kPanel);
    screen->btnClose = close.GetGameObject().AddComponent<eng::Button>();
    eng::RectTransform& cross = Rect(world, close.GetTransform(), "Label");
    cross.Stretch();
    eng::Text* label = cross.GetGameObject().AddComponent<eng::Text>();
    label->SetText("X");
    label->SetFontSize(56.0f);
    label->SetAlignment(eng::TextAnchor::MiddleCenter);

    // Last, so it draws over the cells while it follows the finger.
    eng::RectTransform& drag = Rect(world, t, "DragIcon");
    // 110 units square, slightly smaller than a 130-unit cell. CellPad moves it by adding pointer
    // deltas to its anchored position.
    drag.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, kCell - glm::vec2(20.0f));
    screen->iconSwipe = drag.GetGameObject().AddComponent<eng::Image>();
    screen->iconSwipe->SetPreserveAspect(true);
    screen->iconSwipe->SetRaycastTarget(false);
    // Stays off until a drag begins; CellPad switches it on and off through the image, not the
    // object.
    screen->iconSwipe->SetEnabled(false);
    return *screen;
}

}  // namespace Tarnwick
