#pragma once
// Item and interface icons painted by code into one atlas texture, found by
// sprite name. A name matches a design exactly, then case-insensitively,
// then by keywords ("Cooked Shark Meat" shows the cooked meat, "Wood Plank"
// the plank). Any other name gets a badge of its own colour and mark, drawn
// from a hash of the name, so no two unknown items look alike by accident.
// Icons are painted the first time they are asked for.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace eng {

class IconAtlas {
public:
    static constexpr int kIconSize = 96;
    static constexpr int kCellSize = 100;  // icon plus a clear border against bleeding
    static constexpr int kColumns = 10;
    static constexpr int kSlots = kColumns * kColumns;

    IconAtlas();

    // Always a valid sprite; once the atlas is full, new unknown names share
    // the "Missing" icon.
    Sprite Find(std::string_view spriteName);
    // The design a name resolves to, or empty when it would get a badge.
    std::string_view ResolveDesign(std::string_view spriteName) const;

    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    int UsedSlots() const { return m_NextSlot; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    glm::vec4 SlotRect(int slot) const;
    int PaintDesign(std::string_view design);
    int PaintBadge(std::string_view name);

    std::shared_ptr<Texture> m_Texture;
    std::unordered_map<std::string, Sprite, Hash, std::equal_to<>> m_ByName;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> m_DesignSlots;
    int m_NextSlot = 0;
};

}  // namespace eng
