#pragma once
// The backpack screen: it creates the backpack cells and the chest storage
// cells once at start and keeps the cell list the inventory works on. A tap
// on a cell holding an item selects it with a frame; the drag icon is shared
// by every cell of the screen.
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

namespace Tarnwick {

// Whether the backpack is open is the game controller's to keep; the screen
// reports showing and hiding (GameController.SetInventory). Using and
// dropping reach the vitals, the missions, the world and the hands.
struct ScreenInventoryLinks {
    Vornholt::Delegate<void(bool)> setInventory;
    Vornholt::Delegate<void(float, float)> addVitals;                // GameController.AddVitals
    Vornholt::Delegate<void(int)> setMission;                        // missionController.SetMission
    Vornholt::Delegate<void(int32_t, const std::string&)> dropItem;  // GameController.DropItem: count, name
    Vornholt::Delegate<bool(const std::string&)> checkSameWpn;       // the hands hold this weapon
    Vornholt::Delegate<void(const std::string&)> selectWeapon;       // put it into the hands
    Vornholt::Delegate<void(int, float, bool)> playSoundUI;          // SoundManager.PlaySoundUI
};

class ScreenInventory : public GUIScreen {
public:
    static constexpr int kOpenSound = 4;

    eng::Ref<eng::Image> iconSwipe;
    static constexpr int kEatMission = 3;
    static constexpr const char* kUnarmed = "Unarmed";

    eng::Ref<eng::Button> btnClose, btnUse, btnDrop;
    // The selected item's detail, or the empty-state picture without one.
    eng::Ref<eng::GameObject> imgMain, imgresMain, txtPlank;
    eng::Ref<eng::Image> resultImg;
    eng::Ref<eng::Text> resultName, resultDescr;
    eng::Ref<eng::GameObject> cellParent;
    eng::TemplateRef cellTemplate;
    std::vector<eng::Ref<CellPad>> cells;
    eng::Ref<eng::GameObject> chestParent;
    eng::Ref<eng::GameObject> chestPad;
    std::vector<eng::Ref<CellPad>> cellsChest;
    eng::Ref<CellPad> curCell;
    eng::Ref<eng::Canvas> canvas_;
    int32_t oldPad = 0;
    bool isChest = false;
    ScreenInventoryLinks links;

    std::vector<eng::Ref<CellPad>>& Cells() { return cells; }

    void Init(int32_t count, int32_t countChest);
    void Close();
    void FillPad(int32_t _id);
    void SetIconSwipe(const eng::SpriteRef& _sprite);
    void ClearPad();
    void On_Slot_PointerUp(CellPad& slot);
    // A stack dragged out of the grid: dropped in front of the player as a bag.
    void DropOutside(CellPad& slot);
    void BtnUse();
    void BtnDrop();
    bool IsChestShown() const;

    void Awake() override;
    void Start() override;
    void OnShow() override;
    void OnHide() override;

private:
    void CreateCells(int32_t count, eng::GameObject* parent, float scale,
                     std::vector<eng::Ref<CellPad>>& out);
    void ShowChestPanel(bool show);
    void ShowDetail(const Item* item);
};

}  // namespace Tarnwick
