#pragma once
// Gathers the issues of one configuration file under its file name.
#include <string>
#include <utility>
#include <vector>

#include "game/core/config/config_issue.h"

namespace Tarnwick {

class IssueCollector {
public:
    IssueCollector(std::string file, std::vector<ConfigIssue>& issues)
        : m_File(std::move(file)), m_Issues(issues) {}

    void Report(std::string path, std::string reason) {
        m_Issues.push_back(ConfigIssue{m_File, std::move(path), std::move(reason)});
    }
    const std::string& File() const { return m_File; }

private:
    std::string m_File;
    std::vector<ConfigIssue>& m_Issues;
};

}  // namespace Tarnwick
