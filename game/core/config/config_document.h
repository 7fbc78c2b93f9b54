#pragma once
// Reads one configuration file and parses it as JSON. A file that cannot be
// read or parsed is reported as a whole, with line and column for bad JSON.
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/core/config/issue_collector.h"
#include "game/core/config/json_object_reader.h"

namespace Tarnwick {

std::optional<nlohmann::json> ReadConfigDocument(const std::filesystem::path& file, IssueCollector& issues);

// Parses text that came from `issues.File()`; separate so tests need no file.
std::optional<nlohmann::json> ParseConfigDocument(const std::string& text, IssueCollector& issues);

// Reads `file` as one object: its "_doc" is allowed, `readRoot(JsonObjectReader&)`
// reads its fields, and the fields nothing asked for are reported. False, without
// calling `readRoot`, when the file could not be read or parsed or holds no object,
// so checks against its content would only repeat that one problem.
template <typename ReadRoot>
bool ReadConfigFile(const std::filesystem::path& file, IssueCollector& issues, ReadRoot readRoot) {
    const std::optional<nlohmann::json> document = ReadConfigDocument(file, issues);
    if (!document) return false;
    JsonObjectReader root(*document, "", issues);
    if (!root.IsObject()) return false;
    root.AllowDoc();
    readRoot(root);
    root.ReportUnknownFields();
    return true;
}

}  // namespace Tarnwick
