#pragma once
// Assets named in data files. The name is resolved late: the renderer and UI
// map sprite names to atlas icons, and the game registers object templates by
// name once its scene types exist, so data can be loaded before either.
#include <string>

namespace eng {

struct SpriteRef {
    std::string name;

    bool IsEmpty() const { return name.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

struct TemplateRef {
    std::string name;

    bool IsEmpty() const { return name.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

}  // namespace eng
