// The two shipped action assets hold exactly the maps, actions, bindings and
// processors the game is designed with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/control_path.h"
#include "game/player/player_input.h"
#include "game/player/player_input_raft.h"
#include "game/player/shipped_input_asset.h"

namespace {

using eng::InputActionType;
using eng::InputControlType;

// Compares the input assets, as loaded through their wrapper classes, with tables written out by
// hand. Each table row is an ExpectedAction, and ExpectMap walks the rows and the loaded map side
// by side, parsing the expected processor texts with the engine's own parser so that values are
// compared instead of spelling. The remaining tests cover the wrappers' accessors, switching a map
// on and off, and loading when the file does not exist. A log capture runs alongside, so a load
// that works but complains still fails.
struct ExpectedAction {
    const char* name;
    InputActionType type;
    InputControlType controlType;
    std::vector<std::string> bindings;  // paths; a "2D Vector" as "2D Vector:up,down,left,right"
    std::string bindingProcessor;       // on every binding, "" for none
    std::string actionProcessor;
};

std::string Describe(const eng::InputBinding& b) {
    return b.text;
}

// A text that does not parse fails the test with the parser's reason but does not stop it. The
// caller then gets the path in whatever state the parser left it.
eng::ControlPath Parse(const std::string& text) {
    eng::ControlPath path;
    std::string reason;
    EXPECT_TRUE(eng::ParseControlPath(text, path, reason)) << reason;
    return path;
}

std::vector<eng::InputProcessor> Processors(const std::string& text) {
    std::vector<eng::InputProcessor> out;
    std::string reason;
    EXPECT_TRUE(eng::ParseProcessors(text, out, reason)) << reason;
    return out;
}

// Order counts, since processors are compared position by position. The size check comes first
// because the loop indexes b with a's length. Parameters must match exactly, with no tolerance.
bool SameProcessors(const std::vector<eng::InputProcessor>& a, const std::vector<eng::InputProcessor>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].parameters != b[i].parameters) return false;
    return true;
}

