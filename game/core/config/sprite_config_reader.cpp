#include "game/core/config/config_readers.h"

namespace Tarnwick {

void ReadSpriteConfig(JsonObjectReader& root, SpriteConfig& out) {
    root.ReadObjects("sprites", out.sprites, [](JsonObjectReader& reader, SpriteItem& sprite) {
        reader.ReadName("name", sprite.name);
        reader.Read("icon", sprite.icon);
    });
}

}  // namespace Tarnwick
