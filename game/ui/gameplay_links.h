#pragma once
// What the HUD's buttons ask of the rest of the game: the game controller's
// guard and actions, and opening the panels that sit over the HUD. The scene
// wires them (LinkGameplayToController binds what the controller offers);
// an unwired action does nothing and an unwired guard allows.
#include "game/framework/delegate.h"

namespace Tarnwick {

struct GameplayLinks {
    Vornholt::Delegate<bool()> checkCanSelect;   // GameController.CheckCanSelect
    Vornholt::Delegate<void()> buildPiece;       // GameController.BuildPiece
    Vornholt::Delegate<void()> takeItem;         // GameController.TakeItem
    Vornholt::Delegate<void()> interactBtn;      // GameController.InteractBtn
    Vornholt::Delegate<void()> cancelBuild;      // GameController.CancelBuild
    Vornholt::Delegate<void()> rotateBuild;      // GameController.RotateBuild
    Vornholt::Delegate<void()> takeChestSupply;  // GameController.TakeChestSupply

    // ShowScreen of each panel, without hiding the others.
    Vornholt::Delegate<void()> showInventory;    // ScreenInventory
    Vornholt::Delegate<void()> showCraft;        // ScreenCraft
    Vornholt::Delegate<void()> showMission;      // ScreenMissions
    Vornholt::Delegate<void()> showChestSupply;  // ScreenChestSupply
    Vornholt::Delegate<void()> showSettings;     // ScreenSettings
};

}  // namespace Tarnwick
