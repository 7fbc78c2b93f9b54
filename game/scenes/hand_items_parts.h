#pragma once
// What every hand-held item's builder shares: the procedural arms, sounds
// from synthesised clips, kicks, and the common hand-over settings.
#include <initializer_list>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/content/sound_synth.h"
#include "game/equipment/equipment_item_info.h"
#include "game/equipment/sound_player.h"
#include "game/equipment/spring.h"

namespace eng {
class GameObject;
class Transform;
class World;
}  // namespace eng

namespace Tarnwick {

struct Arms {
    eng::GameObject* root = nullptr;
    eng::Transform* handR = nullptr;
};

// Arms from the shoulders under `item`: "ArmR"/"ArmL" rest at zero under a
// fixed shoulder, so clips move them by offsets.
Arms BuildArms(eng::World& world, eng::GameObject& item, int layer);

Vornholt::SoundPlayer Sound(std::initializer_list<SynthSound> clips, glm::vec2 volume, glm::vec2 pitch = {0.9f, 1.1f});

// A kick: rotation in degrees, position in hundredths of a metre, spread over `distribution` steps.
Vornholt::RecoilForce Kick(glm::vec3 rotation, glm::vec3 positionHundredths, int distribution);

// Taking out and putting away: durations, speed, sound and camera nod.
void CommonToggle(Vornholt::Equipment::EquipmentItemInfo& info);

}  // namespace Tarnwick
