/*
 * Assembles the station panel from the shared craft_view parts and connects the pieces to the
 * ScreenWorkbench fields that drive them. The frame comes first, since it yields both the screen
 * and the panel that the grid and the recipe detail go into. Only the parent of the cells is set
 * here; the screen's Init makes the cells and does nothing without that parent.
 */
#include "game/inventory/workbench_view_builder.h"

#include "game/inventory/craft_view_parts.h"
#include "game/inventory/screen_workbench.h"

namespace Tarnwick {

namespace {

using namespace craft_view;

constexpr vec4 kTakeColor{0.98f, 0.62f, 0.16f, 1.0f};

}  // namespace

ScreenWorkbench& BuildWorkbenchView(eng::World& world, eng::Transform& uiRoot) {
    // The screen binds its buttons when it wakes: after they are all made.
    eng::World::DeferAwakeScope defer(world);
    Maker make(world);
    const auto frame = BuildScreenFrame<ScreenWorkbench>(make, uiRoot, kWorkbenchScreenName, "WORKBENCH",
                                                         "Workbench", kWorkbenchCloseButton);
    ScreenWorkbench& screen = frame.screen;
    // SetBuild sets the title and picture per station, so the workbench values given above are
    // only the starting look.
    screen.txtName = &frame.framed.title;
    screen.imgStation = &frame.framed.icon;
    eng::Transform& p = frame.framed.panel;
    screen.cellParent = &BuildCellGrid(make, p, {32.0f, -kHeader - 32.0f}, 3);

    const RecipeDetail d = BuildRecipeDetail(make, p, "btnCraftStation", "CRAFT", "Workbench",
                                             "Choose a recipe: the station works on it by itself");
    TakeRecipeDetail(screen, d);
    screen.descrObj = &d.resultDescr.GetGameObject();
    screen.recipeParent = &d.recipeParent;
    screen.fillBack = &d.fillBack;

    // Take sits where craft does: only one of them is ever shown.
    eng::RectTransform& take = make.Placed(d.panel.GetTransform(), "btnTakeStation", {0.5f, 0.0f}, {0.5f, 0.0f},
                                           {0.0f, 28.0f}, {kDetailWidth - 64.0f, 100.0f});
    screen.btnTake = &make.Button(take, kTakeColor);
    eng::RectTransform& label = make.Rect(take.GetTransform(), "Label");
    label.Stretch();
    make.Label(label, 48.0f, eng::TextAnchor::MiddleCenter, kWhite, "TAKE");
    // Starts hidden, matching an idle station; ShowTake brings it up once a job runs or a result
    // waits.
    take.GetGameObject().SetActive(false);
    return screen;
}

}  // namespace Tarnwick
