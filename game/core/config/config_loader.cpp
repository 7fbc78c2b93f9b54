#include "game/core/config/config_loader.h"

#include <string>

#include "engine/core/asset_directory.h"
#include "game/core/config/config_document.h"
#include "game/core/config/config_readers.h"

namespace Tarnwick {

namespace {

// Reads one file into `out`; false when the file could not be read as an object.
template <typename Asset, typename ReadAsset>
bool LoadAsset(const std::filesystem::path& dir, std::string_view fileName, Asset& out, ReadAsset readAsset,
               std::vector<ConfigIssue>& issues) {
    IssueCollector collector{std::string(fileName), issues};
    return ReadConfigFile(dir / fileName, collector, [&](JsonObjectReader& root) { readAsset(root, out); });
}

// Every entry of a list of item names in another file must name an item.
void CheckItemNames(std::string_view file, std::string_view field, const std::vector<std::string>& names,
                    const ItemsConfig& items, std::vector<ConfigIssue>& issues) {
    IssueCollector collector{std::string(file), issues};
    for (size_t i = 0; i < names.size(); ++i) {
        if (!items.FindItemByName(names[i])) {
            collector.Report(JsonObjectReader::ElementPath(std::string(field), i),
                             "\"" + names[i] + "\" names no item in " + std::string(ConfigFiles::items));
        }
    }
}

}  // namespace

std::filesystem::path DefaultConfigDir() {
    return eng::AssetDirectory() / "config";
}

ConfigLoadResult LoadGameConfig(const std::filesystem::path& dir) {
    // Built in place: ingredients point into the item database from here on.
    auto config = std::make_shared<GameConfig>();
    ConfigLoadResult result;
    std::vector<ConfigIssue>& issues = result.issues;

    const bool itemsRead = LoadAsset(dir, ConfigFiles::items, config->itemsConf, ReadItemsConfig, issues);
    LoadAsset(dir, ConfigFiles::player, config->playerConf, ReadPlayerConfig, issues);
    const bool inventoryRead =
        LoadAsset(dir, ConfigFiles::inventory, config->invConf, ReadInventoryConfig, issues);
    const bool chestRead = LoadAsset(dir, ConfigFiles::chest, config->chestConf, ReadChestConfig, issues);
    LoadAsset(dir, ConfigFiles::missions, config->missionConfig, ReadMissionConfig, issues);
    LoadAsset(dir, ConfigFiles::res, config->resConf, ReadResConfig, issues);
    LoadAsset(dir, ConfigFiles::sprites, config->spriteConf, ReadSpriteConfig, issues);
    LoadAsset(dir, ConfigFiles::ads, config->adsConf, ReadAdsConfig, issues);
    LoadAsset(dir, ConfigFiles::shark, config->sharkConf, ReadSharkConfig, issues);

    if (itemsRead && inventoryRead)
        CheckItemNames(ConfigFiles::inventory, "itemsStarter", config->invConf.itemsStarter,
                       config->itemsConf, issues);
    if (itemsRead && chestRead)
        CheckItemNames(ConfigFiles::chest, "nameSupplies", config->chestConf.nameSupplies, config->itemsConf,
                       issues);

    if (issues.empty()) result.config = std::move(config);
    return result;
}

}  // namespace Tarnwick
