#pragma once
// What makes a piece's template interactive: chests, the four stations with
// their jobs (and the fire of the furnace and the campfire), fishnets and
// garden beds with their catch, and the door's swinging leaf.
#include <string_view>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace Tarnwick {

// Adds the interaction the template named `templateName` has, if any.
void AddInteraction(eng::World& world, eng::GameObject& piece, std::string_view templateName);

}  // namespace Tarnwick
