#pragma once
// Messages the engine has for the player ("the saved data was damaged and has
// been reset"). The platform posts them; the game shows them its own way once
// it can, and takes them so each is shown once.
#include <string>
#include <utility>
#include <vector>

namespace eng {

class PlayerNotices {
public:
    void Post(std::string text) {
        if (!text.empty()) m_Pending.push_back(std::move(text));
    }
    // The notices posted since the last call, oldest first.
    std::vector<std::string> Take() { return std::exchange(m_Pending, {}); }
    bool HasPending() const { return !m_Pending.empty(); }

private:
    std::vector<std::string> m_Pending;
};

}  // namespace eng
