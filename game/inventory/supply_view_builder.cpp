/*
 * Builds the supply pop-up in one pass and stores each widget the screen needs in the screen
 * component. The panel frame comes first, since its root carries that component and its panel
 * holds the hint, the row of slots and the take button. Within a slot, the icon and count are
 * children of the slot's background, so they move with it.
 */
#include "game/inventory/supply_view_builder.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/inventory/inventory_sprites.h"
#include "game/inventory/screen_chest_supply.h"
#include "game/ui/screen_framework/panel_view_builder.h"

namespace Tarnwick {

namespace {
constexpr glm::vec2 kPanel{1100.0f, 720.0f};
constexpr glm::vec2 kSlot{220.0f, 220.0f};
constexpr float kSlotStep = 300.0f;
}  // namespace

ScreenChestSupply& BuildSupplyView(eng::World& world, eng::Transform& uiRoot) {
    // The screen binds its buttons when it wakes: after they are all made.
    eng::World::DeferAwakeScope defer(world);
    // Comes before the slots are made, as they ask for kCellBack from this set.
    inventory_sprites::DefineInventorySprites();
    SlidingPanel slide;
    const PanelView view = BuildPanelView(world, uiRoot, "ScreenChestSupply", kPanel, "Supplies", slide);
    ScreenChestSupply* screen = view.root->AddComponent<ScreenChestSupply>();
    screen->panel = slide;
    screen->guiLayer = ScreenLayer::Popup;
    eng::Transform& panel = *view.panel;
    screen->txtTitle = view.title;

    // 1020 wide, which leaves 40 free on each side of the 1100 panel.
    eng::RectTransform& hint = PanelRect(world, panel, "txtSupplyHint", {0.5f, 1.0f}, {0.5f, 1.0f},
                                         {0.0f, -110.0f}, {kPanel.x - 80.0f, 60.0f});
    PanelLabel(hint, "Free items for you: watch a short video to take them", 36.0f);

    for (int i = 0; i < ScreenChestSupply::kSlots; ++i) {
        const std::string n = std::to_string(i);
        // Slot 1 sits in the middle: the offsets are -300, 0 and 300 for i = 0, 1 and 2. Slots 220
        // wide then have gaps of 80 and span 820 of the panel's 1100.
        eng::RectTransform& slot = PanelRect(world, panel, "supplySlot" + n, {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {(i - 1) * kSlotStep, 30.0f}, kSlot);
        PanelImage(slot, glm::vec4(1.0f), inventory_sprites::kCellBack);
        eng::RectTransform& icon = PanelRect(world, slot.GetTransform(), "iconSupply" + n, glm::vec2(0.5f),
                                             glm::vec2(0.5f), glm::vec2(0.0f), kSlot - glm::vec2(40.0f));
        // Icon and count share the slot's index in their arrays. The icon is 180 square, 20 in
        // from each slot edge.
        screen->iconsSupplies[i] = &PanelImage(icon, glm::vec4(1.0f), "Plank");
        eng::RectTransform& count = PanelRect(world, slot.GetTransform(), "txtSupply" + n, {0.5f, 0.0f},
                                              {0.5f, 1.0f}, {0.0f, -8.0f}, {kSlot.x, 60.0f});
        screen->txtSupplies[i] = &PanelLabel(count, "", 46.0f);
    }
    screen->btnTake = &PanelButton(world, panel, "btnTakeSupply", "Watch and take", {0.5f, 0.0f},
                                   {0.0f, 90.0f}, {520.0f, 110.0f});
    return *screen;
}

}  // namespace Tarnwick
