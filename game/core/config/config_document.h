#pragma once
// Reads one configuration file and parses it as JSON. A file that cannot be
// read or parsed is reported as a whole, with line and column for bad JSON.
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/core/config/issue_collector.h"

namespace Tarnwick {

std::optional<nlohmann::json> ReadConfigDocument(const std::filesystem::path& file, IssueCollector& issues);

// Parses text that came from `issues.File()`; separate so tests need no file.
std::optional<nlohmann::json> ParseConfigDocument(const std::string& text, IssueCollector& issues);

}  // namespace Tarnwick
