#pragma once
// The advertising object of the whole run ("Ads"): AdsShow with the service
// and its settings, and the card the in-game service draws, on a canvas
// under the loader's cover and over every screen.
namespace eng {
class LocalAdProvider;
class World;
}  // namespace eng

namespace Tarnwick {

class AdsShow;
struct AdsConfig;

// The one that lives already, or a new one.
AdsShow& EnsureAds(eng::World& world, const AdsConfig& config, eng::LocalAdProvider& provider);

}  // namespace Tarnwick
