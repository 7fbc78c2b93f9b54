#include <string>
#include <string_view>
#include <unordered_map>

#include "game/core/config/config_readers.h"

namespace Tarnwick {

void ReadSpriteConfig(JsonObjectReader& root, SpriteConfig& out) {
    root.ReadObjects("sprites", out.sprites, [](JsonObjectReader& reader, SpriteItem& sprite) {
        reader.ReadName("name", sprite.name);
        reader.Read("icon", sprite.icon);
    });
    // The first entry of a name is the one shown; a later one would be dead data.
    std::unordered_map<std::string_view, size_t> first;
    for (size_t i = 0; i < out.sprites.size(); ++i) {
        const std::string& name = out.sprites[i].name;
        if (name.empty()) continue;
        const auto [at, isNew] = first.try_emplace(name, i);
        if (!isNew)
            root.Report(JsonObjectReader::ElementPath("sprites", i) + ".name",
                        "\"" + name + "\" is already the name of " +
                            JsonObjectReader::ElementPath("sprites", at->second) + "; the first is used");
    }
}

}  // namespace Tarnwick
