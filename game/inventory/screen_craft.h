#pragma once
// The crafting screen: the craftable items of one tab, the chosen item's
// recipe against what the backpack holds, and the craft button. An ordinary
// item takes its ingredients at once and arrives after a timed fill (at most
// 20 s, at once for 0); a building piece closes the screen and enters build
// mode instead, and each piece placed then pays the recipe.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/asset_ref.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/cell_craft.h"
#include "game/inventory/craft_links.h"
#include "game/inventory/craft_screen_parts.h"
#include "game/ui/screen_framework/gui_screen.h"

namespace Tarnwick {

class InventoryController;

class ScreenCraft : public GUIScreen {
public:
    static constexpr int kCellCount = 30;
    static constexpr int kTabCount = 3;
    static constexpr float kMaxDuration = 20.0f;
    static constexpr int kOpenSound = 3;

    eng::Ref<eng::Button> btnClose, btnCraft;
    std::vector<eng::Ref<eng::Button>> btnsPad;  // tab i lists CraftCategory i
    eng::Ref<eng::GameObject> cellParent;
    eng::TemplateRef cellTemplate;
    CraftCells cells;
    RecipeSlots slotsRecipe;
    eng::Ref<eng::GameObject> imgMain;     // shown while nothing is chosen
    eng::Ref<eng::GameObject> imgresMain;  // the chosen item's panel
    eng::Ref<eng::Image> resultImg;
    eng::Ref<eng::Text> resultName, resultDescr;
    eng::Ref<eng::Image> fillCraft;
    eng::Ref<eng::Text> craftLabel;  // "CRAFT" or "BUILD"
    eng::Ref<CellCraft> curCraft;
    eng::Ref<CellCraft> oldCraft;
    const RecipeItem* curRecipe = nullptr;
    RecipeIngredients curItm{};
    std::vector<const Item*> curItems;
    int32_t oldPad = 0;
    bool isCanCraft = false;
    bool isCrafting = false;

    eng::Ref<InventoryController> inventory;
    CraftLinks links;

    void Init(int32_t count);
    void Start() override;
    void OnShow() override;
    void Close();

    void FillPad(int32_t _id);
    void ClearPad();
    void On_Slot_PointerUp(CellCraft& slot);
    void FillRecipe();
    void CheckItems();
    void CraftBtn();
    void RemoveItems();
    // Pays one more placed piece; false when the backpack cannot pay the next.
    bool RemoveBuildItems();
    void FadeCraft(float dx);
    void AddItemCraft();

    // The item chosen (null when none) and the craft's progress, 0..1.
    const Item* Selected() const;
    float Progress() const;
    // Chooses `item` on its tab as a tap would; false when no tab lists it.
    bool Select(const Item& item);

private:
    void ShowTabs();
    void TakeIngredients();
    eng::TweenHandle m_Fill;
    const Item* m_Crafting = nullptr;
};

}  // namespace Tarnwick
