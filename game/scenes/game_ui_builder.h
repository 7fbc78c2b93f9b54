#pragma once
// The Game scene's user interface: the screens' canvas, the HUD with the
// touch controls under it, the backpack view, the message rows and the
// inventory that owns the backpack's cells.
namespace eng {
class World;
}

namespace Tarnwick {

void BuildGameUi(eng::World& world);

}  // namespace Tarnwick
