#include "game/inventory/craft_view_builder.h"

#include <string>

#include "game/inventory/craft_view_parts.h"
#include "game/inventory/cell_grid.h"
#include "game/inventory/inventory_sprites.h"
#include "game/inventory/screen_craft.h"

namespace Tarnwick {

namespace {

using namespace craft_view;

// Canvas units of the 1920x1080 reference; the panel stretches with the
// screen and everything in it is anchored to its edges, so a 20:9 phone gets
// a wider gap between the list and the recipe rather than smaller type.
constexpr float kTabWidth = 210.0f;
constexpr vec2 kTabSize{190.0f, 150.0f};
constexpr int kColumns = 6;
constexpr vec2 kGap{14.0f, 14.0f};

struct Tab {
    const char* label;
    const char* icon;
};
constexpr Tab kTabs[] = {{"MATERIALS", "Rope"}, {"TOOLS", "Axe"}, {"BUILDING", "Wall"}};

void BuildTabs(Maker& make, eng::Transform& panel, ScreenCraft& screen) {
    for (int i = 0; i < ScreenCraft::kTabCount; ++i) {
        const float y = -kHeader - 24.0f - static_cast<float>(i) * (kTabSize.y + 18.0f);
        eng::RectTransform& tab =
            make.Placed(panel, "btnTab" + std::to_string(i), {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, y}, kTabSize);
        screen.btnsPad.emplace_back(&make.Button(tab, kHeaderColor));
        eng::RectTransform& icon =
            make.Placed(tab.GetTransform(), "Icon", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f}, vec2(78.0f));
        make.Icon(icon).SetSprite(kTabs[i].icon);
        make.Label(make.Placed(tab.GetTransform(), "Label", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 10.0f},
                               {kTabSize.x, 44.0f}),
                   26.0f, eng::TextAnchor::MiddleCenter, kWhite, kTabs[i].label);
    }
}

void BuildDetail(Maker& make, eng::Transform& panel, ScreenCraft& screen) {
    const RecipeDetail d = BuildRecipeDetail(make, panel, "btnCraftItem", "CRAFT", "Hammer",
                                             "Choose an item to see what it takes");
    screen.imgMain = &d.imgMain;
    screen.imgresMain = &d.imgresMain;
    screen.resultImg = &d.resultImg;
    screen.resultName = &d.resultName;
    screen.resultDescr = &d.resultDescr;
    screen.slotsRecipe = d.slotsRecipe;
    screen.fillCraft = &d.fillCraft;
    screen.btnCraft = &d.action;
    screen.craftLabel = &d.actionLabel;
}

}  // namespace

void RegisterCraftTemplates() {
    craft_view::RegisterParts();
}

ScreenCraft& BuildCraftView(eng::World& world, eng::Transform& uiRoot) {
    inventory_sprites::DefineInventorySprites();
    RegisterCraftTemplates();
    Maker make(world);
    eng::RectTransform& root = make.Rect(uiRoot, kCraftScreenName);
    root.Stretch();
    make.Paint(root, kBackdrop, nullptr, true);  // the world behind takes no touches
    ScreenCraft* screen = root.GetGameObject().AddComponent<ScreenCraft>();
    screen->guiLayer = ScreenLayer::Main;
    screen->cellTemplate = {kCraftCellTemplate};

    const FramedPanel framed = BuildFramedPanel(make, root.GetTransform(), "CRAFTING", "Hammer", kCraftCloseButton);
    screen->btnClose = &framed.close;
    eng::Transform& p = framed.panel;

    BuildTabs(make, p, *screen);

    eng::RectTransform& grid = make.Placed(p, "Cells", {0.0f, 1.0f}, {0.0f, 1.0f},
                                           {kTabWidth + 24.0f, -kHeader - 24.0f},
                                           {kColumns * kCell.x + (kColumns - 1) * kGap.x, 5.0f * (kCell.y + kGap.y)});
    CellGrid* cells = grid.GetGameObject().AddComponent<CellGrid>();
    cells->columns = kColumns;
    cells->cellSize = kCell;
    cells->spacing = kGap;
    screen->cellParent = &grid.GetGameObject();

    BuildDetail(make, p, *screen);
    return *screen;
}

}  // namespace Tarnwick
