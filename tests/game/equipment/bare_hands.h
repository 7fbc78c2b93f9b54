#pragma once
// A player object with its hands and no models, woken together: where the
// equipment tests start.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/equipment/equipment_controller.h"
#include "game/framework/player.h"

namespace Tarnwick::test {

struct BareHands {
    Vornholt::Player* player = nullptr;
    EquipmentController* hands = nullptr;
};

inline BareHands MakeBareHands(eng::World& world) {
    eng::GameObject* root = world.CreateObject("Player");
    eng::World::DeferAwakeScope defer(world);
    BareHands rig{root->AddComponent<Vornholt::Player>(), root->AddComponent<EquipmentController>()};
    rig.hands->_player = rig.player;
    rig.hands->m_ItemUseTransform = &root->GetTransform();
    return rig;
}

}  // namespace Tarnwick::test
