#pragma once
// The loader with its cover: a canvas over every other one holding a black
// fade and a progress bar with "Loading". Made once per run: a scene that
// finds a loader already alive makes none.
namespace eng {
class World;
}

namespace Tarnwick {

class Loader;

Loader& EnsureLoader(eng::World& world);

}  // namespace Tarnwick
