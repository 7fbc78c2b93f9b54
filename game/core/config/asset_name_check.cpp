#include "game/core/config/asset_name_check.h"

#include <string>

#include "game/core/config/config_loader.h"
#include "game/core/config/issue_collector.h"
#include "game/core/config/json_object_reader.h"

namespace Tarnwick {

namespace {

void CheckName(const std::function<bool(std::string_view)>& has, const std::string& name, const char* kind,
               IssueCollector& issues, std::string path) {
    // An empty name was reported when the file was read.
    if (!has || name.empty() || has(name)) return;
    issues.Report(std::move(path), "\"" + name + "\" is no " + kind);
}

}  // namespace

void CheckAssetNames(const GameConfig& config, const AssetCatalog& catalog,
                     std::vector<ConfigIssue>& issues) {
    IssueCollector items{std::string(ConfigFiles::items), issues};
    const auto& groups = config.itemsConf.itemCategories;
    for (size_t g = 0; g < groups.size(); ++g) {
        for (size_t i = 0; i < groups[g].Items.size(); ++i) {
            const Item& item = groups[g].Items[i];
            const std::string path =
                "itemCategories[" + std::to_string(g) + "].Items[" + std::to_string(i) + "]";
            CheckName(catalog.hasIcon, item.icon.name, "known icon", items, path + ".icon");
            if (!item.buildSet) continue;
            CheckName(catalog.hasTemplate, item.buildSet->worldObject.name, "object template", items,
                      path + ".buildSet.worldObject");
            CheckName(catalog.hasTemplate, item.buildSet->previewObject.name, "object template", items,
                      path + ".buildSet.previewObject");
        }
    }
    IssueCollector missions{std::string(ConfigFiles::missions), issues};
    for (size_t m = 0; m < config.missionConfig.missions.size(); ++m)
        CheckName(catalog.hasIcon, config.missionConfig.missions[m].icon.name, "known icon", missions,
                  JsonObjectReader::ElementPath("missions", m) + ".icon");
    IssueCollector sprites{std::string(ConfigFiles::sprites), issues};
    for (size_t s = 0; s < config.spriteConf.sprites.size(); ++s)
        CheckName(catalog.hasIcon, config.spriteConf.sprites[s].icon.name, "known icon", sprites,
                  JsonObjectReader::ElementPath("sprites", s) + ".icon");
}

}  // namespace Tarnwick
