#include "game/core/config/config_readers.h"

namespace Tarnwick {

namespace {
constexpr float kLeastSeaFloorDepth = 3.0f;
constexpr float kMostSeaFloorDepth = 500.0f;
}  // namespace

void ReadPlayerConfig(JsonObjectReader& root, PlayerConfig& out) {
    // The bars divide by the maxima, so they must be above 0.
    root.Read("maxHp", out.maxHp, NumberRule::Positive);
    root.Read("maxFood", out.maxFood, NumberRule::Positive);
    root.Read("maxOxy", out.maxOxy, NumberRule::Positive);
    root.Read("hpFall", out.hpFall, NumberRule::NonNegative);
    root.Read("foodFall", out.foodFall, NumberRule::NonNegative);
    root.Read("oxyFall", out.oxyFall, NumberRule::NonNegative);
    root.Read("farPlaneWater", out.farPlaneWater, NumberRule::Positive);
    root.Read("farPlaneRaft", out.farPlaneRaft, NumberRule::Positive);
    // Outside [0, 1] damage would heal or be amplified.
    root.Read("resistance", out.resistance, NumberRule::Fraction);
    // Optional, so older files keep working with the default. The floor must
    // lie below a swimmer floating at the surface.
    root.Read("seaFloorDepth", out.seaFloorDepth, NumberRule::Any, Presence::Optional);
    if (out.seaFloorDepth < kLeastSeaFloorDepth || out.seaFloorDepth > kMostSeaFloorDepth)
        root.Report("seaFloorDepth", "must be from 3 to 500 metres");
}

}  // namespace Tarnwick
