#pragma once
// The ranged weapons in the hands: the pistol (a hitscan gun with an eight
// round magazine, its rounds showing in a window on the slide) and the bow
// with its arrows; and the hit effects of the surfaces with the pools every
// effect object comes from.
namespace eng {
class AnimationLibrary;
class World;
}  // namespace eng

namespace Tarnwick {

class EquipmentController;
struct HandItemsRig;
struct SurfacesConfig;

// The names the pooled effect objects are registered under.
namespace RangedTemplates {
inline constexpr const char* kArrow = "ArrowProjectile";
inline constexpr const char* kMuzzleFlash = "PistolMuzzleFlash";
inline constexpr const char* kTracer = "PistolTracer";
inline constexpr const char* kCasing = "PistolCasing";
inline constexpr const char* kMagazine = "PistolMagazine";
inline constexpr const char* kRound = "PistolRound";
}  // namespace RangedTemplates

// Registers the templates above; the game scene does it once, benchmarks and tests may too.
void RegisterRangedTemplates();

// Adds the pistol and the bow to `hands`, the pools and the surface effects
// (none without `surfaces`), and points the hands' hit effects at them.
void BuildRangedItems(eng::World& world, const HandItemsRig& rig, const eng::AnimationLibrary& clips,
                      EquipmentController& hands, const SurfacesConfig* surfaces);

}  // namespace Tarnwick
