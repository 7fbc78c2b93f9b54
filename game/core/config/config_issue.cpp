#include "game/core/config/config_issue.h"

namespace Tarnwick {

std::string ConfigIssue::Text() const {
    if (path.empty()) return file + ": " + reason;
    return file + ": " + path + ": " + reason;
}

std::string FormatConfigIssues(const std::vector<ConfigIssue>& issues) {
    std::string text = std::to_string(issues.size()) + (issues.size() == 1 ? " error" : " errors") +
                       " in the game configuration:";
    for (const ConfigIssue& issue : issues) {
        text += "\n  ";
        text += issue.Text();
    }
    return text;
}

}  // namespace Tarnwick
