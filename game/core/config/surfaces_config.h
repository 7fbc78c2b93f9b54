#pragma once
// The surface kinds a hit or a footstep can meet (wood, water, metal, ...):
// which object tags belong to each, and the sound and particles of each
// effect, by the names of the game's synthesised sounds and particle looks.
// Loaded from the asset folder's surfaces/, one file per surface.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/core/config/config_issue.h"

namespace Tarnwick {

struct SurfaceEffectDef {
    std::vector<std::string> sounds;  // synthesised sound names; empty: silent
    glm::vec2 volume{0.5f, 0.7f};
    glm::vec2 pitch{0.9f, 1.1f};
    std::string particles;  // a particle look's name; empty: none
};

struct SurfaceDef {
    std::string name;  // the file's stem
    std::vector<std::string> registeredTags;
    SurfaceEffectDef softFootstep;
    SurfaceEffectDef fallImpact;  // carried; nothing plays it
    SurfaceEffectDef bulletHit;
};

struct SurfacesConfig {
    std::vector<SurfaceDef> surfaces;  // in file-name order
    std::string defaultSurface;        // the one marked "isDefault": what untagged objects are
};

struct SurfacesLoadResult {
    std::shared_ptr<const SurfacesConfig> config;  // null when there are issues
    std::vector<ConfigIssue> issues;
    bool Ok() const { return config != nullptr; }
};

std::filesystem::path DefaultSurfacesDir();  // <asset dir>/surfaces
SurfacesLoadResult LoadSurfacesConfig(const std::filesystem::path& dir = DefaultSurfacesDir());

}  // namespace Tarnwick
