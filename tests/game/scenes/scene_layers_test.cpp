// The game's layers come from headers of several directories; two of them on
// one number make rays and cameras meet what they should not (the take ray
// finding floor tops, a swing at the shark stopping on the deck).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "game/inventory/pickup_layer.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/scene_layers.h"

namespace Tarnwick {
namespace {

TEST(SceneLayers, EveryLayerHasANumberOfItsOwn) {
    const std::pair<const char*, int> layers[] = {
        {"default", kDefaultLayer},   {"trigger", kTriggerLayer},   {"water", kWaterLayer},
        {"player", kPlayerLayer},     {"view model", kViewModelLayer}, {"debris", kDebrisLayer},
        {"building", kBuildingLayer}, {"shark", kSharkLayer},       {"pickup", kPickupLayer},
        {"furniture surface", kFurnitureSurfaceLayer},
    };
    std::set<int> seen;
    for (const auto& [name, layer] : layers) {
        EXPECT_TRUE(layer >= 0 && layer < 32) << name << " layer " << layer;
        EXPECT_TRUE(seen.insert(layer).second) << name << " layer " << layer << " is taken by another";
    }
}

}  // namespace
}  // namespace Tarnwick
