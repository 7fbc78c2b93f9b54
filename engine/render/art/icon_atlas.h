#pragma once
// Icons painted by code into one atlas texture, found by sprite name. The
// designs and the keywords that lead to them are registered by name at
// start-up. A name matches a design exactly, then case-insensitively, then by
// keywords. Any other name gets a badge of its own colour and
// mark, drawn from a hash of the name, so no two unknown names look alike by
// accident. Icons are painted the first time they are asked for.
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace eng {

class RasterCanvas;

struct IconDesign {
    const char* name;
    void (*paint)(RasterCanvas&);
};

// Every word must appear in the lower-case name. The words point into the
// registering table, which lives as long as the program.
struct IconAlias {
    std::initializer_list<std::string_view> words;
    std::string_view design;
};

class IconAtlas {
public:
    static constexpr const char* kMissing = "Missing";  // always there
    static constexpr int kIconSize = 96;
    static constexpr int kCellSize = 100;  // icon plus a clear border against bleeding
    static constexpr int kColumns = 10;
    static constexpr int kSlots = kColumns * kColumns;

    // What every atlas knows. A design whose name is taken is ignored;
    // aliases are tried in the order they were added.
    static void AddDesigns(std::span<const IconDesign> designs);
    static void AddAliases(std::span<const IconAlias> aliases);
    static std::span<const IconDesign> Designs();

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
