#pragma once
// What the hands hold, as data: each hand-held item's kind, look, reach,
// hand-over, sounds, swings or throw and the clips it plays its own way, the
// view model's motion and the camera's motion (assets/config/hands.json).
// Reading names every problem by file, field and reason; clip and controller
// names are checked against the animation library.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "game/core/config/config_issue.h"
#include "game/core/config/enums.h"
#include "game/equipment/camera_physics_handler.h"
#include "game/equipment/equipment_item_info.h"
#include "game/equipment/equipment_physics_info.h"

namespace eng {
class AnimationLibrary;
}

namespace Tarnwick {

struct HandItemClips {
    std::string controller;
    std::vector<std::pair<std::string, std::string>> replace;  // base clip, the item's own
};

struct HandItemConfig {
    std::string name;
    WeaponType kind = WeaponType::Unarmed;
    std::string mesh;  // the tool in the right hand; none for bare hands
    glm::vec3 grip{0.0f};  // Euler degrees of the tool in the hand
    float scale = 1.0f;
    float damage = 10.0f;
    float reach = 2.0f;
    float castRadius = 0.2f;
    float delayEquip = 0.25f;
    HandItemClips arms;
    HandItemClips tool;
    // A MeleeWeaponInfo, UnarmedInfo or ThrowingWeaponInfo, by kind.
    std::unique_ptr<Vornholt::Equipment::EquipmentItemInfo> info;
};

struct HandItemsConfig {
    std::vector<HandItemConfig> items;  // the first is what the hands fall back to
    Vornholt::Equipment::EquipmentPhysicsInfo itemMotion;
    Vornholt::CameraPhysicsPreset cameraMotion;

    const HandItemConfig* Find(std::string_view name) const;
};

inline constexpr const char* kHandItemsFile = "hands.json";

// `library` checks the clip and controller names; null skips that check.
void ReadHandItemsConfig(const nlohmann::json& root, const std::string& file, const eng::AnimationLibrary* library,
                         HandItemsConfig& out, std::vector<ConfigIssue>& issues);

struct HandItemsLoadResult {
    std::shared_ptr<const HandItemsConfig> config;  // null when anything is wrong
    std::vector<ConfigIssue> issues;
    bool Ok() const { return config != nullptr; }
};

// assets/config/hands.json.
HandItemsLoadResult LoadHandItemsConfig(const eng::AnimationLibrary* library);

}  // namespace Tarnwick
