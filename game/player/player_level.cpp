#include "game/player/player_level.h"

#include <cmath>

namespace Tarnwick {

namespace {
constexpr float kExpPerLevelUnit = 100.0f;

// In double: 100 * (L + 1)^2 passes the int range near the top levels.
double LevelStart(int level) {
    const double l = level;
    return kExpPerLevelUnit * l * l;
}
}  // namespace

int LevelForExp(int exp) {
    if (exp <= 0) return 0;
    return static_cast<int>(std::floor(std::sqrt(static_cast<float>(exp) / kExpPerLevelUnit)));
}

float LevelProgress(int exp, int level) {
    const double start = LevelStart(level);
    const double span = LevelStart(level + 1) - start;
    return static_cast<float>((exp - start) / span);
}

}  // namespace Tarnwick
