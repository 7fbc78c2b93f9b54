#include "game/core/config/config_document.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace Tarnwick {

namespace {

struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};

// `byte` counts the characters the parser read, so the offending one is at byte - 1.
TextPosition PositionOf(const std::string& text, size_t byte) {
    const size_t offset = std::min(byte > 0 ? byte - 1 : 0, text.size());
    TextPosition position;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            lineStart = i + 1;
        }
    }
    position.column = offset - lineStart + 1;
    return position;
}

// The parser's own words without its "[json.exception...] parse error at ...:" prefix.
std::string ParserReason(const std::string& what) {
    const size_t column = what.find("column ");
    const size_t colon = column == std::string::npos ? column : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::optional<nlohmann::json> ParseConfigDocument(const std::string& text, IssueCollector& issues) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        const TextPosition at = PositionOf(text, error.byte);
        issues.Report("", "bad JSON at line " + std::to_string(at.line) + ", column " +
                              std::to_string(at.column) + ": " + ParserReason(error.what()));
    }
    return std::nullopt;
}

std::optional<nlohmann::json> ReadConfigDocument(const std::filesystem::path& file, IssueCollector& issues) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        issues.Report("", "cannot open " + file.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) {
        issues.Report("", "cannot read " + file.string());
        return std::nullopt;
    }
    return ParseConfigDocument(text.str(), issues);
}

}  // namespace Tarnwick
