/*
 * Feeds JSON text to AnimationLibrary::Load and compares the reported issues word for word with
 * the expected ones. A parameterised suite checks the first issue of small broken files, one test
 * pins the full ordered list for a controller with several faults, and the last loads two files
 * together and then a duplicate. The broken texts go through Issues(), which builds a fresh
 * library per call, so no case sees clips left by another.
 */
#include "engine/animation/animation_library.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/asset_directory.h"

namespace eng {
namespace {

// The text is loaded under the name bad.json, which is why the expected messages begin with it.
// The checks are EXPECT because the fatal ASSERT forms compile only in functions that return void.
std::vector<std::string> Issues(const std::string& text) {
    AnimationLibrary lib;
    std::vector<AnimationAssetIssue> issues;
    EXPECT_FALSE(lib.Load({{"bad.json", text}}, issues));
    EXPECT_EQ(lib.ClipCount(), 0u) << "a broken file keeps nothing";
    std::vector<std::string> out;
    for (const auto& i : issues) out.push_back(i.Text());
    return out;
}

// `text` is a whole file and `issue` the exact text of the first issue that loading it must
// report.
struct BadAsset {
    const char* text;
    const char* issue;
};

class AnimationLibraryErrors : public ::testing::TestWithParam<BadAsset> {};

TEST_P(AnimationLibraryErrors, NameTheFileFieldAndReason) {
    const auto issues = Issues(GetParam().text);
    // Must be fatal: the next check indexes the first element, which an empty vector does not
    // have.
    ASSERT_FALSE(issues.empty());
    // Later issues are not compared, so a case may cause several, but the order in which Load
    // reports them matters.
    EXPECT_EQ(issues[0], GetParam().issue);
}

// One valid clip object, not a whole file: the tests below wrap it in a "clips" array. Its single
// key at time 0 lies within the length of 1.
constexpr const char* kClip =
    R"({"name": "a", "length": 1, "tracks": [{"part": "P", "property": "position", "keys": [[0, [0,0,0]]]}]})";

// Paths in the messages count from zero, so keys[1] is the second key. The last case also has a
// default state "T" that does not exist; it passes only if the empty state list is reported first.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationLibraryErrors,
    ::testing::Values(
        BadAsset{"{", "bad.json: is not valid JSON"},
        BadAsset{R"({"clips": [{"name": "a", "length": 0, "tracks": []}]})",
                 "bad.json: clips[0].length: must be above 0"},
        BadAsset{
            R"({"clips": [{"name": "a", "length": 1, "tracks": [{"part": "P", "property": "colour", "keys": [[0, [0,0,0]]]}]}]})",
            "bad.json: clips[0].tracks[0].property: \"colour\" is not position, rotation or scale"},
        BadAsset{
            R"({"clips": [{"name": "a", "length": 1, "tracks": [{"part": "P", "property": "scale", "keys": [[0.5, [1,1,1]], [0.2, [1,1,1]]]}]}]})",
            "bad.json: clips[0].tracks[0].keys[1]: time 0.2 does not follow 0.5"},
        BadAsset{
            R"({"clips": [{"name": "a", "length": 1, "tracks": [{"part": "P", "property": "scale", "keys": [[2, [1,1,1]]]}]}]})",
            "bad.json: clips[0].tracks[0].keys[0]: time 2 is outside the clip's length 1"},
        BadAsset{
            R"({"clips": [{"name": "a", "length": 1, "tracks": [{"part": "P", "property": "scale", "keys": [[0, [1,1]]]}]}]})",
            "bad.json: clips[0].tracks[0].keys[0]: must be [x, y, z]"},
        BadAsset{
            R"({"clips": [{"name": "a", "length": 1, "tracks": [], "events": [{"time": 3, "name": "E"}]}]})",
            "bad.json: clips[0].events[0].time: time 3 is outside the clip's length 1"},
        BadAsset{R"({"clips": [{"name": "a", "length": 1, "tracks": [], "speed": 2}]})",
                 "bad.json: clips[0].speed: unknown field"},
        BadAsset{
            R"({"controllers": [{"name": "c", "defaultState": "S", "states": [{"name": "S", "clip": "missing"}]}]})",
            "bad.json: controllers[0].states[0].clip: no clip \"missing\""},
        BadAsset{R"({"controllers": [{"name": "c", "defaultState": "T", "states": []}]})",
                 "bad.json: controllers[0].states: needs at least one state"}));

// The clip is valid, so the faults all lie in the controller. Transition 0 has an exit time and is
// faulted only for its target.
TEST(AnimationLibrary, TransitionsAreCheckedAgainstStatesAndParameterKinds) {
    const std::string text =
        std::string(R"({"clips": [)") + kClip + R"(], "controllers": [{"name": "c", "defaultState": "S",
      "parameters": [{"name": "T", "type": "trigger"}, {"name": "F", "type": "float"}],
      "states": [{"name": "S", "clip": "a", "speedParameter": "T"}],
      "transitions": [{"from": "S", "to": "Nowhere", "exitTime": 1},
                      {"from": "Any", "to": "S", "conditions": [{"parameter": "T", "mode": "greater", "threshold": 1}]},
                      {"from": "Any", "to": "S", "conditions": [{"parameter": "F", "mode": "if"}]},
                      {"from": "Any", "to": "S", "conditions": [{"parameter": "G", "mode": "if"}]},
                      {"from": "S", "to": "S"}]}]})";
    // The whole vector is compared, so order counts: states come before transitions, and a
    // transition's conditions before the transition itself. Transition 2 gives two issues, a wrong
    // mode and a missing threshold. Transition 3 gives two as well, because a condition on an
    // unknown parameter does not count as a condition; one with a wrong mode, as in transitions 1
    // and 2, still does.
    const std::vector<std::string> expected = {
        "bad.json: controllers[0].states[0].speedParameter: no float parameter \"T\"",
        "bad.json: controllers[0].transitions[0].to: no state \"Nowhere\"",
        "bad.json: controllers[0].transitions[1].conditions[0].mode: a bool or trigger takes if or ifNot",
        "bad.json: controllers[0].transitions[2].conditions[0].mode: a number takes greater, less, equals or "
        "notEqual",
        "bad.json: controllers[0].transitions[2].conditions[0].threshold: missing",
        "bad.json: controllers[0].transitions[3].conditions[0].parameter: no parameter \"G\"",
        "bad.json: controllers[0].transitions[3]: needs a condition or an exit time, or it fires at once",
        "bad.json: controllers[0].transitions[4]: needs a condition or an exit time, or it fires at once"};
    EXPECT_EQ(Issues(text), expected);
}

TEST(AnimationLibrary, ControllersUseClipsOfOtherFilesAndNamesAreUnique) {
    AnimationLibrary lib;
    std::vector<AnimationAssetIssue> issues;
    const std::string clips = std::string(R"({"clips": [)") + kClip + "]}";
    const std::string ctrl =
        R"({"controllers": [{"name": "c", "defaultState": "S", "states": [{"name": "S", "clip": "a"}]}]})";
    // The controller's file is listed before the file with its clip, so this passes only if clip
    // names are resolved across the whole batch and not file by file.
    ASSERT_TRUE(lib.Load({{"b.json", ctrl}, {"a.json", clips}}, issues));
    // Compares pointers: the state must refer to the very clip object that the library hands out.
    EXPECT_EQ(lib.FindController("c")->states[0].clip, lib.FindClip("a"));
    // The same clip under another file name: names are checked against clips from earlier loads
    // too.
    EXPECT_FALSE(lib.Load({{"again.json", clips}}, issues));
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].Text(), "again.json: clips[0].name: clip \"a\" is defined twice");
    EXPECT_NE(lib.FindClip("a"), nullptr) << "a failed load keeps what was there";
}

}  // namespace
}  // namespace eng
