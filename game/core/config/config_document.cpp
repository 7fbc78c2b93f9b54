#include "game/core/config/config_document.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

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

// Follows the parser through objects and arrays, so an error raised inside a
// value (a number beyond a double) can name the field it belongs to.
class FieldTracker {
public:
    bool operator()(int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                m_Levels.push_back({event == Event::array_start, 0, {}});
                break;
            case Event::key:
                if (!m_Levels.empty() && parsed.is_string()) m_Levels.back().key = parsed.get<std::string>();
                break;
            case Event::object_end:
            case Event::array_end:
                if (!m_Levels.empty()) m_Levels.pop_back();
                NextElement();
                break;
            case Event::value:
                NextElement();
                break;
        }
        return true;
    }

    // "chestSettings.countCells", "resDelay[1]": the field being read now.
    std::string Path() const {
        std::string path;
        for (const Level& level : m_Levels) {
            if (level.isArray) {
                path += "[" + std::to_string(level.index) + "]";
            } else if (!level.key.empty()) {
                if (!path.empty()) path += '.';
                path += level.key;
            }
        }
        return path;
    }

private:
    struct Level {
        bool isArray = false;
        size_t index = 0;
        std::string key;
    };
    void NextElement() {
        if (!m_Levels.empty() && m_Levels.back().isArray) ++m_Levels.back().index;
    }
    std::vector<Level> m_Levels;
};

// "number overflow parsing '1e400'" -> "1e400".
std::string QuotedToken(const std::string& what) {
    const size_t open = what.find('\'');
    const size_t close = open == std::string::npos ? open : what.find('\'', open + 1);
    return close == std::string::npos ? std::string() : what.substr(open + 1, close - open - 1);
}

}  // namespace

std::optional<nlohmann::json> ParseConfigDocument(const std::string& text, IssueCollector& issues) {
    FieldTracker tracker;
    try {
        return nlohmann::json::parse(text, std::ref(tracker));
    } catch (const nlohmann::json::parse_error& error) {
        const TextPosition at = PositionOf(text, error.byte);
        issues.Report("", "bad JSON at line " + std::to_string(at.line) + ", column " +
                              std::to_string(at.column) + ": " + ParserReason(error.what()));
    } catch (const nlohmann::json::out_of_range& error) {
        const std::string token = QuotedToken(error.what());
        issues.Report(tracker.Path(),
                      (token.empty() ? std::string("a number") : token) + " is too large for any number");
    } catch (const nlohmann::json::exception& error) {
        issues.Report(tracker.Path(), std::string("cannot be read: ") + error.what());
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
