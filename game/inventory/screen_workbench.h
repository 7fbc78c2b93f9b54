#pragma once
// The one screen of the four stations (workbench, furnace, campfire,
// cauldron). It lists the station's recipes against the backpack; starting a
// job takes the ingredients and hands the job to the station, whose timer
// runs whether this screen is open or not. The screen mirrors the station it
// shows: recipe choice while idle, the progress while running, the take
// button while a result waits.
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/delegate.h"
#include "game/inventory/cell_craft.h"
#include "game/inventory/recipe_screen.h"

namespace Tarnwick {

class CraftableBuild;

struct ScreenWorkbenchLinks {
    Vornholt::Delegate<void(int, float, bool)> playSoundUI;  // SoundManager.PlaySoundUI
};

class ScreenWorkbench : public RecipeScreen {
public:
    static constexpr int kOpenSound = 0;

    eng::Ref<eng::Button> btnTake;
    eng::Ref<eng::GameObject> recipeParent;
    eng::Ref<eng::GameObject> descrObj;
    eng::Ref<eng::GameObject> fillBack;
    eng::Ref<eng::Text> txtName;
    eng::Ref<eng::Image> imgStation;  // the title's picture of the station
    bool isCanTake = false;
    CraftCategory type = CraftCategory::WORKBENCH;
    eng::Ref<CraftableBuild> craftBuild;

    ScreenWorkbenchLinks links;

    void Init(int32_t count, const std::string& name);
    void Awake() override;
    void Update() override;
    void OnShow() override;
    void Close();

    void SetBuild(CraftableBuild& crb);
    void SetComplete(CraftableBuild& crb);
    void FillPad();
    void ClearPad();
    void On_Slot_PointerUp(CellCraft& slot);
    void CraftBtn();
    void TakeBtn();
    void CraftComplete();

    // Chooses the recipe of `item` as a tap would; false when the station does not list it.
    bool Select(const Item& item);

private:
    void ShowTake(bool shown, bool clickable);
};

}  // namespace Tarnwick
