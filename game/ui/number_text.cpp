/*
 * Both methods write into one member buffer, so a returned view holds only until the next call and
 * has no terminating zero.
 */
#include "game/ui/number_text.h"

#include <charconv>

namespace Tarnwick {

std::string_view NumberText::Number(int value) {
    char* begin = m_Buffer.data();
    const auto result = std::to_chars(begin, begin + m_Buffer.size(), value);
    return {begin, static_cast<size_t>(result.ptr - begin)};
}

std::string_view NumberText::Percent(int value) {
    const size_t digits = Number(value).size();
    // An int takes at most 11 characters, so the sign still fits in the 16.
    m_Buffer[digits] = '%';
    return {m_Buffer.data(), digits + 1};
}

}  // namespace Tarnwick
