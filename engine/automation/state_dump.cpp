#include "engine/automation/state_dump.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/automation/console.h"

namespace eng {

void StateDump::Add(std::string name, Provider provider) {
    Remove(name);
    m_Providers.push_back({std::move(name), std::move(provider)});
}

void StateDump::Remove(const std::string& name) {
    std::erase_if(m_Providers, [&](const Entry& e) { return e.name == name; });
}

nlohmann::json StateDump::Build() const {
    nlohmann::json root = nlohmann::json::object();
    for (const Entry& e : m_Providers) e.provider(root);
    return root;
}

bool StateDump::WriteFile(const std::string& path, std::string& error) const {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write \"" + temp + "\": " + std::strerror(errno);
            return false;
        }
        out << Build().dump(2) << '\n';
        if (!out.flush()) {
            error = "cannot write \"" + temp + "\": " + std::strerror(errno);
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace \"" + path + "\": " + std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

nlohmann::json ParseScriptValue(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    if (text == "null") return nullptr;
    int i = 0;
    if (ParseInt(text, i)) return i;
    float f = 0.0f;
    if (ParseFloat(text, f)) return f;
    return text;
}

}  // namespace eng
