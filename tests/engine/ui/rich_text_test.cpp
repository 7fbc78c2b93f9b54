/*
 * Feeds marked-up strings to the rich text parser and checks the two things it returns: the text
 * with its recognised tags removed, and the colour spans over that text. One parameterised test
 * runs the whole table of cases. Tags that are malformed or unknown are expected to remain as
 * ordinary text.
 */
#include "engine/ui/rich_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The range is half open and counts bytes of the stripped text, not characters or positions in the
// source.
struct Expected {
    uint32_t begin, end;
    glm::vec4 color;
};

struct RichCase {
    const char* name;
    const char* source;
    const char* plain;
    std::vector<Expected> spans;
};

// Keeps GoogleTest's output to the case name, since the default would dump the struct's bytes.
void PrintTo(const RichCase& c, std::ostream* os) {
    *os << c.name;
}

class RichText : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichText, StripsTagsAndColoursTheirText) {
    const RichCase& c = GetParam();
    std::string plain;
    std::vector<ColorSpan> spans;
    ParseRichText(c.source, plain, spans);
    EXPECT_EQ(plain, c.plain);
    // A wrong count stops the test here, because the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(spans.size(), c.spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].begin, c.spans[i].begin) << i;
        EXPECT_EQ(spans[i].end, c.spans[i].end) << i;
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(spans[i].color[k], c.spans[i].color[k], 1e-3f) << i;
    }
}

// In the nested case the spans never overlap: closing the inner tag returns to the outer red, so
// "rwr" gives three spans of one byte each. In the last case the accented letter takes two bytes,
// so its span ends at 2. An alpha of 80 in hexadecimal is 128 of 255, about 0.502.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichText,
    ::testing::Values(
        RichCase{"plain", "34%", "34%", {}},
        // The crafting screen's ingredient count: held in red over needed.
        RichCase{"recipe_row", "<color=#FF0000>2</color>/3", "2/3", {{0, 1, kRed}}},
        RichCase{"recipe_row_enough", "<color=#FFFFFF>12</color>/3", "12/3", {{0, 2, kWhite}}},
        RichCase{"lower_case_and_alpha",
                 "a<color=#00ff0080>b</color>c",
                 "abc",
                 {{1, 2, {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}}}},
        RichCase{"nested",
                 "<color=#FF0000>r<color=#FFFFFF>w</color>r</color>",
                 "rwr",
                 {{0, 1, kRed}, {1, 2, kWhite}, {2, 3, kRed}}},
        RichCase{"left_open_colours_to_the_end", "x<color=#FF0000>yz", "xyz", {{1, 3, kRed}}},
        RichCase{"stray_close_stays", "a</color>b", "a</color>b", {}},
        RichCase{"bad_colour_stays", "<color=#GG0000>x</color>", "<color=#GG0000>x</color>", {}},
        RichCase{"short_colour_stays", "<color=#F00>x", "<color=#F00>x", {}},
        RichCase{"unknown_tag_stays", "<b>bold</b>", "<b>bold</b>", {}},
        RichCase{"unterminated_tag_stays", "<color=#FF0000", "<color=#FF0000", {}},
        RichCase{"empty_span_dropped", "<color=#FF0000></color>ok", "ok", {}},
        RichCase{"quoted_value", "<color=\"#FF0000\">x</color>", "x", {{0, 1, kRed}}},
        RichCase{"utf8_bytes", "<color=#FF0000>\xC3\xA9</color>!", "\xC3\xA9!", {{0, 2, kRed}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
