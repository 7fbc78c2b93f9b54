#pragma once
// What building pieces and build mode ask of the rest of the game. The
// scene's wiring step points them at the game controller, the sound manager,
// the pools, the equipment and the missions; an unwired link does nothing.
#include <string>
#include <vector>

#include "game/core/config/enums.h"
#include "game/framework/delegate.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace Tarnwick {

class CraftableBuild;
class FishnetBuild;
struct Item;

// Shared by every piece under one building parent (BuildingParent::links).
struct BuildingPieceLinks {
    Vornholt::Delegate<void(bool, const std::string&)> updTargetStat;  // GameController.UpdTargetStat
    Vornholt::Delegate<void(float)> setTargetValue;                    // GameController.SetTargetValue
    Vornholt::Delegate<void(int, float)> playSoundOther;               // SoundManager.PlaySoundOther
    Vornholt::Delegate<eng::GameObject*(int)> getObjPool;              // ObjectController.GetObjPool
    Vornholt::Delegate<void(float)> reachChanged;                      // BoxItemController.FitToRaft
};

// What interactive pieces do (the game controller) and what they need. Pieces
// on the raft take their building parent's; the boat has its own.
struct InteractLinks {
    Vornholt::Delegate<void(eng::GameObject*)> openChest;        // GameController.OpenChest
    Vornholt::Delegate<void(CraftableBuild&)> openWorkbench;     // GameController.OpenWorkbench
    Vornholt::Delegate<void(FishnetBuild&)> openFishnet;         // GameController.OpenFishnet
    Vornholt::Delegate<void()> setBoat;                          // GameController.SetBoat
    Vornholt::Delegate<void(CraftableBuild&)> setCompleteCraft;  // GameController.SetCompleteCraft
    Vornholt::Delegate<std::vector<const Item*>(CraftCategory, ItemCategory)> getFishnetItems;  // inventory
    Vornholt::Delegate<eng::Transform*()> viewer;                // the world camera: doors swing away from it
    Vornholt::Delegate<void(int, float)> playSoundOther;         // SoundManager.PlaySoundOther
};

struct PlayerBuilderLinks {
    Vornholt::Delegate<void()> tryUseHammer;             // the hammer's swing (equipment)
    Vornholt::Delegate<void(int, float)> playSoundOther;  // SoundManager.PlaySoundOther
    Vornholt::Delegate<void(int)> setMission;            // mission progress by number
    Vornholt::Delegate<void(int)> addExp;                // GameController.AddExp
    Vornholt::Delegate<void()> removeItemsBuild;         // GameController.RemoveItemsBuild
};

}  // namespace Tarnwick
