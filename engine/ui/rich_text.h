#pragma once
// Colour markup in label text: <color=#RRGGBB>…</color> (or #RRGGBBAA)
// colours the text between the tags; tags nest. The parser strips the tags
// and reports which bytes of the plain text take which colour. Anything that
// is not a well-formed colour tag (an unknown tag, a bad colour, a closing
// tag with nothing open) stays in the text as written; a tag left open
// colours to the end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace eng {

struct ColorSpan {
    uint32_t begin = 0;  // byte range of the plain text
    uint32_t end = 0;
    glm::vec4 color{1.0f};
};

// `plain` and `spans` are overwritten; spans are in order and do not overlap.
void ParseRichText(std::string_view source, std::string& plain, std::vector<ColorSpan>& spans);

// "#RRGGBB" or "#RRGGBBAA" (the '#' optional) to a colour; false if malformed.
bool ParseHexColor(std::string_view text, glm::vec4& out);

}  // namespace eng
