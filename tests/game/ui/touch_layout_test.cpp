// The player's touch layout in the store: what is read back, what a broken
// entry does, the clamps, and Reset. The accessibility settings beside it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/store/key_value_store.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "game/core/common/accessibility.h"
#include "game/ui/touch_layout.h"

namespace {

using Tarnwick::Accessibility;
using Tarnwick::ControlPlacement;
using Tarnwick::TouchLayout;

// Gives each test an empty store in memory. Prefs is handed a plain pointer while the fixture owns
// the store, so TearDown must detach it before the store is destroyed.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Prefs::Install(store.get()); }
    void TearDown() override {
        eng::Prefs::Install(nullptr);
        // The text scale is static and the accessibility test changes it, so it is set back to 1
        // here.
        eng::Text::SetSizeScale(1.0f);
    }
    std::unique_ptr<eng::KeyValueStore> store = eng::KeyValueStore::InMemory();
};

TEST(TouchLayoutParse, TakesThreeFiniteNumbersAndNothingElse) {
    struct Case {
        const char* text;
        bool ok;
    };
    // The failing cases cover too few and too many numbers, words, a NaN, a negative scale and
    // empty text. 1e40 is a valid number but exceeds the largest float, about 3.4e38.
    const Case cases[] = {{"300.0 90.0 1.20", true}, {" -12 4.5 0.8 ", true}, {"300 90", false},
                          {"300 90 1.2 7", false},   {"a b c", false},        {"nan 0 1", false},
                          {"0 0 -1", false},         {"", false},             {"1e40 0 1", false}};
    for (const Case& c : cases) {
        // The sevens match no case, so a failing parse that had already written some of its
        // numbers would be noticed.
        ControlPlacement p{{7.0f, 7.0f}, 7.0f};
        EXPECT_EQ(TouchLayout::Parse(c.text, p), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(p, (ControlPlacement{{7.0f, 7.0f}, 7.0f})) << "untouched on failure: " << c.text;
        }
    }
    ControlPlacement p;
    // What Format writes must be read back by Parse; -90.5 survives because offsets are stored
    // with one decimal.
    ASSERT_TRUE(TouchLayout::Parse(TouchLayout::Format({{300.0f, -90.5f}, 1.2f}), p));
    EXPECT_FLOAT_EQ(p.offset.x, 300.0f);
    EXPECT_FLOAT_EQ(p.offset.y, -90.5f);
    EXPECT_FLOAT_EQ(p.scale, 1.2f);
}

TEST_F(StoreTest, LayoutIsKeptReadBackAndReset) {
    TouchLayout layout;
    layout.Move(TouchLayout::IndexOf("stick"), {300.0f, 90.0f});
    // Three steps of 0.1 from the default 1.0 give the 1.30 expected in the store.
    layout.Resize(TouchLayout::IndexOf("btnJump"), 3);
    layout.Save();
    EXPECT_EQ(eng::Prefs::GetString("TouchLayout_stick"), "300.0 90.0 1.00");
    EXPECT_EQ(eng::Prefs::GetString("TouchLayout_btnJump"), "0.0 0.0 1.30");
    EXPECT_FALSE(eng::Prefs::HasKey("TouchLayout_lookPad")) << "a control at its default has no key";

    // A second object is used, so the values compared below can only have come from the store.
    TouchLayout read;
    read.Load();
    EXPECT_EQ(read.At(0), layout.At(0));
    EXPECT_FLOAT_EQ(read.At(TouchLayout::IndexOf("btnJump")).scale, 1.3f);

    // Reset removes the stored keys itself; no Save follows it here.
    read.Reset();
    EXPECT_EQ(read.At(0), ControlPlacement{});
    EXPECT_FALSE(eng::Prefs::HasKey("TouchLayout_stick"));
    EXPECT_FALSE(eng::Prefs::HasKey("TouchLayout_btnJump"));
}

TEST_F(StoreTest, BrokenOrWildEntriesKeepTheControlsUsable) {
    eng::Prefs::SetString("TouchLayout_stick", "left a bit");
    // This entry parses correctly, so it is not discarded like the one above; each of its numbers
    // is clamped to its limit instead.
    eng::Prefs::SetString("TouchLayout_btnHook", "99999 -99999 40");
    TouchLayout layout;
    layout.Load();
    EXPECT_EQ(layout.At(0), ControlPlacement{}) << "an entry that does not parse keeps the default";
    const ControlPlacement hook = layout.At(TouchLayout::IndexOf("btnHook"));
    EXPECT_FLOAT_EQ(hook.scale, TouchLayout::kMaxScale);
    EXPECT_FLOAT_EQ(hook.offset.x, TouchLayout::kMaxOffset);
    EXPECT_FLOAT_EQ(hook.offset.y, -TouchLayout::kMaxOffset);
    // Ten steps down from the default stop at the smallest size; ten up come back to it exactly.
    layout.Resize(1, -10);
    EXPECT_FLOAT_EQ(layout.At(1).scale, TouchLayout::kMinScale);
    // Four steps of 0.1 from the smallest size reach 1.0, so that size is 0.6. The steps asked for
    // beyond the limit are not remembered.
    layout.Resize(1, 4);
    EXPECT_FLOAT_EQ(layout.At(1).scale, 1.0f);
    EXPECT_EQ(TouchLayout::IndexOf("nope"), -1);
}

TEST_F(StoreTest, AccessibilitySettingsAreKeptAndApplied) {
    // Loading from an empty store gives the default settings.
    Accessibility::Load();
    EXPECT_EQ(Accessibility::TextSizePercent(), 100);
    EXPECT_FALSE(Accessibility::ColourBlind());
    EXPECT_TRUE(Accessibility::Subtitles()) << "on by default";

    const uint32_t before = Accessibility::Generation();
    Accessibility::NextTextSize();
    // Two steps lead from 100 to 150 percent, and each change is stored and applied to text at
    // once. The third step goes back to 100.
    Accessibility::NextTextSize();
    EXPECT_EQ(eng::Prefs::GetInt("TextSize"), 150);
    EXPECT_FLOAT_EQ(eng::Text::SizeScale(), 1.5f);
    Accessibility::NextTextSize();
    EXPECT_EQ(Accessibility::TextSizePercent(), 100) << "the sizes go round";
    Accessibility::SetColourBlind(true);
    Accessibility::SetSubtitles(false);
    EXPECT_GT(Accessibility::Generation(), before);

    eng::Prefs::SetInt("TextSize", 400);  // not offered
    Accessibility::Load();
    // A stored size that is not among the choices falls back to 100, while the other two settings
    // are still read as they were saved.
    EXPECT_EQ(Accessibility::TextSizePercent(), 100);
    EXPECT_TRUE(Accessibility::ColourBlind());
    EXPECT_FALSE(Accessibility::Subtitles());
    // These settings are static and outlast the store, so they are returned to their defaults for
    // later tests.
    Accessibility::SetColourBlind(false);
    Accessibility::SetSubtitles(true);
}

}  // namespace
