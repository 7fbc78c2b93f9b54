#pragma once
// An entity component that needs the humanoid's channels.
#include "engine/core/object.h"
#include "game/framework/entity_component.h"
#include "game/framework/humanoid.h"

namespace Vornholt {

class HumanoidComponent : public EntityComponent {
public:
    Vornholt::Humanoid* Humanoid();

private:
    eng::Ref<Vornholt::Humanoid> m_Humanoid;
};

}  // namespace Vornholt
