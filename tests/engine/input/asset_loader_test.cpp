/*
 * Feeds JSON text to the input asset loader and checks both halves of its result: the asset that
 * was built and the list of issues. Small helpers wrap a fragment in the surrounding JSON, so a
 * test spells out only the part it is about, and IssuesText joins the issues for searching and for
 * failure messages. A table of faulty texts pins the wording and field path of the messages, while
 * other tests cover a sound asset, one that is partly sound and a file that cannot be opened.
 */
#include "engine/input/input_asset_loader.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

std::string IssuesText(const InputAssetLoadResult& r) {
    std::string text;
    for (const InputAssetIssue& i : r.issues) text += i.Text() + "\n";
    return text;
}

// One map "m" with the given actions.
std::string WithActions(const std::string& actions) {
    // The caller passes comma-separated objects without the enclosing brackets. The j in the raw
    // string delimiters matters in this file: JSON such as "ScaleVector2(x=0.1,y=0.3)" contains a
    // parenthesis followed by a quote, which would end a plain raw string.
    return R"j({"name": "Test", "maps": [{"name": "m", "actions": [)j" + actions + "]}]}";
}

TEST(InputAssetLoaderTest, LoadsMapsActionsBindingsAndProcessors) {
    const auto r = ParseInputActionAsset(WithActions(R"j(
        {"name": "move", "type": "Value", "controlType": "Vector2", "bindings": [
            {"composite": "2D Vector", "parts": {"up": "<Keyboard>/w", "down": "<Keyboard>/s",
                                                 "left": "<Keyboard>/a", "right": "<Keyboard>/d"}},
            {"path": "<Gamepad>/leftStick"}]},
        {"name": "look", "type": "Value", "controlType": "Vector2", "processors": "ScaleVector2(x=0.1,y=0.3)",
         "bindings": [{"path": "<Mouse>/delta", "processors": "ScaleVector2(x=0.3,y=0.3)"}]},
        {"name": "jump", "type": "Button", "controlType": "Button"})j"),
                                         "test.json");
    // Has to stop the test on failure, because the asset may be null and the lines below
    // dereference it.
    ASSERT_TRUE(r.Ok()) << IssuesText(r);
    EXPECT_EQ(r.asset->Name(), "Test");
    const InputActionMap* m = r.asset->FindMap("m");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Actions().size(), 3u);

    const InputAction* move = m->FindAction("move");
    EXPECT_EQ(move->Type(), InputActionType::Value);
    ASSERT_EQ(move->Bindings().size(), 2u);
    EXPECT_TRUE(move->Bindings()[0].isComposite);
    // The composite text names no mode, so this checks the default. Bindings keep the order of the
    // JSON array: composite first, stick second.
    EXPECT_EQ(move->Bindings()[0].mode, Composite2DMode::DigitalNormalized);
    EXPECT_EQ(move->Bindings()[1].text, "<Gamepad>/leftStick");

    const InputAction* look = m->FindAction("look");
    // Processors on the action and on its binding are stored apart. The x values differ, 0.1
    // against 0.3, so mixing up the two lists would show.
    ASSERT_EQ(look->Processors().size(), 1u);
    EXPECT_EQ(look->Processors()[0].parameters, glm::vec2(0.1f, 0.3f));
    EXPECT_EQ(look->Bindings()[0].processors[0].parameters, glm::vec2(0.3f, 0.3f));
    // The bindings field is optional: leaving it out gives an empty list and no issue.
    EXPECT_TRUE(m->FindAction("jump")->Bindings().empty());
}

// A Button action "a" with these extra fields.
std::string ButtonWith(const std::string& fields) {
    // The fixed part ends in a comma, so the extra fields must not be empty; otherwise the JSON
    // itself would be malformed and the case would test the wrong mistake.
    return WithActions(R"j({"name": "a", "type": "Button", "controlType": "Button", )j" + fields + "}");
}

// A Vector2 action "a" with one binding.
std::string VectorBinding(const std::string& binding) {
    return WithActions(R"j({"name": "a", "type": "Value", "controlType": "Vector2", "bindings": [)j" +
                       binding + "]}");
}

