// The "2D Vector" composite and the processors, alone and through actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_processor.h"
#include "tests/engine/input/input_test_support.h"

namespace eng::input_test {
namespace {

// Drives a four-key composite through a real action. AddWasd builds and enables the action once,
// and Hold then sets which keys are down before the test reads the value.
class CompositeTest : public InputTest {
protected:
    InputAction& AddWasd(Composite2DMode mode) {
        InputAction& move = map.AddAction("move", InputActionType::Value, InputControlType::Vector2);
        InputBinding wasd;
        wasd.isComposite = true;
        wasd.mode = mode;
        // The order is fixed: up, down, left, right. Swapping entries would flip or turn the
        // vector, as W must give (0,1) and A must give (-1,0).
        wasd.parts = {Path("<Keyboard>/w"), Path("<Keyboard>/s"), Path("<Keyboard>/a"), Path("<Keyboard>/d")};
        move.AddBinding(wasd);
        move.Enable();
        return move;
    }
    // Makes exactly these keys held. Without the focus loss, a case would inherit the keys of the
    // one before it. The events are followed by a single frame, after which the action's value can
    // be read.
    void Hold(std::initializer_list<Key> keys) {
        Feed(InputEvent::FocusLost());  // lets go of the previous keys
        for (Key k : keys) Feed(InputEvent::KeyDown(k));
        Frame();
    }
};

// Each axis is the positive key minus the negative one. W and D make (1,1), whose length is the
// square root of 2, so normalising gives about 0.707 on both axes. With W, S and D the vertical
// part cancels and (1,0) remains. No keys must give zero and not a division by zero length.
TEST_F(CompositeTest, KeysMakeAVectorWithNormalisedDiagonals) {
    InputAction& move = AddWasd(Composite2DMode::DigitalNormalized);
    const float d = std::sqrt(0.5f);
    const struct {
        std::initializer_list<Key> keys;
        glm::vec2 expected;
    } cases[] = {
        {{Key::W}, {0, 1}},
        {{Key::S}, {0, -1}},
        {{Key::A}, {-1, 0}},
        {{Key::W, Key::D}, {d, d}},
        {{Key::S, Key::A}, {-d, -d}},
        {{Key::W, Key::S}, {0, 0}},  // opposite keys cancel
        {{Key::W, Key::S, Key::D}, {1, 0}},
        {{}, {0, 0}},
    };
    for (const auto& c : cases) {
        Hold(c.keys);
        const glm::vec2 v = move.ReadValue<glm::vec2>();
        EXPECT_NEAR(v.x, c.expected.x, 1e-6f) << c.keys.size() << " keys";
        EXPECT_NEAR(v.y, c.expected.y, 1e-6f) << c.keys.size() << " keys";
    }
}

TEST_F(CompositeTest, DigitalModeKeepsTheLongDiagonal) {
    InputAction& move = AddWasd(Composite2DMode::Digital);
    Hold({Key::W, Key::D});
    // Without normalising, the diagonal keeps its length of about 1.414. No division is involved,
    // so an exact comparison works.
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(1, 1));
}

TEST_F(CompositeTest, ScaleVector2ScalesAMouseDelta) {
    // Starts without bindings, because the processor has to sit on the binding itself, which is
    // therefore built by hand and added below.
    InputAction& look = AddAction(InputActionType::Value, InputControlType::Vector2, {});
    InputBinding delta;
    std::string reason;
    ASSERT_TRUE(InputBinding::FromPath("<Mouse>/delta", delta, reason));
    ASSERT_TRUE(ParseProcessors("ScaleVector2(x=0.3,y=0.3)", delta.processors, reason)) << reason;
    look.AddBinding(delta);
    look.Enable();
    FeedFrame({InputEvent::MouseMove({0, 0}, {10, -20})});
    const glm::vec2 v = look.ReadValue<glm::vec2>();
    EXPECT_NEAR(v.x, 3.0f, 1e-5f);
    EXPECT_NEAR(v.y, -6.0f, 1e-5f);
    // The delta belongs to the frame of the motion, so a frame without motion reads zero: (10,-20)
    // scaled to (3,-6) does not linger.
    Frame();
    EXPECT_EQ(look.ReadValue<glm::vec2>(), glm::vec2(0));
}

TEST_F(CompositeTest, ActionProcessorsComeAfterTheBindings) {
    InputAction& look =
        AddAction(InputActionType::Value, InputControlType::Vector2, {"<Gamepad>/rightStick"});
    std::vector<InputProcessor> processors;
    std::string reason;
    ASSERT_TRUE(ParseProcessors("ScaleVector2(x=0.1,y=0.3)", processors, reason));
    // Attached to the action, not to its binding: full deflection of 1 on x comes out as 0.1. As y
    // is 0, the length read below is the same 0.1.
    look.AddProcessor(processors[0]);
    look.Enable();
    FeedFrame({InputEvent::GamepadAdded(1), InputEvent::GamepadAxisMotion(1, GamepadAxis::RightX, 1.0f)});
    EXPECT_NEAR(look.ReadValue<glm::vec2>().x, 0.1f, 1e-6f);
    EXPECT_NEAR(look.ReadValue<float>(), 0.1f, 1e-6f);  // a scalar read of a vector is its length
}

TEST(InputProcessorTest, ParsesAndAppliesEveryProcessor) {
    // Parameters left out keep defaults: 1 for a scale, true for an inversion, so invertX=false
    // still flips y and turns (1,-2) into (1,2). Normalising (3,4) divides by 5, while a zero
    // vector stays zero. Chains run from left to right: (0,5) is doubled to (0,10) and then
    // normalised to (0,1); the other order would give (0,2).
    const struct {
        const char* text;
        glm::vec2 in;
        glm::vec2 out;
    } cases[] = {
        {"ScaleVector2(x=0.3,y=0.3)", {10, -10}, {3, -3}},
        {"ScaleVector2( x = 2 )", {1, 1}, {2, 1}},  // y keeps its default
        {"ScaleVector2", {4, 5}, {4, 5}},
        {"NormalizeVector2", {3, 4}, {0.6f, 0.8f}},
        {"NormalizeVector2", {0, 0}, {0, 0}},
        {"InvertVector2", {1, -2}, {-1, 2}},
        {"InvertVector2(invertX=false)", {1, -2}, {1, 2}},
        {"Scale(factor=-2)", {1.5f, 0}, {-3, 0}},
        {"Invert", {1, 0}, {-1, 0}},
        {"ScaleVector2(x=2,y=2),NormalizeVector2", {0, 5}, {0, 1}},
        {"", {7, 8}, {7, 8}},
    };
    for (const auto& c : cases) {
        std::vector<InputProcessor> processors;
        std::string reason;
        ASSERT_TRUE(ParseProcessors(c.text, processors, reason)) << c.text << ": " << reason;
        const glm::vec2 out = ApplyProcessors(processors, c.in);
        EXPECT_NEAR(out.x, c.out.x, 1e-6f) << c.text;
        EXPECT_NEAR(out.y, c.out.y, 1e-6f) << c.text;
    }
}

// Parsing is strict: a trailing comma counts as an empty processor, and a flag does not take the
// number 2. The table holds fragments of the messages, found by substring, so the surrounding
// wording may change.
TEST(InputProcessorTest, RejectsMalformedProcessors) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"ScaleVec(x=1)", "unknown processor \"ScaleVec\""},
        {"ScaleVector2(z=1)", "unknown parameter \"z\""},
        {"ScaleVector2(x=abc)", "bad value \"abc\""},
        {"ScaleVector2(x=)", "bad value \"\""},
        {"ScaleVector2(x)", "has no value"},
        {"ScaleVector2(x=1", "closing parenthesis"},
        {"ScaleVector2(x=1,,y=2)", "empty parameter"},
        {"InvertVector2(invertX=2)", "bad value \"2\""},
        {"ScaleVector2,", "empty processor"},
    };
    for (const auto& c : cases) {
        std::vector<InputProcessor> processors;
        std::string reason;
        EXPECT_FALSE(ParseProcessors(c.text, processors, reason)) << c.text;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.text << " gave: " << reason;
    }
}

TEST(CompositeParseTest, ReadsTheModeParameter) {
    // Left uninitialised, so the first call has to write the default even though its text carries
    // no parameter.
    Composite2DMode mode;
    std::string reason;
    EXPECT_TRUE(ParseComposite2D("2D Vector", mode, reason));
    EXPECT_EQ(mode, Composite2DMode::DigitalNormalized);
    EXPECT_TRUE(ParseComposite2D("2D Vector(mode=Analog)", mode, reason));
    EXPECT_EQ(mode, Composite2DMode::Analog);
    EXPECT_FALSE(ParseComposite2D("3D Vector", mode, reason));
    EXPECT_FALSE(ParseComposite2D("2D Vector(mode=Fast)", mode, reason));
    // Checks the reason of the latest failed call; the same string is passed to every call.
    EXPECT_NE(reason.find("unknown mode \"Fast\""), std::string::npos);
}

}  // namespace
}  // namespace eng::input_test