// Actions and bindings are matched by position, so reordering them in an asset fails here even if
// nothing else changed. The ASSERT lines guard the indexing that follows. They leave only this
// function, and the calling test carries on with its next check.
void ExpectMap(const eng::InputActionMap& map, const std::vector<ExpectedAction>& expected) {
    ASSERT_EQ(map.Actions().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const ExpectedAction& e = expected[i];
        const eng::InputAction& a = *map.Actions()[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(a.Name(), e.name);
        EXPECT_EQ(a.Type(), e.type);
        EXPECT_EQ(a.ControlType(), e.controlType);
        EXPECT_TRUE(SameProcessors(a.Processors(), Processors(e.actionProcessor)));
        ASSERT_EQ(a.Bindings().size(), e.bindings.size());
        for (size_t b = 0; b < e.bindings.size(); ++b) {
            const eng::InputBinding& binding = a.Bindings()[b];
            const std::string& want = e.bindings[b];
            // One expected text serves all bindings of an action, so a row cannot describe two
            // bindings with different processors.
            EXPECT_TRUE(SameProcessors(binding.processors, Processors(e.bindingProcessor))) << want;
            // Only the prefix decides that a composite is expected, and the words after it are not
            // read. The parts are always held against w, s, a and d, in the order up, down, left,
            // right, so a composite on other keys needs a change here as well as in the table.
            if (want.rfind("2D Vector:", 0) == 0) {
                ASSERT_TRUE(binding.isComposite) << want;
                EXPECT_EQ(binding.text, "2D Vector");
                EXPECT_EQ(binding.mode, eng::Composite2DMode::DigitalNormalized);
                const char* wasd[] = {"<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d"};
                for (size_t p = 0; p < 4; ++p) EXPECT_EQ(binding.parts[p], Parse(wasd[p])) << wasd[p];
            } else {
                EXPECT_FALSE(binding.isComposite) << want;
                EXPECT_EQ(Describe(binding), want);
            }
        }
    }
}

// The log is declared before the world, so capturing starts before the world is built and ends
// after it is destroyed.
class ShippedInputAssetsTest : public ::testing::Test {
protected:
    eng::ScopedLogCapture log;
    eng::World world;
};

TEST_F(ShippedInputAssetsTest, PlayerInputHoldsTheGameplayMap) {
    PlayerInput input;
    EXPECT_EQ(input.asset().Name(), "PlayerInput");
    ASSERT_EQ(input.asset().Maps().size(), 1u);
    // Addresses are compared, not contents: the wrapper has to hand out the asset's own map,
    // because enabling a copy would leave the real one untouched.
    EXPECT_EQ(&input.gameplay.Get(), input.asset().FindMap("gameplay"));
    const std::string wasd = "2D Vector:wasd";
    // The rows follow the order of the actions in the asset, and so do the bindings within each
    // row. The scaling of Look and LookStick is expected on the binding, not on the action.
    ExpectMap(
        input.gameplay.Get(),
        {
            {"move",
             InputActionType::Value,
             InputControlType::Vector2,
             {wasd, "<Gamepad>/leftStick"},
             "",
             ""},
            {"Look",
             InputActionType::Value,
             InputControlType::Vector2,
             {"<Mouse>/delta"},
             "ScaleVector2(x=0.04,y=0.04)",
             ""},
            {"Scroll", InputActionType::Value, InputControlType::Vector2, {"<Mouse>/scroll"}, "", ""},
            {"aim", InputActionType::Button, InputControlType::Button, {"<Gamepad>/leftShoulder", "<Mouse>/rightButton"}, "", ""},
            {"Interact", InputActionType::Button, InputControlType::Button, {"<Gamepad>/rightShoulder", "<Keyboard>/e"}, "", ""},
            {"Run", InputActionType::Button, InputControlType::Button, {"<Keyboard>/shift"}, "", ""},
            {"Reload", InputActionType::Button, InputControlType::Button, {"<Gamepad>/buttonEast", "<Keyboard>/r"}, "", ""},
            {"Drop", InputActionType::Button, InputControlType::Button, {"<Keyboard>/g"}, "", ""},
            {"UseEquipment",
             InputActionType::Button,
             InputControlType::Button,
             {"<Gamepad>/buttonSouth", "<Mouse>/leftButton"},
             "",
             ""},
            {"UseHook",
             InputActionType::Button,
             InputControlType::Button,
             {"<Gamepad>/buttonNorth", "<Keyboard>/q"},
             "",
             ""},
            {"Jump",
             InputActionType::Button,
             InputControlType::Button,
             {"<Gamepad>/buttonWest", "<Keyboard>/space"},
             "",
             ""},
            {"LockCursor", InputActionType::Button, InputControlType::Button, {"<Keyboard>/escape"}, "", ""},
            {"LookStick",
             InputActionType::Value,
             InputControlType::Vector2,
             {"<Gamepad>/rightStick"},
             "ScaleVector2(x=30,y=20)",
             ""},
        });
    // Every accessor reaches its own action.
    const auto& g = input.gameplay;
    // This list has to keep the order of the table above, since entry i is compared with action i.
    // Comparing addresses catches an accessor tied to the wrong action, even one with the same
    // type and similar bindings.
    const eng::InputAction* accessors[] = {
        &g.move(), &g.Look(),         &g.Scroll(),  &g.aim(),  &g.Interact(),   &g.Run(),      &g.Reload(),
        &g.Drop(), &g.UseEquipment(), &g.UseHook(), &g.Jump(), &g.LockCursor(), &g.LookStick()};
    for (size_t i = 0; i < std::size(accessors); ++i) EXPECT_EQ(accessors[i], g.Get().Actions()[i].get());
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty log.
    EXPECT_TRUE(log.sink.Entries().empty()) << log.sink.Entries().front().line;
}

TEST_F(ShippedInputAssetsTest, PlayerInputRaftHoldsItsGameplayMap) {
    PlayerInputRaft input;
    EXPECT_EQ(input.asset().Name(), "PlayerInputRaft");
    ASSERT_EQ(input.asset().Maps().size(), 1u);
    // This map differs from the other in ways that are easy to mix up: move lists the stick before
    // the keys, look is spelled in lower case, and its scaling belongs to the action instead of to
    // a binding.
    ExpectMap(
        input.gameplay.Get(),
        {
            {"move",
             InputActionType::Value,
             InputControlType::Vector2,
             {"<AndroidGamepad>/leftStick", "2D Vector:wasd"},
             "",
             ""},
            {"look",
             InputActionType::Value,
             InputControlType::Vector2,
             {"<Gamepad>/rightStick", "<Pointer>/delta"},
             "",
             "ScaleVector2(x=0.1,y=0.3)"},
            {"Interact", InputActionType::Button, InputControlType::Button, {"<Keyboard>/e"}, "", ""},
            {"RotateBuild", InputActionType::Button, InputControlType::Button, {"<Keyboard>/r"}, "", ""},
        });
    const auto& g = input.gameplay;
    // Here the accessors are checked by name, so these two lines do not depend on the order of the
    // actions.
    EXPECT_EQ(&g.look(), g.Get().FindAction("look"));
    EXPECT_EQ(&g.RotateBuild(), g.Get().FindAction("RotateBuild"));
    EXPECT_TRUE(log.sink.Entries().empty()) << log.sink.Entries().front().line;
}

TEST_F(ShippedInputAssetsTest, WrappersEnableAndDisableTheirMap) {
    PlayerInput input;
    input.gameplay.Enable();
    EXPECT_TRUE(input.gameplay.enabled());
    EXPECT_TRUE(input.gameplay.Jump().Enabled());
    // The map was enabled on its own but is disabled through the whole wrapper, which has to reach
    // it too.
    input.Disable();
    EXPECT_FALSE(input.gameplay.enabled());
}

}  // namespace

namespace {

TEST(ShippedInputAssetTest, AMissingFileStillGivesEveryActionAndSaysWhy) {
    eng::ScopedLogCapture log;
    // This list is what the loader falls back on. Without a file it is the only source for the
    // names and types checked below.
    const Tarnwick::ExpectedInputAction expected[] = {
        {"move", InputActionType::Value, InputControlType::Vector2},
        {"Jump", InputActionType::Button, InputControlType::Button},
    };
    const auto asset = Tarnwick::LoadShippedInputAsset("no_such_asset.json", "Nothing", "gameplay", expected);
    ASSERT_NE(asset, nullptr);
    const eng::InputActionMap* map = asset->FindMap("gameplay");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->FindAction("move"), nullptr);
    EXPECT_EQ(map->FindAction("Jump")->Type(), InputActionType::Button);
    // The fallback action exists but has no bindings, so code can hold and read it while no
    // control triggers it. Two log lines are expected: one for the file and one for the missing
    // action.
    EXPECT_TRUE(map->FindAction("Jump")->Bindings().empty());
    EXPECT_TRUE(log.sink.Contains("no_such_asset.json: cannot open"));
    EXPECT_TRUE(log.sink.Contains("action \"Jump\" is missing"));
}

}  // namespace
