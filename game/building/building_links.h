#pragma once
// What building pieces and build mode ask of the rest of the game. The
// scene's wiring step points them at the game controller, the sound manager,
// the pools, the equipment and the missions; an unwired link does nothing.
#include <string>

#include "game/framework/delegate.h"

namespace eng {
class GameObject;
}

namespace Tarnwick {

// Shared by every piece under one building parent (BuildingParent::links).
struct BuildingPieceLinks {
    Vornholt::Delegate<void(bool, const std::string&)> updTargetStat;  // GameController.UpdTargetStat
    Vornholt::Delegate<void(float)> setTargetValue;                    // GameController.SetTargetValue
    Vornholt::Delegate<void(int, float)> playSoundOther;               // SoundManager.PlaySoundOther
    Vornholt::Delegate<eng::GameObject*(int)> getObjPool;              // ObjectController.GetObjPool
    Vornholt::Delegate<void(float)> reachChanged;                      // BoxItemController.FitToRaft
};

struct PlayerBuilderLinks {
    Vornholt::Delegate<void()> tryUseHammer;             // the hammer's swing (equipment)
    Vornholt::Delegate<void(int, float)> playSoundOther;  // SoundManager.PlaySoundOther
    Vornholt::Delegate<void(int)> setMission;            // mission progress by number
    Vornholt::Delegate<void(int)> addExp;                // GameController.AddExp
    Vornholt::Delegate<void()> removeItemsBuild;         // GameController.RemoveItemsBuild
};

}  // namespace Tarnwick
