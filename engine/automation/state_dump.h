#pragma once
// The JSON snapshot of the running game that scripts and testers read.
// Each subsystem adds a provider that fills its own fields of the root object;
// providers run in the order they were added. docs/automation.md lists the fields.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class StateDump {
public:
    using Provider = std::function<void(nlohmann::json& root)>;

    void Add(std::string name, Provider provider);
    void Remove(const std::string& name);
    nlohmann::json Build() const;
    // Written to a new temporary file and renamed, so a reader never sees half a dump. Only a
    // regular file (or a path where nothing is yet) is replaced: a directory, a device node or
    // a pipe at `path` is an error.
    bool WriteFile(const std::string& path, std::string& error) const;

private:
    struct Entry {
        std::string name;
        Provider provider;
    };
    std::vector<Entry> m_Providers;
};

// A JSON value from a script word: numbers, true/false/null, or a string.
nlohmann::json ParseScriptValue(const std::string& text);

// JSON text of `value`; bytes that are not UTF-8 (a hand-edited store row, a
// script word) become U+FFFD instead of throwing.
std::string JsonText(const nlohmann::json& value, int indent = -1);

// The field at `pointer`, or null with `reason` set when there is none or the
// pointer cannot address it (an index beyond any array, a malformed index).
const nlohmann::json* FindField(const nlohmann::json& root, const nlohmann::json::json_pointer& pointer,
                                std::string& reason);

}  // namespace eng
