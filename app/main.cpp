// The game executable: the engine's application running the game module.
#include "engine/platform/game_module.h"
#include "game/game_module.h"

int main(int argc, char** argv) {
    return eng::RunApplication(argc, argv, Tarnwick::CreateGameModule());
}
