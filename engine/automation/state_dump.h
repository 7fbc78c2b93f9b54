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
    // Written to a temporary file and renamed, so a reader never sees half a dump.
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

}  // namespace eng
