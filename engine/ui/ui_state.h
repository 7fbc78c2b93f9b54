#pragma once
// The UI as scripts and testers read it, by the names of its objects:
//   "scaleFactor", "canvasSize"            of the first root canvas
//   "buttons": {name: {shown, interactable, pressable}}
//   "texts":   {name: the label's text}
//   "images":  {name: {shown, fill, sprite}}
//   "groups":  {name: alpha}
//   "sliders": {name: value}
// "shown" means active, on a shown canvas and not in a group of alpha 0.
// With several objects of one name, the first in the world wins.
#include <nlohmann/json.hpp>

namespace eng {

class World;

nlohmann::json DescribeUI(World& world);

}  // namespace eng
