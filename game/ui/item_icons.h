#pragma once
// Pictures for the item, mission and message icons of the shipped data that
// the renderer has no design for, painted into the UI atlas under their names.
namespace Tarnwick {

void DefineItemIcons();

}  // namespace Tarnwick
