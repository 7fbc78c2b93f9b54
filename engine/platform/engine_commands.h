#pragma once
// Console commands and state-dump fields that belong to the engine itself
// (clock, scenes, objects, the store); the game adds its own.
namespace eng {

class Console;
class StateDump;
class World;
class KeyValueStore;

struct EngineCommandTargets {
    World& world;
    KeyValueStore& store;
    bool& quitRequested;
};

void RegisterEngineCommands(Console& console, const EngineCommandTargets& targets);
void RegisterEngineState(StateDump& dump, World& world, KeyValueStore& store);

}  // namespace eng
