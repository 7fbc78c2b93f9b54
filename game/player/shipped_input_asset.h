#pragma once
// Loads one of the game's action assets from assets/input/ for its wrapper
// class. Whatever the file holds, the wrapper gets every action it names, so
// a broken or missing file costs only input, never a crash: each problem is
// logged as an error and a missing action is added without bindings.
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/input_action_asset.h"
#include "engine/input/input_asset_issue.h"

namespace Tarnwick {

struct ExpectedInputAction {
    std::string_view name;
    eng::InputActionType type;
    eng::InputControlType controlType;
};

// <asset dir>/input/<fileName>; the asset dir follows TARNWICK_ASSET_DIR.
std::filesystem::path ShippedInputAssetPath(std::string_view fileName);

// Every mistake in the file (bad JSON, an unknown binding, a misspelt field),
// for refusing to start with broken data rather than playing without input.
std::vector<eng::InputAssetIssue> CheckShippedInputAsset(std::string_view fileName);

std::unique_ptr<eng::InputActionAsset> LoadShippedInputAsset(std::string_view fileName,
                                                             std::string_view assetName,
                                                             std::string_view mapName,
                                                             std::span<const ExpectedInputAction> actions);

}  // namespace Tarnwick
