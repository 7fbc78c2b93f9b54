#pragma once
// "screens" in the state dump: the names of the screens shown, in drawing
// order (null outside a scene with a screen framework).
namespace eng {
class StateDump;
}

namespace Tarnwick {

void RegisterScreensState(eng::StateDump& dump);

}  // namespace Tarnwick
