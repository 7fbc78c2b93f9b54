#pragma once
// A problem found while loading the configuration. A load gathers all of them
// so that one run of the game shows the author every mistake at once.
#include <string>
#include <vector>

namespace Tarnwick {

struct ConfigIssue {
    std::string file;    // "items.json"
    std::string path;    // "itemCategories[2].Items[4].stackSize"; empty for the whole file
    std::string reason;  // "-3 is negative"

    // "file: path: reason", or "file: reason" without a path.
    std::string Text() const;
};

// A heading with the count, then one issue per line, for the console.
std::string FormatConfigIssues(const std::vector<ConfigIssue>& issues);

}  // namespace Tarnwick
