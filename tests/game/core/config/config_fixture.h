/*
 * Builds a set of JSON documents in memory, keyed by file name, and gives a gtest fixture that
 * writes them to disk and loads them back. A test edits `files` first and then calls WriteAndLoad.
 * When it needs text that is not valid JSON, it calls WriteAll, replaces one file with WriteText
 * and loads the directory itself. Edits made to `files` after WriteAll do not reach the loader.
 */
#pragma once
// A small, valid configuration written to a fresh temporary directory, which
// each test may break in one or more places before loading it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "game/core/config/config_loader.h"

namespace Tarnwick::test {

// Tests address these entries by position, so group 0 must stay RESOURCES with Plank then Rope,
// and group 1 must keep Floor first. Floor's recipe names Plank and Rope, which gives the loader
// ingredients to link, and Plank leaves out the crafting fields so that their defaults can be
// checked.
inline nlohmann::json MinimalItems() {
    return nlohmann::json::parse(R"({
      "itemCategories": [
        { "category": "RESOURCES", "Items": [
          { "nameItem": "Plank", "description": "wood", "icon": "plank", "categoryItm": "RESOURCES", "stackSize": 20 },
          { "nameItem": "Rope", "description": "rope", "icon": "rope", "categoryItm": "RESOURCES", "stackSize": 20,
            "isCraftable": true, "tabCraft": "TAB_0",
            "recipe": { "requieds": [ { "nameItem": "Plank", "amount": 2 } ], "duration": 3 } } ] },
        { "category": "BUILDING", "Items": [
          { "nameItem": "Floor", "description": "floor", "icon": "floor", "categoryItm": "BUILDING", "stackSize": 1,
            "isCraftable": true, "tabCraft": "TAB_2",
            "recipe": { "requieds": [ { "nameItem": "Plank", "amount": 2 }, { "nameItem": "Rope", "amount": 1 } ],
                        "duration": 0 },
            "buildSet": { "worldObject": "Floor", "previewObject": "FloorPreview", "buildSpace": "FLOOR",
                          "hpObj": 100, "nameTxt": "Floor" } } ] }
      ]
    })");
}

inline std::map<std::string, nlohmann::json> MinimalConfig() {
    std::map<std::string, nlohmann::json> files;
    files[std::string(ConfigFiles::items)] = MinimalItems();
    files[std::string(ConfigFiles::player)] = nlohmann::json::parse(R"({
      "maxHp": 100, "maxFood": 100, "maxOxy": 100, "hpFall": 0.5, "foodFall": 0.1, "oxyFall": 5,
      "farPlaneWater": 60, "farPlaneRaft": 400, "resistance": 0.1 })");
    // Three starter names are what the loader asks for, so dropping one is already an error.
    files[std::string(ConfigFiles::inventory)] = nlohmann::json::parse(R"({
      "cellsCount": 20, "workBenchCount": 12, "workbenchTxt": "WORKBENCH", "fishnetCount": 4,
      "fishnetTxt": "FISHNET", "gardenTxt": "GARDEN", "itemsStarter": ["Plank", "Rope", "Plank"] })");
    files[std::string(ConfigFiles::chest)] = nlohmann::json::parse(R"({
      "chestSettings": { "countCells": 12 }, "timeSupply": 60 })");
    // Five missions are the minimum, since play advances missions 0 to 4.
    files[std::string(ConfigFiles::missions)] = nlohmann::json::parse(R"({ "missions": [
      { "description": "m0", "icon": "m", "countToComplete": 1, "expReward": 10 },
      { "description": "m1", "icon": "m", "countToComplete": 1, "expReward": 10 },
      { "description": "m2", "icon": "m", "countToComplete": 1, "expReward": 10 },
      { "description": "m3", "icon": "m", "countToComplete": 1, "expReward": 10 },
      { "description": "m4", "icon": "m", "countToComplete": 1, "expReward": 10 } ] })");
    // resDelay needs an entry for each kind counted by resCount, here 2 and 2.
    files[std::string(ConfigFiles::res)] = nlohmann::json::parse(R"({ "resCount": 2, "resDelay": [4, 6] })");
    files[std::string(ConfigFiles::sprites)] =
        nlohmann::json::parse(R"({ "sprites": [ { "name": "Backpack", "icon": "ui_backpack" } ] })");
    // The key has the 86 characters and the unit ids the 16 lowercase hexadecimal digits that the
    // loader expects.
    files[std::string(ConfigFiles::ads)] = nlohmann::json{
        {"sdkKey", std::string(86, 'K')}, {"interstitialUnitId", "0123456789abcdef"},
        {"rewardedUnitId", "fedcba9876543210"}, {"delayAds", 120}, {"showAdsStart", true},
        {"initSeconds", 0.2}, {"loadSeconds", 1}, {"timeoutSeconds", 5}, {"interstitialSeconds", 5},
        {"rewardedSeconds", 5}};
    // patrolRing is a flat list of x, z pairs, so these eight numbers are four points: (8, 0), (0,
    // 8), (-8, 0) and (0, -8). diveHeight must stay below swimHeight, as -4 is below -0.6.
    files[std::string(ConfigFiles::shark)] = nlohmann::json::parse(R"({
      "patrolRing": [8, 0, 0, 8, -8, 0, 0, -8], "swimHeight": -0.6, "diveHeight": -4, "speedMove": 1.5,
      "maxSpeed": 3, "speedDive": 1.2, "maxSpeedRot": 1.6, "reach": 1.8, "maxHp": 100, "damage": 5,
      "biteDelay": 1, "respawnDelay": 30, "timeFloatUp": 2, "timeToHunt": 5 })");
    return files;
}

class ConfigDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Parameterized tests have slashes in their suite and test names, which would otherwise
        // make nested directories that TearDown removes only in part.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        // The pid keeps parallel runs from several build directories apart.
        dir = std::filesystem::temp_directory_path() /
              ("tarnwick_config_" + name + "_" + std::to_string(::getpid()));
        // A directory left by an aborted run with the same pid would bring stale files into this
        // test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        files = MinimalConfig();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void WriteText(std::string_view file, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a loader opens the file.
        std::ofstream(dir / file, std::ios::binary) << text;
    }
    // Writes every file of `files`; files absent from the map are not written.
    void WriteAll() const {
        for (const auto& [file, content] : files) WriteText(file, content.dump(2));
    }
    ConfigLoadResult WriteAndLoad() const {
        WriteAll();
        return LoadGameConfig(dir);
    }

    std::filesystem::path dir;
    std::map<std::string, nlohmann::json> files;
};

// For failure messages: every issue on its own line.
inline std::string IssueList(const ConfigLoadResult& result) {
    return FormatConfigIssues(result.issues);
}

}  // namespace Tarnwick::test
