#pragma once
// The object templates of the raft's pieces and of their placement previews,
// made from the building records of the item data: each record's
// `worldObject` becomes a piece with its name, health, collider and placement
// effect, and its `previewObject` the translucent preview of the same art.
#include <string>
#include <vector>

namespace Tarnwick {

struct ItemsConfig;

struct BuildingTemplateLayers {
    int piece = 0;             // placed pieces: snapping finds them, previews must not overlap them
    int furnitureSurface = 0;  // the tops of floors furniture may stand on
};

inline constexpr const char* kFoundationTemplate = "Foundation";
inline constexpr const char* kBuildingDestroyEffectTemplate = "BuildingDestroyEffect";

// Registers every record's templates (and the foundation and the break
// effect); a record whose template names no piece art is reported, one line
// each, and gets no template.
std::vector<std::string> RegisterBuildingTemplates(const ItemsConfig& items, const BuildingTemplateLayers& layers);

}  // namespace Tarnwick
