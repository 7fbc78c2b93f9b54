/*
 * Turns marked-up label text into plain bytes plus coloured byte ranges in one left-to-right pass.
 * The parser keeps a fixed-size stack of open colours and the offset where the current run began.
 * An accepted tag first closes that run and then changes the stack, which is why the spans come
 * out in order and disjoint. A '<' that starts no accepted tag is copied like any other byte, and
 * scanning resumes right after it.
 */
#include "engine/ui/rich_text.h"

#include <array>

namespace eng {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr size_t kMaxDepth = 16;

}  // namespace

bool ParseHexColor(std::string_view text, glm::vec4& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha starts at 1, so six digits give an opaque colour. A pair such as "80" becomes 8 * 16 +
    // 0 = 128, then 128 / 255, about 0.502.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only once every digit has passed, so a failed parse leaves the caller's colour
    // untouched.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

void ParseRichText(std::string_view source, std::string& plain, std::vector<ColorSpan>& spans) {
    plain.clear();
    spans.clear();
    std::array<glm::vec4, kMaxDepth> stack;
    size_t depth = 0;
    uint32_t runStart = 0;
    // Closes the current coloured run at the end of the plain text so far.
    auto flush = [&] {
        const auto here = static_cast<uint32_t>(plain.size());
        // For "a<color=#FF0000>b</color>c" the first flush runs at depth 0: it adds no span but
        // moves runStart to 1. The second adds [1, 2).
        if (depth > 0 && here > runStart) spans.push_back({runStart, here, stack[depth - 1]});
        runStart = here;
    };

    size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '<') {
            const std::string_view rest = source.substr(i);
            if (rest.starts_with(kClose) && depth > 0) {
                // Must come before the pop, because flush reads the colour on top of the stack.
                flush();
                --depth;
                i += kClose.size();
                continue;
            }
            if (rest.starts_with(kOpen) && depth < kMaxDepth) {
                const size_t close = rest.find('>');
                std::string_view value = close == std::string_view::npos
                                             ? std::string_view()
                                             : rest.substr(kOpen.size(), close - kOpen.size());
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                    value = value.substr(1, value.size() - 2);
                glm::vec4 color;
                if (close != std::string_view::npos && ParseHexColor(value, color)) {
                    flush();
                    stack[depth++] = color;
                    i += close + 1;
                    continue;
                }
            }
        }
        plain.push_back(source[i]);
        ++i;
    }
    flush();
}

}  // namespace eng
