/*
 * Fills a sliding pop-up with up to three items and hands them to the inventory once an
 * advertisement starts. The starter pack and the chest's items are stored separately, and
 * isStarterPack decides both what OnShow draws and what TakeSupply gives, so a pending starter
 * pack comes before the chest. Init has to come before FillItems, since it empties the chest's
 * slots, and items set while the window is open are not drawn until the next OnShow.
 */
#include "game/inventory/screen_chest_supply.h"

#include <string>

#include "engine/store/prefs.h"
#include "game/core/common/sound_manager.h"
#include "game/inventory/inventory_controller.h"
#include "game/ui/screen_framework/listen_click.h"
#include "game/ui/screen_framework/screens_controller.h"

namespace Tarnwick {

void ScreenChestSupply::Init(InventoryController* _inventory) {
    inventory = _inventory;
    itemsSupply.fill(nullptr);
    for (auto& icon : iconsSupplies)
        if (icon) icon->ClearSprite();
}

// At scene load, not on the first opening (binding allocates).
void ScreenChestSupply::Awake() {
    ListenClick(panel.btnClose, *this, &ScreenChestSupply::CloseWindow);
    ListenClick(btnTake, *this, &ScreenChestSupply::TakeSupply);
}

void ScreenChestSupply::Start() {
    panel.Rest();
}

void ScreenChestSupply::SetStarterPack(const std::array<const Item*, kSlots>& items) {
    itemsStarterpack = items;
    isStarterPack = true;
}

// Every slot is replaced, so nothing of an earlier chest shows or is given again.
void ScreenChestSupply::FillItems(const std::array<const Item*, kSlots>& items) {
    itemsSupply = items;
    isCanTake = true;
}

void ScreenChestSupply::OnShow() {
    panel.Open();
    if (isStarterPack)
        Fill(itemsStarterpack, "Starter pack");
    else
        Fill(itemsSupply, "Supply chest");
    if (SoundManager* sound = SoundManager::Existing()) sound->PlaySoundUI(kOpenSound, 1.0f, false);
}

void ScreenChestSupply::Fill(const std::array<const Item*, kSlots>& items, const char* title) {
    if (txtTitle) txtTitle->SetText(title);
    for (int i = 0; i < kSlots; ++i) {
        const Item* item = items[i];
        if (eng::Image* icon = iconsSupplies[i].Get()) {
            if (item)
                icon->SetSprite(item->icon);
            else
                icon->ClearSprite();
            icon->SetEnabled(item != nullptr);
        }
        // The number shown is the item's stackSize, the same amount Give adds, so the two must
        // change together.
        if (eng::Text* count = txtSupplies[i].Get()) count->SetText(item ? std::to_string(item->stackSize) : "");
    }
}

void ScreenChestSupply::Give(const std::array<const Item*, kSlots>& items) {
    if (!inventory) return;
    for (const Item* item : items)
        if (item) inventory->AddItem(item, item->stackSize, nullptr);
}

void ScreenChestSupply::TakeSupply() {
    // A tap while the panel is still closing must not ask for a second advertisement.
    if (panel.Closing()) return;
    if (!links.showAdReward || !links.showAdReward()) return;  // none ready: the window stays
    if (isStarterPack) {
        Give(itemsStarterpack);
        isStarterPack = false;
        eng::Prefs::SetInt(kStarterPackKey, 1);
    } else {
        // One FillItems pays out once: after the first take isCanTake is false, and a further take
        // only closes the window.
        if (isCanTake) {
            Give(itemsSupply);
            if (links.dropChestSupply) links.dropChestSupply();
        }
        isCanTake = false;
    }
    CloseWindow();
}

void ScreenChestSupply::CloseWindow() {
    // The panel calls this back later, when the screen may already be destroyed, so it holds a
    // reference and checks it instead of capturing this.
    panel.Close([self = eng::Ref<ScreenChestSupply>(this)] {
        if (!self.Alive()) return;
        if (ScreensController* screens = ScreensController::Existing())
            screens->HideScreen<ScreenChestSupply>();
        else
            self->Hide();
    });
}

}  // namespace Tarnwick
