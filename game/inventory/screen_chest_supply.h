#pragma once
// The supply pop-up: the starter pack offered once per installation, or the
// supply chest caught with the hook. Taking asks for a rewarded
// advertisement first; the items are given as soon as one starts, one full
// stack of each. Closing without taking keeps both offers.
#include <array>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/item.h"
#include "game/framework/delegate.h"
#include "game/ui/screen_framework/gui_screen.h"
#include "game/ui/screen_framework/sliding_panel.h"

namespace Tarnwick {

class InventoryController;

struct ScreenChestSupplyLinks {
    // True when an advertisement starts (one is asked for otherwise).
    Vornholt::Delegate<bool()> showAdReward;
    Vornholt::Delegate<void()> dropChestSupply;  // GameController.DropChestSupply
};

class ScreenChestSupply : public GUIScreen {
public:
    static constexpr int kSlots = 3;
    static constexpr int kOpenSound = 0;
    static constexpr const char* kStarterPackKey = "Starterpack";

    SlidingPanel panel;
    eng::Ref<eng::Button> btnTake;
    eng::Ref<eng::Text> txtTitle;
    std::array<eng::Ref<eng::Image>, kSlots> iconsSupplies;
    std::array<eng::Ref<eng::Text>, kSlots> txtSupplies;
    std::array<const Item*, kSlots> itemsSupply{};
    bool isCanTake = false;
    std::array<const Item*, kSlots> itemsStarterpack{};
    bool isStarterPack = false;
    InventoryController* inventory = nullptr;
    ScreenChestSupplyLinks links;

    void Init(InventoryController* _inventory);
    void SetStarterPack(const std::array<const Item*, kSlots>& items);
    void FillItems(const std::array<const Item*, kSlots>& items);
    void TakeSupply();
    void CloseWindow();

    void Awake() override;
    void Start() override;
    void OnShow() override;

private:
    void Fill(const std::array<const Item*, kSlots>& items, const char* title);
    void Give(const std::array<const Item*, kSlots>& items);
};

}  // namespace Tarnwick
