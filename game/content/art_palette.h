/*
 * Holds the shared colour constants that the mesh builders pass in for their parts. Each is red,
 * green, blue and alpha from 0 to 1, with alpha fixed at 1, so the colours are opaque. Many are
 * used by several models, so changing one value recolours all of those together.
 */
#pragma once
// The colours of the procedural art: warm sunlit wood, bright plastics and
// saturated greens, chosen to stay apart on a small screen in sea light.
#include <glm/vec4.hpp>

namespace Tarnwick::palette {

// kWoodLight, kWood and kWoodDark go down in brightness at a similar hue. Models set them side by
// side to part boards from frames, so keep the steps between them visible.
inline constexpr glm::vec4 kWoodLight{0.80f, 0.61f, 0.39f, 1.0f};
inline constexpr glm::vec4 kWood{0.66f, 0.46f, 0.27f, 1.0f};
inline constexpr glm::vec4 kWoodDark{0.50f, 0.33f, 0.19f, 1.0f};
inline constexpr glm::vec4 kWoodWeathered{0.64f, 0.54f, 0.42f, 1.0f};
inline constexpr glm::vec4 kLog{0.58f, 0.40f, 0.24f, 1.0f};
inline constexpr glm::vec4 kLogEnd{0.88f, 0.74f, 0.52f, 1.0f};
inline constexpr glm::vec4 kRope{0.86f, 0.76f, 0.54f, 1.0f};
inline constexpr glm::vec4 kRopeDark{0.66f, 0.55f, 0.36f, 1.0f};

// In the two metals blue is the strongest channel, which keeps them cool beside the red-heavy
// woods.
inline constexpr glm::vec4 kMetal{0.66f, 0.69f, 0.72f, 1.0f};
inline constexpr glm::vec4 kMetalDark{0.30f, 0.32f, 0.36f, 1.0f};
inline constexpr glm::vec4 kRust{0.66f, 0.36f, 0.20f, 1.0f};

inline constexpr glm::vec4 kPlasticBlue{0.20f, 0.56f, 0.88f, 1.0f};
// Shared widely: the supply chest's cross, the bottle's band, the bed's pillow, the table's cup
// and the lower hull of the boat.
inline constexpr glm::vec4 kPlasticWhite{0.93f, 0.95f, 0.96f, 1.0f};
inline constexpr glm::vec4 kPlasticRed{0.88f, 0.26f, 0.22f, 1.0f};
inline constexpr glm::vec4 kPlasticYellow{0.99f, 0.80f, 0.18f, 1.0f};
inline constexpr glm::vec4 kPlasticOrange{0.98f, 0.55f, 0.14f, 1.0f};
inline constexpr glm::vec4 kBottle{0.55f, 0.82f, 0.92f, 1.0f};

// kLeaf and kLeafDark alternate between neighbouring leaflets, so they must differ enough for
// single leaves to show.
inline constexpr glm::vec4 kLeaf{0.38f, 0.70f, 0.26f, 1.0f};
inline constexpr glm::vec4 kLeafDark{0.22f, 0.50f, 0.18f, 1.0f};
inline constexpr glm::vec4 kLeafDry{0.72f, 0.70f, 0.32f, 1.0f};

inline constexpr glm::vec4 kSkin{0.94f, 0.74f, 0.58f, 1.0f};
inline constexpr glm::vec4 kSkinShade{0.82f, 0.60f, 0.46f, 1.0f};
inline constexpr glm::vec4 kSleeve{0.24f, 0.46f, 0.72f, 1.0f};

// The stones are grey or nearly so, with the channels at most 0.02 apart.
inline constexpr glm::vec4 kStone{0.62f, 0.62f, 0.60f, 1.0f};
inline constexpr glm::vec4 kStoneDark{0.44f, 0.44f, 0.44f, 1.0f};
inline constexpr glm::vec4 kBrick{0.74f, 0.40f, 0.27f, 1.0f};
inline constexpr glm::vec4 kSoot{0.18f, 0.17f, 0.17f, 1.0f};

inline constexpr glm::vec4 kSharkTop{0.43f, 0.51f, 0.60f, 1.0f};
inline constexpr glm::vec4 kSharkBelly{0.93f, 0.93f, 0.90f, 1.0f};
inline constexpr glm::vec4 kBlack{0.06f, 0.06f, 0.07f, 1.0f};

inline constexpr glm::vec4 kFire{1.0f, 0.62f, 0.14f, 1.0f};
inline constexpr glm::vec4 kEmber{1.0f, 0.36f, 0.06f, 1.0f};
inline constexpr glm::vec4 kWater{0.20f, 0.55f, 0.75f, 1.0f};

inline constexpr glm::vec4 kSoil{0.38f, 0.26f, 0.16f, 1.0f};
inline constexpr glm::vec4 kCloth{0.90f, 0.86f, 0.74f, 1.0f};
inline constexpr glm::vec4 kClothRed{0.78f, 0.24f, 0.22f, 1.0f};
inline constexpr glm::vec4 kNet{0.90f, 0.88f, 0.80f, 1.0f};
inline constexpr glm::vec4 kFloat{0.96f, 0.40f, 0.20f, 1.0f};

}  // namespace Tarnwick::palette
