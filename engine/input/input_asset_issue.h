#pragma once
// A mistake found while loading an action asset. Loading gathers all of them
// so one run shows the author every mistake at once.
#include <string>

namespace eng {

struct InputAssetIssue {
    std::string file;    // "player_input.json"
    std::string field;   // "maps[0].actions[2].bindings[1].path"; empty for the whole file
    std::string reason;  // "unknown control \"jmp\" on <Keyboard>"

    // "file: field: reason", or "file: reason" without a field.
    std::string Text() const;
};

}  // namespace eng
