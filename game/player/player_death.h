#pragma once
// The player's head body. It only matters for a ragdoll death, which this
// game does not use, so it is parked as soon as the entity starts.
#include "game/framework/player_component.h"

namespace eng {
class Rigidbody;
}

namespace Vornholt {

class PlayerDeath : public PlayerComponent {
public:
    eng::Rigidbody* m_Head = nullptr;  // set by the scene

    void OnEntityStart() override;
};

}  // namespace Vornholt
