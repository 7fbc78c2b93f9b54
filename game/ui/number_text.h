#pragma once
// Whole numbers as label text ("7", "34%") written into the formatter's own
// buffer, so the HUD's per-frame label updates never allocate.
#include <array>
#include <string_view>

namespace Tarnwick {

class NumberText {
public:
    std::string_view Number(int value);
    std::string_view Percent(int value);

private:
    std::array<char, 16> m_Buffer{};
};

}  // namespace Tarnwick
