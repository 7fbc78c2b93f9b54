#pragma once
// Reads action assets from JSON:
//
//   { "name": "PlayerInput",
//     "maps": [ { "name": "gameplay",
//                 "actions": [ { "name": "move", "type": "Value", "controlType": "Vector2",
//                                "processors": "",  (optional, applied after the bindings')
//                                "bindings": [
//                                  { "composite": "2D Vector",
//                                    "parts": { "up": "<Keyboard>/w", "down": "<Keyboard>/s",
//                                               "left": "<Keyboard>/a", "right": "<Keyboard>/d" } },
//                                  { "path": "<Gamepad>/leftStick", "processors": "" } ] } ] } ] }
//
// Every mistake is reported with the file, the field and the reason. What is
// sound still loads: a bad binding or action is left out, the rest is kept.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/input_action_asset.h"
#include "engine/input/input_asset_issue.h"

namespace eng {

struct InputAssetLoadResult {
    std::unique_ptr<InputActionAsset> asset;  // null when the file is unreadable or not an asset at all
    std::vector<InputAssetIssue> issues;

    bool Ok() const { return asset && issues.empty(); }
};

InputAssetLoadResult LoadInputActionAsset(const std::filesystem::path& file);
// `fileName` only labels the issues.
InputAssetLoadResult ParseInputActionAsset(std::string_view text, std::string_view fileName);

}  // namespace eng
