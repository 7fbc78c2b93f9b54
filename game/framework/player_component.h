#pragma once
// Base of the first-person player's components.
#include "engine/core/object.h"
#include "game/framework/entity_component.h"
#include "game/framework/player.h"

namespace Vornholt {

class PlayerComponent : public EntityComponent {
public:
    Vornholt::Player* Player();

protected:
    PlayerComponent() = default;

private:
    eng::Ref<Vornholt::Player> m_Player;
};

}  // namespace Vornholt
