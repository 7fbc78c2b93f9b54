/*
 * Builds the whole game UI under one canvas: the HUD with its touch controls, the message columns,
 * the panels and the end screens. Build order decides drawing order, because siblings draw in the
 * order they were created; that is why the item messages come before the panels and the info
 * messages after them. The finished screens are handed to the ScreensController as one list. The
 * inventory is created after the views and then given to the three that need it.
 */
#include "game/scenes/game_ui_builder.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/inventory/backpack_view_builder.h"
#include "game/inventory/craft_view_builder.h"
#include "game/inventory/fishnet_view_builder.h"
#include "game/inventory/screen_fishnet.h"
#include "game/inventory/screen_workbench.h"
#include "game/inventory/workbench_view_builder.h"
#include "game/inventory/screen_craft.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/screen_chest_supply.h"
#include "game/inventory/supply_view_builder.h"
#include "game/inventory/screen_inventory.h"
#include "game/ui/end_screens_builder.h"
#include "game/ui/screen_pause.h"
#include "game/ui/screen_touch_layout.h"
#include "game/ui/hud_builder.h"
#include "game/ui/missions_view_builder.h"
#include "game/ui/screen_missions.h"
#include "game/ui/msg_controller.h"
#include "game/ui/msg_templates.h"
#include "game/ui/screen_death.h"
#include "game/ui/screen_framework/screens_controller.h"
#include "game/ui/screen_gameplay.h"
#include "game/ui/screen_popup.h"
#include "game/ui/screen_settings.h"
#include "game/ui/touch_controls_builder.h"
#include "game/ui/touch_controls_setting.h"
#include "game/ui/touch_layout_builder.h"
#include "game/core/common/accessibility.h"

namespace Tarnwick {

namespace {

// Both columns have the same size, 620 by 90, and differ only in where they hang. With anchor and
// pivot both {0, 0.5} and position {88, 40}, the column's left middle sits 88 right of and 40
// above the middle of the parent's left edge.
eng::GameObject* MessageColumn(eng::World& world, eng::Transform& parent, const char* name, glm::vec2 anchor,
                               glm::vec2 pivot, glm::vec2 position) {
    eng::GameObject* go = world.CreateObject(name, &parent);
    go->AddComponent<eng::RectTransform>()->Place(anchor, pivot, position, {620.0f, 90.0f});
    return go;
}

// Item rows stack on the left, above the stick, under every panel; info
// lines sit under the top bars, centred, over the panels, since they answer
// what was done on them ("Inventory is Full").
MsgController& BuildMessages(eng::World& world, eng::Transform& uiRoot) {
    // Done first, so the names used in the references below are known.
    RegisterMsgTemplates();
    MsgController* messages = world.CreateObject("MsgController")->AddComponent<MsgController>();
    // The two lists run in parallel: index 0 is for item messages and index 1 for info messages,
    // in the templates as in the parents.
    messages->itemMsg = {eng::TemplateRef{kItemMsgTemplate}, eng::TemplateRef{kInfoMsgTemplate}};
    // The info parent stays null for now. Creating it here would put it beneath the panels;
    // BuildInfoColumn fills the slot later.
    messages->parentMsg = {
        MessageColumn(world, uiRoot, "ItemMessages", {0.0f, 0.5f}, {0.0f, 0.5f}, {88.0f, 40.0f}), nullptr};
    return *messages;
}

// Must run after the panels are built, and before anything posts an info message, as slot 1 is
// null until then.
void BuildInfoColumn(eng::World& world, eng::Transform& uiRoot, MsgController& messages) {
    messages.parentMsg[1] =
        MessageColumn(world, uiRoot, "InfoMessages", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -170.0f});
}

}  // namespace

// Expects a world without this UI, as it creates a new root and new controllers on each call. The
// wiring step needs its screens and controllers, so it has to run before that.
void BuildGameUi(eng::World& world) {
    eng::GameObject* root = world.CreateObject(ScreensController::kObjectName);
    // Played in landscape; on a tall window the whole landscape width still fits.
    root->AddComponent<eng::Canvas>()->SetExpand(true);
    ScreensController* screens = root->AddComponent<ScreensController>();
    eng::Transform& uiRoot = root->GetTransform();

    Accessibility::Load();
    HudRefs hud = BuildHud(world, &uiRoot);
    // The HUD may come without touch controls; then neither the stick and pad nor the layout view
    // is built.
    if (hud.touchControls) {
        const TouchControls touch = BuildTouchControls(world, *hud.touchControls);
        // Needs the HUD, the touch parts and the canvas, so it follows all three. It also comes
        // before the controls may be switched off, so the layout view is made even for players who
        // hide them.
        BuildTouchLayoutView(hud, touch, *root->GetComponent<eng::Canvas>());
        // Desktop players may hide the stick and look pad (console: touchcontrols off).
        hud.touchControls->GetGameObject().SetActive(TouchControlsWanted());
    }

    // Siblings draw in order, and the screens keep the slots they are built in.
    MsgController& messages = BuildMessages(world, uiRoot);
    ScreenInventory& backpack = BuildBackpackView(world, uiRoot);
    ScreenMissions& missions = BuildMissionsView(world, uiRoot);
    ScreenChestSupply& supply = BuildSupplyView(world, uiRoot);
    ScreenCraft& craft = BuildCraftView(world, uiRoot);
    ScreenWorkbench& station = BuildWorkbenchView(world, uiRoot);
    ScreenFishnet& fishnet = BuildFishnetView(world, uiRoot);
    // Built after the panels, so the death, settings, popup, pause and layout screens draw over
    // them.
    const EndScreens end = BuildEndScreens(world, uiRoot);
    // The screens the framework knows; it hides them all at its start.
    screens->currentScreens = {eng::Ref<GUIScreen>(static_cast<GUIScreen*>(hud.screen)),
                               eng::Ref<GUIScreen>(static_cast<GUIScreen*>(&backpack)),
                               eng::Ref<GUIScreen>(static_cast<GUIScreen*>(&missions)),
                               eng::Ref<GUIScreen>(static_cast<GUIScreen*>(&supply)),
                               eng::Ref<GUIScreen>(static_cast<GUIScreen*>(&craft)),
                               eng::Ref<GUIScreen>(static_cast<GUIScreen*>(&station)),
                               eng::Ref<GUIScreen>(static_cast<GUIScreen*>(&fishnet)),
                               eng::Ref<GUIScreen>(static_cast<GUIScreen*>(end.death)),
                               eng::Ref<GUIScreen>(static_cast<GUIScreen*>(end.settings)),
                               eng::Ref<GUIScreen>(static_cast<GUIScreen*>(end.popup)),
                               eng::Ref<GUIScreen>(static_cast<GUIScreen*>(end.pause)),
                               eng::Ref<GUIScreen>(static_cast<GUIScreen*>(end.touchLayout))};
    InventoryController* inventory = world.CreateObject("InventoryController")->AddComponent<InventoryController>();
    // These three views read the inventory through a plain pointer that is set only here, so they
    // must not be used before this point.
    craft.inventory = inventory;
    station.inventory = inventory;
    fishnet.inventory = inventory;
    // Last on purpose: the info column becomes the topmost sibling, so a line such as "Inventory
    // is Full" stays readable over an open panel.
    BuildInfoColumn(world, uiRoot, messages);
}

}  // namespace Tarnwick
