#pragma once
// The one screen of the four stations (workbench, furnace, campfire,
// cauldron). It lists the station's recipes against the backpack; starting a
// job takes the ingredients and hands the job to the station, whose timer
// runs whether this screen is open or not. The screen mirrors the station it
// shows: recipe choice while idle, the progress while running, the take
// button while a result waits.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/asset_ref.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/delegate.h"
#include "game/inventory/cell_craft.h"
#include "game/inventory/craft_screen_parts.h"
#include "game/ui/screen_framework/gui_screen.h"

namespace Tarnwick {

class CraftableBuild;
class InventoryController;

struct ScreenWorkbenchLinks {
    Vornholt::Delegate<void(int, float, bool)> playSoundUI;  // SoundManager.PlaySoundUI
};

class ScreenWorkbench : public GUIScreen {
public:
    static constexpr int kOpenSound = 0;

    eng::Ref<eng::Button> btnClose, btnCraft, btnTake;
    eng::Ref<eng::GameObject> cellParent;
    eng::TemplateRef cellTemplate;
    CraftCells cells;
    RecipeSlots slotsRecipe;
    eng::Ref<eng::GameObject> recipeParent;
    eng::Ref<eng::GameObject> imgMain;  // the hint while nothing is chosen
    eng::Ref<eng::GameObject> imgresMain;
    eng::Ref<eng::Image> resultImg;
    eng::Ref<eng::Text> resultName, resultDescr;
    eng::Ref<eng::GameObject> descrObj;
    eng::Ref<eng::Image> fillCraft;
    eng::Ref<eng::GameObject> fillBack;
    eng::Ref<eng::Text> txtName;
    eng::Ref<eng::Image> imgStation;  // the title's picture of the station
    eng::Ref<CellCraft> curCraft;
    const RecipeItem* curRecipe = nullptr;
    RecipeIngredients curItm{};
    std::vector<const Item*> curItems;
    bool isCanCraft = false;
    bool isCrafting = false;
    bool isCanTake = false;
    CraftCategory type = CraftCategory::WORKBENCH;
    eng::Ref<CraftableBuild> craftBuild;

    eng::Ref<InventoryController> inventory;
    ScreenWorkbenchLinks links;

    void Init(int32_t count, const std::string& name);
    void Start() override;
    void Update() override;
    void OnShow() override;
    void Close();

    void SetBuild(CraftableBuild& crb);
    void SetComplete(CraftableBuild& crb);
    void FillPad();
    void ClearPad();
    void On_Slot_PointerUp(CellCraft& slot);
    void FillRecipe();
    void CraftBtn();
    void RemoveItems();
    void TakeBtn();
    void CraftComplete();

    const Item* Selected() const;
    // Chooses the recipe of `item` as a tap would; false when the station does not list it.
    bool Select(const Item& item);

private:
    void ShowTake(bool shown, bool clickable);
};

}  // namespace Tarnwick