// An issue reads as file, field path, reason, with array positions counted from 0:
// maps[0].actions[1] is the second action of the first map. JSON errors give line and column
// counted from 1 instead; in the first case column 24 is the closing brace that turns up inside
// the open array.
TEST(InputAssetLoaderTest, ReportsEachMistakeWithFieldAndReason) {
    // Lacks the right part on purpose. Used alone it gives the missing part; the cases that append
    // to it begin with a comma and add either a misspelt device or a valid right part plus an
    // unknown one.
    const std::string wasd = R"j("up": "<Keyboard>/w", "down": "<Keyboard>/s", "left": "<Keyboard>/a")j";
    const struct {
        std::string text;
        const char* issue;
    } cases[] = {
        {R"j({"name": "T", "maps": [})j", "test.json: bad JSON at line 1, column 24"},
        {"[1, 2]", "test.json: the asset is not a JSON object"},
        {R"j({"maps": []})j", "test.json: name: missing"},
        {R"j({"name": "T"})j", "test.json: maps: missing"},
        {R"j({"name": "T", "maps": {}})j", "test.json: maps: must be an array"},
        {R"j({"name": "T", "maps": [], "controlSchemes": []})j", "test.json: controlSchemes: unknown field"},
        {R"j({"name": "T", "maps": [{"name": "m", "actions": []}, {"name": "m", "actions": []}]})j",
         "maps[1].name: a map named \"m\" already exists"},
        {WithActions(R"j({"name": "a", "type": "Toggle", "controlType": "Button"})j"),
         "maps[0].actions[0].type: \"Toggle\" is not Value, Button or PassThrough"},
        {WithActions(R"j({"name": "a", "type": "Button", "controlType": "Vector3"})j"),
         "maps[0].actions[0].controlType: \"Vector3\" is not Button, Axis or Vector2"},
        {WithActions(R"j({"name": "a", "type": "Button"})j"), "maps[0].actions[0].controlType: missing"},
        {WithActions(R"j({"name": 5, "type": "Button", "controlType": "Button"})j"),
         "maps[0].actions[0].name: must be a string"},
        {ButtonWith(R"j("interactions": "Hold")j"), "maps[0].actions[0].interactions: unknown field"},
        {WithActions(R"j({"name": "a", "type": "Button", "controlType": "Button"},
                         {"name": "a", "type": "Button", "controlType": "Button"})j"),
         "maps[0].actions[1].name: an action named \"a\" already exists in map \"m\""},
        {ButtonWith(R"j("bindings": [{"path": "<Keyboard>/jump"}])j"),
         "maps[0].actions[0].bindings[0].path: unknown control \"jump\" on <Keyboard>"},
        {ButtonWith(R"j("bindings": [{}])j"), "maps[0].actions[0].bindings[0]: needs a path or a composite"},
        {ButtonWith(R"j("bindings": [{"path": "<Keyboard>/e", "composite": "2D Vector"}])j"),
         "maps[0].actions[0].bindings[0]: has both a path and a composite"},
        {ButtonWith(R"j("bindings": [{"composite": "2D Vector", "parts": {}}])j"),
         "bindings[0].composite: \"2D Vector\" needs a Vector2 action"},
        {ButtonWith(R"j("processors": "NormalizeVector2")j"),
         "maps[0].actions[0].processors: \"NormalizeVector2\" works on Vector2 actions only"},
        {VectorBinding(R"j({"composite": "2D Vector", "parts": {)j" + wasd + "}}"),
         "bindings[0].parts.right: missing"},
        {VectorBinding(R"j({"composite": "2D Vector", "parts": {)j" + wasd +
                       R"j(, "right": "<Keybord>/d"}})j"),
         "bindings[0].parts.right: unknown device <Keybord>"},
        {VectorBinding(R"j({"composite": "2D Vector", "parts": {)j" + wasd +
                       R"j(, "right": "<Keyboard>/d", "forward": "<Keyboard>/f"}})j"),
         "bindings[0].parts.forward: unknown field"},
        {VectorBinding(R"j({"path": "<Mouse>/delta", "processors": "ScaleVector2(x=zero)"})j"),
         "bindings[0].processors: parameter \"x\" of \"ScaleVector2\" has a bad value \"zero\""},
    };
    // Each case looks for its message anywhere in the joined issues, so further issues from the
    // same text do not fail it. EXPECT rather than ASSERT lets the remaining cases run after a
    // mismatch.
    for (const auto& c : cases) {
        const auto r = ParseInputActionAsset(c.text, "test.json");
        EXPECT_FALSE(r.Ok()) << c.text;
        EXPECT_NE(IssuesText(r).find(c.issue), std::string::npos)
            << "wanted: " << c.issue << "\ngot: " << IssuesText(r);
    }
}

// A mistake costs only the smallest unit it spoils. The unknown key drops one binding, leaving two
// of three; the unknown type drops the whole action; the action after it still loads. That makes
// two issues in one pass.
TEST(InputAssetLoaderTest, KeepsWhatIsSoundAndGathersEveryIssue) {
    const auto r = ParseInputActionAsset(WithActions(R"j(
        {"name": "good", "type": "Button", "controlType": "Button",
         "bindings": [{"path": "<Keyboard>/e"}, {"path": "<Keyboard>/nope"}, {"path": "<Gamepad>/buttonEast"}]},
        {"name": "bad", "type": "Sometimes", "controlType": "Button"},
        {"name": "alsoGood", "type": "Value", "controlType": "Axis",
         "bindings": [{"path": "<Gamepad>/leftTrigger"}]})j"),
                                         "test.json");
    EXPECT_EQ(r.issues.size(), 2u) << IssuesText(r);
    // An asset can come back together with issues, so a non-null pointer does not tell a caller
    // that everything loaded.
    ASSERT_NE(r.asset, nullptr);
    const InputActionMap* m = r.asset->FindMap("m");
    ASSERT_NE(m->FindAction("good"), nullptr);
    EXPECT_EQ(m->FindAction("good")->Bindings().size(), 2u);
    EXPECT_EQ(m->FindAction("bad"), nullptr);
    EXPECT_NE(m->FindAction("alsoGood"), nullptr);
}

TEST(InputAssetLoaderTest, AMissingFileIsAnIssueNotAnAsset) {
    const auto r = LoadInputActionAsset("/nonexistent/dir/controls.json");
    EXPECT_EQ(r.asset, nullptr);
    ASSERT_EQ(r.issues.size(), 1u);
    // The issue names the file without its directories.
    EXPECT_EQ(r.issues[0].file, "controls.json");
    EXPECT_NE(r.issues[0].reason.find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace eng
