// Benchmarks build game parts that show the game's art by name, as the game
// does once it has registered its content at start-up.
#include "game/content/register_content.h"

namespace {

const bool kRegistered = (Tarnwick::RegisterContent(), true);

}  // namespace
