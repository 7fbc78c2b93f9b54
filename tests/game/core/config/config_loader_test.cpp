/*
 * Breaks a valid configuration in one way after another and checks which issues the loader
 * returns, by file, field path and reason. Single-field breaks and malformed texts run as
 * parameterized tables, while the remaining tests cover cases that need several edits or raw text.
 * Field cases change the in-memory documents before writing; syntax cases write the valid set
 * first and then replace one file. Where a test compares the whole issue list, a new or reordered
 * message from the loader makes it fail.
 */
#include "game/core/config/config_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "game/core/config/asset_name_check.h"
#include "tests/game/core/config/config_fixture.h"

namespace Tarnwick::test {
namespace {

using ::testing::HasSubstr;

// File and path must match exactly, the reason only in part. Other issues in the result are
// ignored, because one break can cause several: renaming Rope also affects Floor's recipe and the
// starter list, which refer to it by name.
bool HasIssue(const ConfigLoadResult& result, const std::string& file, const std::string& path,
              const std::string& reasonPart) {
    for (const ConfigIssue& issue : result.issues) {
        if (issue.file == file && issue.path == path && issue.reason.find(reasonPart) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST_F(ConfigDirTest, MinimalConfigLoadsWithLinkedIngredients) {
    const ConfigLoadResult result = WriteAndLoad();
    ASSERT_TRUE(result.Ok()) << IssueList(result);
    EXPECT_TRUE(result.issues.empty());

    const ItemsConfig& items = result.config->itemsConf;
    const Item* floor = items.FindItemByName("Floor");
    ASSERT_NE(floor, nullptr);
    ASSERT_TRUE(floor->buildSet.has_value());
    EXPECT_EQ(floor->buildSet->buildSpace, BuildingSpace::FLOOR);
    EXPECT_EQ(floor->buildSet->worldObject.name, "Floor");
    ASSERT_EQ(floor->recipe.requieds.size(), 2u);
    // Compares addresses: the loader must point the ingredient at the item stored in the database,
    // not at a copy.
    EXPECT_EQ(floor->recipe.requieds[0].item, items.FindItemByName("Plank"));
    EXPECT_EQ(floor->recipe.requieds[1].item, items.FindItemByName("Rope"));
    // Defaults of fields the file leaves out.
    EXPECT_EQ(floor->recipe.itemsToAdd, 1);
    const Item* plank = items.FindItemByName("Plank");
    EXPECT_FALSE(plank->isCraftable);
    EXPECT_FALSE(plank->buildSet.has_value());
    EXPECT_EQ(plank->tabCraft, CraftCategory::TAB_0);
}

// One broken field per case: set to a value, or removed when `value` is empty.
struct BrokenField {
    // Becomes the last part of the test name, so it must be unique in the table and made of
    // letters, digits or underscores.
    std::string label;
    std::string file;
    // JSON pointer into the document, while `path` uses the loader's own notation:
    // "/chestSettings/countCells" and "chestSettings.countCells" name the same field. The two name
    // different fields when the loader blames another one, as when raising resCount to 3 is
    // reported at resDelay.
    std::string pointer;
    std::optional<nlohmann::json> value;
    std::string path;        // expected field path in the issue
    std::string reasonPart;  // expected part of the reason
};

// gtest finds this overload through the namespace of the type and uses it to print the parameter;
// without it a failing case would show raw bytes.
void PrintTo(const BrokenField& broken, std::ostream* os) {
    *os << broken.label;
}
std::string Label(const ::testing::TestParamInfo<BrokenField>& info) {
    return info.param.label;
}

class ConfigBrokenFieldTest : public ConfigDirTest, public ::testing::WithParamInterface<BrokenField> {};

TEST_P(ConfigBrokenFieldTest, IsReportedWithFileAndPath) {
    const BrokenField& broken = GetParam();
    nlohmann::json& doc = files.at(broken.file);
    const nlohmann::json::json_pointer pointer(broken.pointer);
    if (broken.value) {
        // Assigning through the pointer also creates what is not there: "/seaFloorDepth" adds a
        // key and "/sprites/1" appends to the one-element list. An empty pointer stands for the
        // whole document, which is how the root becomes an array.
        doc[pointer] = *broken.value;
    } else {
        // Removal goes through the parent, so a case without a value needs a pointer that is not
        // empty.
        nlohmann::json& parent = doc[pointer.parent_pointer()];
        if (parent.is_array()) {
            // Arrays are erased by index and objects by key, and nlohmann::json throws if the
            // wrong kind is used. For "/missions/4" the parent is the list and the index is 4,
            // which leaves four missions.
            parent.erase(std::stoul(pointer.back()));
        } else {
            parent.erase(pointer.back());
        }
    }

    const ConfigLoadResult result = WriteAndLoad();

    EXPECT_FALSE(result.Ok());
    // One issue is enough to withhold the whole configuration, so callers do not get a partly
    // filled one.
    EXPECT_EQ(result.config, nullptr);
    EXPECT_TRUE(HasIssue(result, broken.file, broken.path, broken.reasonPart)) << IssueList(result);
}

const nlohmann::json kFiveIngredients = nlohmann::json::parse(R"([
  { "nameItem": "Plank", "amount": 1 }, { "nameItem": "Plank", "amount": 1 }, { "nameItem": "Plank", "amount": 1 },
  { "nameItem": "Plank", "amount": 1 }, { "nameItem": "Rope", "amount": 1 } ])");

// The order of the cases does not matter. Several values are chosen to pass one check and reach
// another: 3000000000 is above the 32-bit maximum of 2147483647 and fails as a number, while
// 2000000000 fits and must be stopped by the limit of 200 cells. Likewise "tab_2" and "rope"
// differ from valid names only in case, a diveHeight of 0 lies above the swimHeight of -0.6, and
// three patrol numbers leave the last x without a z.
INSTANTIATE_TEST_SUITE_P(
    Fields, ConfigBrokenFieldTest,
    ::testing::Values(
        BrokenField{"MissingField", "items.json", "/itemCategories/0/Items/0/stackSize", std::nullopt,
                    "itemCategories[0].Items[0].stackSize", "missing"},
        BrokenField{"MissingNestedField", "chest.json", "/chestSettings/countCells", std::nullopt,
                    "chestSettings.countCells", "missing"},
        BrokenField{"StringForNumber", "player.json", "/maxHp", "a lot", "maxHp",
                    "expected a number, got a string \"a lot\""},
        BrokenField{"FractionForWholeNumber", "items.json", "/itemCategories/0/Items/1/stackSize", 2.5,
                    "itemCategories[0].Items[1].stackSize", "expected a whole number, got 2.5"},
        BrokenField{"NumberBeyondInt32", "inventory.json", "/cellsCount", 3000000000LL, "cellsCount",
                    "does not fit a 32-bit integer"},
        BrokenField{"NumberForBool", "items.json", "/itemCategories/0/Items/1/isCraftable", 1,
                    "itemCategories[0].Items[1].isCraftable", "expected true or false"},
        BrokenField{"ObjectExpected", "missions.json", "/missions/0", 3, "missions[0]",
                    "expected an object, got a number 3"},
        BrokenField{"UnknownEnumName", "items.json", "/itemCategories/1/Items/0/buildSet/buildSpace", "ROOF",
                    "itemCategories[1].Items[0].buildSet.buildSpace", "\"ROOF\" is no BuildingSpace"},
        BrokenField{"EnumNameInWrongCase", "items.json", "/itemCategories/1/Items/0/tabCraft", "tab_2",
                    "itemCategories[1].Items[0].tabCraft", "\"tab_2\" is no CraftCategory"},
        BrokenField{"EnumAsNumber", "items.json", "/itemCategories/0/Items/0/categoryItm", 5,
                    "itemCategories[0].Items[0].categoryItm",
                    "expected a name of ItemCategory, got a number 5"},
        BrokenField{"DanglingIngredient", "items.json",
                    "/itemCategories/1/Items/0/recipe/requieds/1/nameItem", "rope",
                    "itemCategories[1].Items[0].recipe.requieds[1].nameItem", "\"rope\" names no item"},
        BrokenField{"DanglingStarterName", "inventory.json", "/itemsStarter/2", "Nails", "itemsStarter[2]",
                    "\"Nails\" names no item in items.json"},
        BrokenField{"EmptyItemName", "items.json", "/itemCategories/0/Items/1/nameItem", "",
                    "itemCategories[0].Items[1].nameItem", "is empty"},
        BrokenField{"MisspeltField", "sprites.json", "/sprites/0/icn", "x", "sprites[0].icn",
                    "unknown field"},
        BrokenField{"BuildingWithoutPiece", "items.json", "/itemCategories/1/Items/0/buildSet", std::nullopt,
                    "itemCategories[1].Items[0].buildSet", "a BUILDING item places a building piece"},
        BrokenField{"PieceNameDiffersFromItem", "items.json", "/itemCategories/1/Items/0/buildSet/nameTxt",
                    "Floor piece", "itemCategories[1].Items[0].buildSet.nameTxt",
                    "must equal the item's nameItem \"Floor\""},
        BrokenField{"TooManyIngredients", "items.json", "/itemCategories/1/Items/0/recipe/requieds",
                    kFiveIngredients, "itemCategories[1].Items[0].recipe.requieds",
                    "5 ingredients, at most 4"},
        BrokenField{"ZeroIngredientAmount", "items.json",
                    "/itemCategories/0/Items/1/recipe/requieds/0/amount", 0,
                    "itemCategories[0].Items[1].recipe.requieds[0].amount", "must be above 0"},
        BrokenField{"NoResourcesGroup", "items.json", "/itemCategories/0/category", "ITEM", "itemCategories",
                    "no RESOURCES group"},
        BrokenField{"ZeroMaxFood", "player.json", "/maxFood", 0, "maxFood", "must be above 0"},
        BrokenField{"ResistanceAboveOne", "player.json", "/resistance", 1.5, "resistance", "outside [0, 1]"},
        BrokenField{"NegativeFall", "player.json", "/foodFall", -0.1, "foodFall", "is negative"},
        BrokenField{"SeaFloorAboveTheSwimmer", "player.json", "/seaFloorDepth", 1, "seaFloorDepth",
                    "must be from 3 to 500 metres"},
        BrokenField{"TooFewStarterNames", "inventory.json", "/itemsStarter/2", std::nullopt, "itemsStarter",
                    "2 names, the starter pack needs 3"},
        BrokenField{"TooFewMissions", "missions.json", "/missions/4", std::nullopt, "missions",
                    "4 missions, play advances missions 0 to 4"},
        BrokenField{"TooFewResDelays", "res.json", "/resCount", 3, "resDelay", "2 delays for 3 kinds"},
        BrokenField{"TooManyResKinds", "res.json", "/resCount", 8, "resCount", "8 kinds, at most 7"},
        // The shark always swims toward a point of its ring.
        BrokenField{"EmptyPatrolRing", "shark.json", "/patrolRing", nlohmann::json::array(), "patrolRing",
                    "needs at least one point"},
        BrokenField{"HalfAPatrolPoint", "shark.json", "/patrolRing", nlohmann::json::array({1, 2, 3}),
                    "patrolRing", "needs x, z pairs"},
        BrokenField{"DiveAboveTheSurfaceSwim", "shark.json", "/diveHeight", 0, "diveHeight",
                    "must be below swimHeight"},
        // Counts the game builds cells or stacks from: a huge one would stall or abort the start.
        BrokenField{"HugeBackpack", "inventory.json", "/cellsCount", 2000000000, "cellsCount",
                    "2000000000 is above the most the game takes, 200"},
        BrokenField{"HugeChest", "chest.json", "/chestSettings/countCells", 1000000,
                    "chestSettings.countCells", "is above the most"},
        BrokenField{"HugeStack", "items.json", "/itemCategories/0/Items/0/stackSize", 1000000,
                    "itemCategories[0].Items[0].stackSize", "is above the most"},
        BrokenField{"HugeMissionReward", "missions.json", "/missions/2/expReward", 2147483647,
                    "missions[2].expReward", "is above the most"},
        // Relations the game relies on: unique names, supplies that are items and have counts.
        BrokenField{"DuplicateItemName", "items.json", "/itemCategories/0/Items/1/nameItem", "Plank",
                    "itemCategories[0].Items[1].nameItem",
                    "\"Plank\" is already the name of itemCategories[0].Items[0]"},
        BrokenField{"SupplyNameNoItem", "chest.json", "/nameSupplies", nlohmann::json{"Plank", "Nails"},
                    "nameSupplies[1]", "\"Nails\" names no item in items.json"},
        BrokenField{"FewerSupplyCountsThanNames", "chest.json", "/nameSupplies",
                    nlohmann::json{"Plank", "Rope"}, "countItems", "0 counts for 2 names in nameSupplies"},
        BrokenField{"DuplicateSpriteName", "sprites.json", "/sprites/1",
                    nlohmann::json{{"name", "Backpack"}, {"icon", "ui_other"}}, "sprites[1].name",
                    "\"Backpack\" is already the name of sprites[0]"},
        // The key is a secret: its problem is named without showing it.
        BrokenField{"ShortSdkKey", "ads.json", "/sdkKey", "abc123", "sdkKey",
                    "expected 86 letters and digits, got 6 characters"},
        BrokenField{"UpperCaseAdUnit", "ads.json", "/rewardedUnitId", "FEDCBA9876543210", "rewardedUnitId",
                    "expected 16 lowercase hexadecimal digits"},
        BrokenField{"ZeroAdDelay", "ads.json", "/delayAds", 0, "delayAds", "must be above 0"},
        BrokenField{"RootIsNoObject", "sprites.json", "", nlohmann::json::array(), "",
                    "expected an object, got an array"}),
    Label);

struct BrokenText {
    std::string label;
    std::string text;
    std::string reasonPart;
};

void PrintTo(const BrokenText& broken, std::ostream* os) {
    *os << broken.label;
}

class ConfigBrokenTextTest : public ConfigDirTest, public ::testing::WithParamInterface<BrokenText> {};

TEST_P(ConfigBrokenTextTest, NamesFileAndPosition) {
    WriteAll();
    WriteText(ConfigFiles::missions, GetParam().text);

    const ConfigLoadResult result = LoadGameConfig(dir);

    EXPECT_FALSE(result.Ok());
    // A file that does not parse yields a single issue with no field path: its fields are not
    // reported as missing on top of the syntax error.
    ASSERT_EQ(result.issues.size(), 1u) << IssueList(result);
    EXPECT_EQ(result.issues[0].file, "missions.json");
    EXPECT_EQ(result.issues[0].path, "");
    EXPECT_THAT(result.issues[0].reason, HasSubstr(GetParam().reasonPart));
}

INSTANTIATE_TEST_SUITE_P(
    Json, ConfigBrokenTextTest,
    ::testing::Values(BrokenText{"TrailingComma", "{\n  \"missions\": [],\n}\n",
                                 "bad JSON at line 3, column 1"},
                      BrokenText{"BadLiteral", "{\n  \"missions\": tru\n}", "bad JSON at line 2, column 18"},
                      BrokenText{"Unterminated", "{ \"missions\": [", "bad JSON at line 1, column 16"},
                      BrokenText{"EmptyFile", "", "bad JSON at line 1, column 1"}),
    [](const ::testing::TestParamInfo<BrokenText>& info) { return info.param.label; });

// A double ends near 1.8e308, so 1e400 is valid JSON syntax but has no finite value, and
// nlohmann::json refuses to parse it. The cases are therefore written as text, and each expects
// the path of the field that holds the number.
TEST_F(ConfigDirTest, NumberBeyondAnyTypeNamesItsField) {
    struct Case {
        std::string file;
        std::string text;
        std::string path;
    };
    const Case cases[] = {
        {"player.json", "{ \"maxHp\": 1e400 }", "maxHp"},
        {"res.json", "{ \"resCount\": 2, \"resDelay\": [4, -1e999] }", "resDelay[1]"},
        {"chest.json", "{ \"chestSettings\": { \"countCells\": 1e400 }, \"timeSupply\": 60 }",
         "chestSettings.countCells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Restores the file that the previous round replaced, so that each round has one broken
        // file.
        WriteAll();
        WriteText(c.file, c.text);
        const ConfigLoadResult result = LoadGameConfig(dir);
        EXPECT_FALSE(result.Ok());
        // The player.json text has only maxHp, so a single issue also shows that absent fields are
        // not reported once a number is too large.
        ASSERT_EQ(result.issues.size(), 1u) << IssueList(result);
        EXPECT_EQ(result.issues[0].file, c.file);
        EXPECT_EQ(result.issues[0].path, c.path);
        EXPECT_THAT(result.issues[0].reason, HasSubstr("is too large for any number"));
    }
}

// Unknown asset names do not stop a load; they are found by a separate pass over the loaded
// configuration, given a catalog of what exists.
TEST_F(ConfigDirTest, IconsAndTemplatesOutsideTheDataMustExist) {
    files["sprites.json"]["sprites"].push_back({{"name", "LvlUp"}, {"icon", "ui_unknown"}});
    files["items.json"]["/itemCategories/0/Items/0/icon"_json_pointer] = "plnk";
    files["items.json"]["/itemCategories/1/Items/0/buildSet/worldObject"_json_pointer] = "Flor";
    const ConfigLoadResult result = WriteAndLoad();
    ASSERT_TRUE(result.Ok()) << IssueList(result);

    AssetCatalog catalog;
    catalog.hasIcon = [](std::string_view name) { return name != "plnk" && name != "ui_unknown"; };
    catalog.hasTemplate = [](std::string_view name) { return name == "Floor" || name == "FloorPreview"; };
    std::vector<ConfigIssue> issues;
    CheckAssetNames(*result.config, catalog, issues);
    std::vector<std::string> texts;
    for (const ConfigIssue& issue : issues) texts.push_back(issue.Text());
    EXPECT_THAT(
        texts,
        ::testing::ElementsAre(
            "items.json: itemCategories[0].Items[0].icon: \"plnk\" is no known icon",
            "items.json: itemCategories[1].Items[0].buildSet.worldObject: \"Flor\" is no object template",
            "sprites.json: sprites[1].icon: \"ui_unknown\" is no known icon"));

    // Without a catalog nothing is checked.
    issues.clear();
    // The default catalog leaves both lookups unset, so the check must test them before calling.
    CheckAssetNames(*result.config, {}, issues);
    EXPECT_TRUE(issues.empty());
}

TEST_F(ConfigDirTest, MissingFileIsReported) {
    files.erase(std::string(ConfigFiles::chest));
    const ConfigLoadResult result = WriteAndLoad();
    EXPECT_FALSE(result.Ok());
    ASSERT_EQ(result.issues.size(), 1u) << IssueList(result);
    EXPECT_EQ(result.issues[0].file, "chest.json");
    EXPECT_THAT(result.issues[0].reason, HasSubstr("cannot open"));
}

// The loader must go on after an error, both within a file and to the next file, so that one run
// shows the full list.
TEST_F(ConfigDirTest, AllProblemsOfAllFilesAreReportedAtOnce) {
    files["items.json"]["/itemCategories/0/Items/0/icon"_json_pointer] = 7;
    files["items.json"]["/itemCategories/1/Items/0/recipe/requieds/0/nameItem"_json_pointer] = "Plonk";
    files["player.json"].erase("maxOxy");
    // The braces make a list of one number, not the number 4, so the length check is what fails.
    files["res.json"]["resDelay"] = {4};
    WriteAll();
    WriteText(ConfigFiles::sprites, "{ \"sprites\": [ }");

    const ConfigLoadResult result = LoadGameConfig(dir);

    EXPECT_FALSE(result.Ok());
    std::vector<std::string> texts;
    for (const ConfigIssue& issue : result.issues) texts.push_back(issue.Text());
    // Issues follow the order of files, then of fields. The sprites text leaves its list open, so
    // the closing brace in column 16 is the error; the parser's words after the position are not
    // compared.
    EXPECT_THAT(
        texts,
        ::testing::ElementsAre(
            "items.json: itemCategories[0].Items[0].icon: expected a string, got a number 7",
            "items.json: itemCategories[1].Items[0].recipe.requieds[0].nameItem: \"Plonk\" names no item",
            "player.json: maxOxy: missing", "res.json: resDelay: 1 delays for 2 kinds",
            ::testing::StartsWith("sprites.json: bad JSON at line 1, column 16: ")));
    const std::string formatted = FormatConfigIssues(result.issues);
    EXPECT_THAT(formatted, ::testing::StartsWith("5 errors in the game configuration:\n  items.json: "));
}

TEST_F(ConfigDirTest, OptionalDocFieldMustBeText) {
    // This braced pair of strings becomes a list of two lines and is accepted, so the one expected
    // issue is the number in res.json.
    files["player.json"]["_doc"] = {"one line", "another"};
    files["res.json"]["_doc"] = 3;
    const ConfigLoadResult result = WriteAndLoad();
    ASSERT_EQ(result.issues.size(), 1u) << IssueList(result);
    EXPECT_EQ(result.issues[0].Text(), "res.json: _doc: expected a text or a list of lines, got a number 3");
}

}  // namespace
}  // namespace Tarnwick::test
