#include "game/inventory/workbench_view_builder.h"

#include "game/inventory/cell_grid.h"
#include "game/inventory/craft_view_builder.h"
#include "game/inventory/craft_view_parts.h"
#include "game/inventory/inventory_sprites.h"
#include "game/inventory/screen_workbench.h"

namespace Tarnwick {

namespace {

using namespace craft_view;

constexpr int kColumns = 6;
constexpr vec2 kGap{14.0f, 14.0f};
constexpr vec4 kTakeColor{0.98f, 0.62f, 0.16f, 1.0f};

}  // namespace

ScreenWorkbench& BuildWorkbenchView(eng::World& world, eng::Transform& uiRoot) {
    inventory_sprites::DefineInventorySprites();
    RegisterCraftTemplates();
    Maker make(world);
    eng::RectTransform& root = make.Rect(uiRoot, kWorkbenchScreenName);
    root.Stretch();
    make.Paint(root, kBackdrop, nullptr, true);  // the world behind takes no touches
    ScreenWorkbench* screen = root.GetGameObject().AddComponent<ScreenWorkbench>();
    screen->guiLayer = ScreenLayer::Main;
    screen->cellTemplate = {kCraftCellTemplate};

    const FramedPanel framed = BuildFramedPanel(make, root.GetTransform(), "WORKBENCH", "Workbench",
                                                kWorkbenchCloseButton);
    screen->btnClose = &framed.close;
    screen->txtName = &framed.title;
    screen->imgStation = &framed.icon;
    eng::Transform& p = framed.panel;

    eng::RectTransform& grid =
        make.Placed(p, "Cells", {0.0f, 1.0f}, {0.0f, 1.0f}, {32.0f, -kHeader - 32.0f},
                    {kColumns * kCell.x + (kColumns - 1) * kGap.x, 3.0f * (kCell.y + kGap.y)});
    CellGrid* cells = grid.GetGameObject().AddComponent<CellGrid>();
    cells->columns = kColumns;
    cells->cellSize = kCell;
    cells->spacing = kGap;
    screen->cellParent = &grid.GetGameObject();

    const RecipeDetail d = BuildRecipeDetail(make, p, "btnCraftStation", "CRAFT", "Workbench",
                                             "Choose a recipe: the station works on it by itself");
    screen->imgMain = &d.imgMain;
    screen->imgresMain = &d.imgresMain;
    screen->resultImg = &d.resultImg;
    screen->resultName = &d.resultName;
    screen->resultDescr = &d.resultDescr;
    screen->descrObj = &d.resultDescr.GetGameObject();
    screen->recipeParent = &d.recipeParent;
    screen->slotsRecipe = d.slotsRecipe;
    screen->fillBack = &d.fillBack;
    screen->fillCraft = &d.fillCraft;
    screen->btnCraft = &d.action;

    // Take sits where craft does: only one of them is ever shown.
    eng::RectTransform& take = make.Placed(d.panel.GetTransform(), "btnTakeStation", {0.5f, 0.0f}, {0.5f, 0.0f},
                                           {0.0f, 28.0f}, {kDetailWidth - 64.0f, 100.0f});
    screen->btnTake = &make.Button(take, kTakeColor);
    eng::RectTransform& label = make.Rect(take.GetTransform(), "Label");
    label.Stretch();
    make.Label(label, 48.0f, eng::TextAnchor::MiddleCenter, kWhite, "TAKE");
    take.GetGameObject().SetActive(false);
    return *screen;
}

}  // namespace Tarnwick
