// The hands' data file: the shipped one loads against the shipped clips, and
// each kind of mistake is named by field and reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_library.h"
#include "game/content/animation_assets.h"
#include "game/equipment/hand_items_config.h"

namespace Tarnwick {
namespace {

using Vornholt::Equipment::MeleeWeaponInfo;
using Vornholt::Equipment::ThrowingWeaponInfo;

TEST(HandItemsConfig, ShippedFileLoadsEveryItemWithItsKindAndSettings) {
    // Loaded first because the items name clips and state machines, which the reader looks up in
    // this library.
    const AnimationLoadResult animations = LoadGameAnimations();
    ASSERT_TRUE(animations.Ok()) << animations.Text();
    const HandItemsLoadResult loaded = LoadHandItemsConfig(animations.library.get());
    // Gathered before the assert, so a failure prints the whole list of issues at once.
    std::string text;
    for (const ConfigIssue& issue : loaded.issues) text += issue.Text() + "\n";
    ASSERT_TRUE(loaded.Ok()) << text;
    const HandItemsConfig& c = *loaded.config;
    ASSERT_FALSE(c.items.empty());
    EXPECT_EQ(c.items[0].kind, WeaponType::Unarmed);
    for (const char* name : {"Hook", "Hammer", "Axe", "Spear"}) EXPECT_NE(c.Find(name), nullptr) << name;
    EXPECT_EQ(c.Find("Hook")->kind, WeaponType::Hook);
    // The kind decides which class of info is built; the cast gives null if another class was
    // made.
    const auto* axe = dynamic_cast<const MeleeWeaponInfo*>(c.Find("Axe")->info.get());
    ASSERT_NE(axe, nullptr);
    EXPECT_FALSE(axe->MeleeSettings.Swings.empty());
    EXPECT_FALSE(axe->MeleeSettings.Swings[0].HitAudio.Sound.m_Clips.empty());
    EXPECT_NE(dynamic_cast<const ThrowingWeaponInfo*>(c.Find("Spear")->info.get()), nullptr);
    EXPECT_GT(c.cameraMotion.WalkState.Bob.BobSpeed, 0.0f);
    EXPECT_TRUE(c.itemMotion.Jump.Enabled);
}

// One good axe; each case breaks one thing of it.
nlohmann::json GoodFile() {
    // The table in the next test points into this text by path, so moving or renaming a field here
    // means changing the pointers there. The values sit inside the rules the cases break:
    // castDelay 0.3 is below the cooldown 0.8, and both ranges run upwards.
    return nlohmann::json::parse(R"({
      "items": [ { "name": "Axe", "kind": "Melee", "mesh": "ToolAxe",
                   "arms": { "controller": "fp_arms", "replace": [ { "clip": "arms_chop", "with": "arms_thrust" } ] },
                   "tool": { "controller": "fp_tool" },
                   "swings": [ { "cooldown": 0.8, "castDelay": 0.3,
                                 "hitSound": { "clips": ["chop"], "volume": [0.8, 1.0] },
                                 "swingKick": { "rotation": [-3, 1, 0], "distribution": 4 } } ] } ],
      "itemMotion": { "sway": { "maxLookInput": 12 } },
      "cameraMotion": { "landing": { "speedRange": [3, 9] } }
    })");
}

TEST(HandItemsConfig, EachMistakeIsNamedByFieldAndReason) {
    const AnimationLoadResult animations = LoadGameAnimations();
    ASSERT_TRUE(animations.Ok());
    struct Case {
        const char* pointer;  // into GoodFile; the value put there
        // Null means the field is taken out instead of being set.
        nlohmann::json value;
        const char* path;  // the field the issue names
        const char* reason;
    };
    // reach, impactEffect and swingz are not in the good file, so those cases add a field; swingz
    // is a misspelt key, which has to be reported, not ignored. castDelay 2.0 fails against the
    // unchanged cooldown of 0.8.
    const std::vector<Case> cases = {
        {"/items/0/kind", "Sword", "items[0].kind", "\"Sword\""},
        {"/items/0/arms/controller", "fp_legs", "items[0].arms.controller", "no state machine"},
        {"/items/0/arms/replace/0/with", "arms_dance", "items[0].arms.replace[0].with", "no clip"},
        {"/items/0/swings", nlohmann::json::array(), "items[0].swings", "at least one swing"},
        {"/items/0/swings/0/castDelay", 2.0, "items[0].swings[0].castDelay", "longer than the cooldown"},
        {"/items/0/swings/0/hitSound/clips/0", "boom", "items[0].swings[0].hitSound.clips[0]", "no sound"},
        {"/items/0/swings/0/hitSound/volume", {1.0, 0.5}, "items[0].swings[0].hitSound.volume", "least <= most"},
        {"/items/0/swings/0/swingKick/rotation", {1.0, 2.0}, "items[0].swings[0].swingKick.rotation", "3 numbers"},
        {"/items/0/swings/0/swingKick/distribution", 0, "items[0].swings[0].swingKick.distribution", ""},
        {"/items/0/mesh", nullptr, "items[0].mesh", ""},
        {"/items/0/reach", -1.0, "items[0].reach", ""},
        {"/items/0/impactEffect", "Splat", "items[0].impactEffect", "none of"},
        {"/items/0/swingz", 1, "items[0].swingz", ""},
        {"/cameraMotion/landing/speedRange", {9.0, 3.0}, "cameraMotion.landing.speedRange", "above"},
        {"/items", nlohmann::json::array(), "items", "at least one item"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one mistake cannot carry over into the next.
        nlohmann::json file = GoodFile();
        // Assigning null would leave the key in place with a null value, so a missing field needs
        // erase on its parent. The erased key is fixed, so a null value suits the mesh case alone.
        if (c.value.is_null())
            file[nlohmann::json::json_pointer(c.pointer).parent_pointer()].erase("mesh");
        else
            file[nlohmann::json::json_pointer(c.pointer)] = c.value;
        HandItemsConfig out;
        std::vector<ConfigIssue> issues;
        ReadHandItemsConfig(file, "hands.json", animations.library.get(), out, issues);
        bool named = false;
        std::string all;
        for (const ConfigIssue& issue : issues) {
            all += issue.Text() + "\n";
            // The path has to match exactly, the reason only in part. One matching issue is
            // enough, so further issues caused by the same mistake do no harm.
            named |= issue.file == "hands.json" && issue.path == c.path &&
                     issue.reason.find(c.reason) != std::string::npos;
        }
        EXPECT_TRUE(named) << c.pointer << " -> got:\n" << all;
    }
    // The good file has none.
    HandItemsConfig out;
    std::vector<ConfigIssue> issues;
    // Shows that the issues above come from the changes made to the file; a reader that complained
    // about the good file too could pass those cases wrongly.
    ReadHandItemsConfig(GoodFile(), "hands.json", animations.library.get(), out, issues);
    // front() runs only when the expectation fails, so it is not called on an empty list.
    EXPECT_TRUE(issues.empty()) << issues.front().Text();
}

}  // namespace
}  // namespace Tarnwick
