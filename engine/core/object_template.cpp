/*
 * Keeps the named builders in one map, built on first use so that static initialisers can register
 * in any order.
 */
#include "engine/core/object_template.h"

#include <algorithm>
#include <map>

namespace eng {

namespace {
// The transparent std::less<> lets Find search by string_view without building a string.
std::map<std::string, TemplateBuilder, std::less<>>& Templates() {
    static std::map<std::string, TemplateBuilder, std::less<>> templates;
    return templates;
}
}  // namespace

void TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    Templates()[std::move(name)] = std::move(builder);
}

const TemplateBuilder* TemplateRegistry::Find(std::string_view name) {
    auto it = Templates().find(name);
    return it == Templates().end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Templates()) names.push_back(name);
    return names;
}

}  // namespace eng
