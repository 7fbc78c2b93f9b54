/*
 * Keeps scene builders by name in one process-wide map; registering a name again replaces its
 * builder, and Names returns them in sorted order.
 */
#include "engine/core/scene.h"

#include <map>

namespace eng {

namespace {
// Built on first use, so static initialisers elsewhere can register scenes in any order.
std::map<std::string, SceneBuilder, std::less<>>& Scenes() {
    static std::map<std::string, SceneBuilder, std::less<>> scenes;
    return scenes;
}
}  // namespace

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
    Scenes()[std::move(name)] = std::move(builder);
}

const SceneBuilder* SceneRegistry::Find(std::string_view name) {
    auto it = Scenes().find(name);
    return it == Scenes().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Scenes()) names.push_back(name);
    return names;
}

}  // namespace eng
