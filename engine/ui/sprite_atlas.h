#pragma once
// The UI's icons in one texture of square cells, each painted the first time
// an image asks for its name: by a paint function defined for the name, else
// from the renderer's item and interface icons when one of their designs
// fits the name, else as a generated tile (a colour and the name's initial,
// both from the name), so every requested name shows something recognisable
// and distinct. Cell 0 is plain white, for images without a sprite.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/icon_painter.h"

namespace eng {

class Texture;

class SpriteAtlas {
public:
    static constexpr int kCellSize = 128;
    static constexpr int kColumns = 16;
    static constexpr int kMaxRows = 32;
    using Paint = std::function<void(IconPainter&)>;

    static SpriteAtlas& Shared();
    SpriteAtlas();
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // A later definition of the same name replaces the picture.
    void Define(std::string_view name, Paint paint);
    bool IsDefined(std::string_view name) const;
    // A picture of its own exists for the name (a paint function or a renderer
    // design); any other name would only get a generated tile.
    bool HasPicture(std::string_view name) const;

    // The sprite's cell, painted on first use; -1 for the empty name or
    // when the atlas is full.
    int Acquire(std::string_view name);
    // The cell of an already painted sprite, or -1.
    int Find(std::string_view name) const;
    static constexpr int kWhite = 0;

    glm::vec4 UVRect(int cell) const;  // u0, v0, u1, v1
    // A texel in the middle of the white cell.
    glm::vec4 WhiteUV() const;
    const std::string& NameOf(int cell) const;
    size_t PaintedCount() const { return m_Names.size(); }
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using NameMap = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

    bool EnsureRows(int rows);
    void PaintCell(int cell, std::string_view name);
    void PaintGenerated(IconPainter& painter, std::string_view name) const;

    std::shared_ptr<Texture> m_Texture;
    NameMap<Paint> m_Paints;
    NameMap<int> m_Cells;
    std::vector<std::string> m_Names;  // by cell
};

}  // namespace eng
