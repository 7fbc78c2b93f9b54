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

namespace Tarnwick {

namespace {

constexpr int kColumns = 5;
constexpr int kChestColumns = 4;
constexpr glm::vec2 kCell{150.0f, 150.0f};
constexpr glm::vec2 kGap{16.0f, 16.0f};
constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};

eng::RectTransform& Rect(eng::World& world, eng::Transform& parent, const char* name) {
    return *world.CreateObject(name, &parent)->AddComponent<eng::RectTransform>();
}

eng::GameObject& Grid(eng::World& world, eng::Transform& parent, const char* name, int columns,
                      const glm::vec2& anchor, const glm::vec2& position) {
    eng::RectTransform& rect = Rect(world, parent, name);
    const float width = columns * kCell.x + (columns - 1) * kGap.x;
    rect.Place(anchor, {0.5f, 1.0f}, position, {width, 4.0f * (kCell.y + kGap.y)});
    CellGrid* grid = rect.GetGameObject().AddComponent<CellGrid>();
    grid->columns = columns;
    grid->cellSize = kCell;
    grid->spacing = kGap;
    return rect.GetGameObject();
}

}  // namespace

ScreenInventory& BuildBackpackView(eng::World& world, eng::Transform& uiRoot) {
    inventory_sprites::DefineInventorySprites();
    eng::RectTransform& root = Rect(world, uiRoot, kBackpackScreenName);
    root.Stretch();
    root.GetGameObject().AddComponent<eng::Image>()->SetColor(kBackdrop);
    ScreenInventory* screen = root.GetGameObject().AddComponent<ScreenInventory>();
    screen->guiLayer = ScreenLayer::Main;
    screen->cellTemplate = {kCellTemplate};

    eng::Transform& t = root.GetTransform();
    screen->cellParent = &Grid(world, t, "Cells", kColumns, {0.38f, 0.82f}, {0.0f, 0.0f});

    eng::RectTransform& chest = Rect(world, t, "Chest");
    chest.Place({0.8f, 0.82f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {4.0f * (kCell.x + kGap.x) + 32.0f, 700.0f});
    chest.GetGameObject().AddComponent<eng::Image>()->SetSprite(inventory_sprites::kPanel);
    screen->chestPad = &chest.GetGameObject();
    screen->chestParent =
        &Grid(world, chest.GetTransform(), "ChestCells", kChestColumns, {0.5f, 1.0f}, {0.0f, -16.0f});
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
    drag.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, kCell - glm::vec2(20.0f));
    screen->iconSwipe = drag.GetGameObject().AddComponent<eng::Image>();
    screen->iconSwipe->SetPreserveAspect(true);
    screen->iconSwipe->SetRaycastTarget(false);
    screen->iconSwipe->SetEnabled(false);
    return *screen;
}

}  // namespace Tarnwick
