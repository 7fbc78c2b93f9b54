#pragma once
// An entity that walks, jumps, aims, reloads and uses hand-held items.
#include "game/framework/activity.h"
#include "game/framework/attempt.h"
#include "game/framework/entity.h"
#include "game/framework/value.h"

namespace Tarnwick {
class WeaponItem;
}

namespace Vornholt {

class Humanoid : public Entity {
public:
    Value<float> MovementSpeedFactor{1.0f};
    Value<Tarnwick::WeaponItem*> ActiveEquipmentItem;
    Value<bool> Interact{false};
    // (continuous use, use type)
    Attempt<bool, int> UseItem;
    Activity Walk;
    Activity Jump;
    Activity Aim;
    Activity Reload;
};

}  // namespace Vornholt
