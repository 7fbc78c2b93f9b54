/*
 * Runs the surfaces loader against the shipped data, a folder of deliberately broken files and a
 * folder that does not exist. FormatConfigIssues turns the issues of a load into the text searched
 * here. The broken folder is loaded once and its mistakes are looked for in that one report, so
 * the loader may not stop at the first.
 */
#include "game/core/config/surfaces_config.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace Tarnwick {
namespace {

namespace fs = std::filesystem;

TEST(SurfacesConfigTest, TheShippedSurfacesLoadWithOneDefault) {
    const SurfacesLoadResult loaded = LoadSurfacesConfig();
    ASSERT_TRUE(loaded.Ok()) << FormatConfigIssues(loaded.issues);
    EXPECT_EQ(loaded.config->defaultSurface, "plastic");
    EXPECT_GE(loaded.config->surfaces.size(), 4u);
}

TEST(SurfacesConfigTest, EveryMistakeIsNamedWithItsFileAndField) {
    // The process id keeps test runs going on side by side out of one another's folder.
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-surfaces-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "a.json") << R"({ "registeredTags": ["Wood", " "], "isDefault": true,
        "bulletHit": { "sounds": ["hit_wood", "kaboom"], "volume": [0.9, 0.1], "pitch": [1, 1],
                       "particles": "glitter" }, "colour": 1 })";
    // Repeats a.json's tag and its default flag, so both clashes show only when the two files are
    // compared.
    std::ofstream(dir / "b.json") << R"({ "registeredTags": ["Wood"], "isDefault": true,
        "bulletHit": { "sounds": [], "volume": [1, 1], "pitch": [1, 1] } })";
    std::ofstream(dir / "c.json") << "{ not json";
    const SurfacesLoadResult loaded = LoadSurfacesConfig(dir);
    EXPECT_FALSE(loaded.Ok());
    const std::string text = FormatConfigIssues(loaded.issues);
    for (const char* part : {"registeredTags[1]", "sounds[1]", "\"kaboom\"", "volume", "\"glitter\"", "colour",
                             "surfaces/b.json", "already belongs to the surface a", "is the default already",
                             "surfaces/c.json"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    fs::remove_all(dir);
    const SurfacesLoadResult empty = LoadSurfacesConfig(dir);  // no folder at all
    EXPECT_FALSE(empty.Ok());
    EXPECT_NE(FormatConfigIssues(empty.issues).find("no surface definitions"), std::string::npos);
}

}  // namespace
}  // namespace Tarnwick
