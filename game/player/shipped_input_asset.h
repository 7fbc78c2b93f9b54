#pragma once
// Loads one of the game's action assets from assets/input/ for its wrapper
// class. Whatever the file holds, the wrapper gets every action it names, so
// a broken or missing file costs only input, never a crash: each problem is
// logged as an error and a missing action is added without bindings.
#include <memory>
#include <span>
#include <string_view>

#include "engine/input/input_action_asset.h"

namespace Tarnwick {

struct ExpectedInputAction {
    std::string_view name;
    eng::InputActionType type;
    eng::InputControlType controlType;
};

std::unique_ptr<eng::InputActionAsset> LoadShippedInputAsset(std::string_view fileName,
                                                             std::string_view assetName,
                                                             std::string_view mapName,
                                                             std::span<const ExpectedInputAction> actions);

}  // namespace Tarnwick
