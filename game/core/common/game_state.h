/*
 * Defines the game and player states and turns each into its enumerator's name. The names are
 * string literals, so callers may keep the pointers and must not free them.
 */
#pragma once

namespace Tarnwick {

enum class GameState { NONE = 0, GAME = 1, HOLD = 2 };
enum class PlayerState { DEFAULT = 0, BUILDING = 1, BOAT = 2 };

inline const char* GameStateName(GameState s) {
    switch (s) {
        case GameState::NONE:
            return "NONE";
        case GameState::GAME:
            return "GAME";
        case GameState::HOLD:
            return "HOLD";
    }
    // Reached by a value outside the enumerators, such as 3 cast to GameState.
    return "?";
}

inline const char* PlayerStateName(PlayerState s) {
    switch (s) {
        case PlayerState::DEFAULT:
            return "DEFAULT";
        case PlayerState::BUILDING:
            return "BUILDING";
        case PlayerState::BOAT:
            return "BOAT";
    }
    return "?";
}

}  // namespace Tarnwick
