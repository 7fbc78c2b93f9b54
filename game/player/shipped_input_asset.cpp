/*
 * Reads an input action asset and repairs the result so that the caller gets an asset with the
 * requested map and each expected action in it. Loading goes from file to asset to map to actions,
 * and each stage fills in what the one before could not supply. CheckShippedInputAsset reads the
 * same path but returns the issues without logging or repairing.
 */
#include "game/player/shipped_input_asset.h"

#include <filesystem>
#include <string>

#include "engine/core/asset_directory.h"
#include "engine/core/log.h"
#include "engine/input/input_asset_loader.h"

namespace Tarnwick {

// Pass a relative name: with std::filesystem, an absolute right-hand path replaces the directory
// before it.
std::filesystem::path ShippedInputAssetPath(std::string_view fileName) {
    return eng::AssetDirectory() / "input" / fileName;
}

std::vector<eng::InputAssetIssue> CheckShippedInputAsset(std::string_view fileName) {
    return eng::LoadInputActionAsset(ShippedInputAssetPath(fileName)).issues;
}

std::unique_ptr<eng::InputActionAsset> LoadShippedInputAsset(std::string_view fileName,
                                                             std::string_view assetName,
                                                             std::string_view mapName,
                                                             std::span<const ExpectedInputAction> actions) {
    eng::InputAssetLoadResult loaded = eng::LoadInputActionAsset(ShippedInputAssetPath(fileName));
    for (const eng::InputAssetIssue& issue : loaded.issues) eng::Log::Error("Input asset " + issue.Text());
    std::unique_ptr<eng::InputActionAsset> asset = std::move(loaded.asset);
    // assetName is used just for this empty substitute; a loaded asset is left as it came.
    if (!asset) asset = std::make_unique<eng::InputActionAsset>(std::string(assetName));

    eng::InputActionMap* map = asset->FindMap(mapName);
    if (!map) {
        eng::Log::Error("Input asset " + std::string(fileName) + ": map \"" + std::string(mapName) +
                        "\" is missing");
        // An empty map lets the loop below run as usual: with three expected actions it logs three
        // more errors and adds all three.
        map = &asset->AddMap(std::string(mapName));
    }
    for (const ExpectedInputAction& expected : actions) {
        const eng::InputAction* action = map->FindAction(expected.name);
        if (!action) {
            eng::Log::Error("Input asset " + std::string(fileName) + ": action \"" +
                            std::string(expected.name) + "\" is missing; it gets no bindings");
            map->AddAction(std::string(expected.name), expected.type, expected.controlType);
        } else if (action->Type() != expected.type || action->ControlType() != expected.controlType) {
            // A mismatch is reported but the file's action stays, with its own type and bindings.
            eng::Log::Error("Input asset " + std::string(fileName) + ": action \"" +
                            std::string(expected.name) + "\" has another type than the game reads it with");
        }
    }
    return asset;
}

}  // namespace Tarnwick
