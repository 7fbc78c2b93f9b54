#pragma once
// The screen of a fishnet or a garden bed: one cell per catch slot with what
// it holds, refreshed while open as the catch grows, and one button that
// takes everything into the backpack. Its cells are for looking only: a
// catch cannot be dragged out of them, or it would be in the backpack and
// still in the net. Taking leaves in the net what the backpack has no room
// for.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/asset_ref.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/delegate.h"
#include "game/inventory/cell_pad.h"
#include "game/ui/screen_framework/gui_screen.h"
#include "game/ui/screen_framework/sliding_panel.h"

namespace Tarnwick {

class FishnetBuild;
class InventoryController;

struct ScreenFishnetLinks {
    Vornholt::Delegate<void(bool)> setInventory;             // GameController.SetInventory (the HUD follows)
    Vornholt::Delegate<void(int)> setMission;                // missionController.SetMission
    Vornholt::Delegate<void(int, float, bool)> playSoundUI;  // SoundManager.PlaySoundUI
};

class ScreenFishnet : public GUIScreen {
public:
    static constexpr int kFishnetMission = 4;
    static constexpr int kOpenSound = 0;

    eng::Ref<eng::Image> iconSwipe;
    SlidingPanel panel;  // its close button is the screen's close
    eng::Ref<eng::Button> btnTake;
    eng::Ref<eng::GameObject> chestParent;
    eng::TemplateRef cellTemplate;
    eng::Ref<eng::Text> txtName;
    eng::Ref<eng::Text> txtEmpty;  // "Nothing caught yet" while every slot is empty
    eng::Ref<FishnetBuild> fishBuild;
    std::vector<eng::Ref<CellPad>> cellsChest;
    eng::Ref<eng::Canvas> canvas_;

    eng::Ref<InventoryController> inventory;
    ScreenFishnetLinks links;

    void Init(int32_t count);
    void Awake() override;
    void Start() override;
    void OnShow() override;
    void OnHide() override;
    void Close();

    void SetBuild(const std::string& name, FishnetBuild& crb);
    void SetIconSwipe(const eng::SpriteRef& _sprite);
    void FillPad();
    void BtnTake();

private:
    void StopListening();
    void ArrangeSlots(size_t slots);
};

}  // namespace Tarnwick
