/*
 * Paints icons on demand into the cells of one texture and returns them as sprites. Find first
 * looks in the per-name cache, then resolves the name to a design or falls back to a hashed badge,
 * takes a slot and caches the sprite. The catalog of designs and aliases is shared by the whole
 * process, while texture, slots and caches belong to each atlas. Since results are cached by name,
 * registration has to come before a name is first looked up to affect it.
 */
#include "engine/render/art/icon_atlas.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/render/art/raster_canvas.h"

namespace eng {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, so bytes go through unsigned char first.
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// The atlas' own design for names it cannot place: a question mark.
void PaintMissing(RasterCanvas& c) {
    const glm::vec4 stone{0.62f, 0.62f, 0.60f, 1.0f}, white{0.93f, 0.95f, 0.96f, 1.0f};
    c.SetOutline(kIconOutline);
    c.Circle({0.5f, 0.5f}, 0.36f, stone);
    c.SetOutline(0.0f);
    const std::array<glm::vec2, 5> q = {
        {{0.38f, 0.6f}, {0.46f, 0.7f}, {0.6f, 0.66f}, {0.6f, 0.54f}, {0.5f, 0.46f}}};
    c.Polyline(q, 0.07f, white);
    c.Line({0.5f, 0.46f}, {0.5f, 0.4f}, 0.07f, white);
    c.Circle({0.5f, 0.28f}, 0.045f, white);
}

struct Catalog {
    // Missing is in the list from the start, so the constructor can paint it before anything is
    // registered, and a later design of that name is ignored.
    std::vector<IconDesign> designs{{IconAtlas::kMissing, PaintMissing}};
    std::vector<IconAlias> aliases;
};

// Built on the first call, so code that registers during static initialisation already finds it
// ready.
Catalog& TheCatalog() {
    static Catalog catalog;
    return catalog;
}

// The pointer goes into the designs vector and is valid only until AddDesigns next grows it.
const IconDesign* FindDesign(std::string_view name) {
    for (const IconDesign& d : TheCatalog().designs)
        if (name == d.name) return &d;
    return nullptr;
}

// The multiplication wraps modulo 2^32. Casting to uint8_t gives the same hash whether char is
// signed or not.
uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char ch : s) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    return h;
}

// Maps 0..1 round the colour wheel, then pales and dims the result. For h = 0, k is (3, 1, 1), rgb
// is pure red (1, 0, 0), and the result is (0.9, 0.315, 0.315). h = 1 gives the same red.
glm::vec4 Hue(float h) {
    glm::vec3 k =
        glm::abs(glm::fract(glm::vec3(h) + glm::vec3(0.0f, 2.0f / 3.0f, 1.0f / 3.0f)) * 6.0f - 3.0f);
    glm::vec3 rgb = glm::clamp(k - 1.0f, 0.0f, 1.0f);
    return {glm::mix(glm::vec3(1.0f), rgb, 0.65f) * 0.9f, 1.0f};
}

}  // namespace

void IconAtlas::AddDesigns(std::span<const IconDesign> designs) {
    for (const IconDesign& d : designs)
        if (!FindDesign(d.name)) TheCatalog().designs.push_back(d);
}

void IconAtlas::AddAliases(std::span<const IconAlias> aliases) {
    TheCatalog().aliases.insert(TheCatalog().aliases.end(), aliases.begin(), aliases.end());
}

// The span views the shared vector, so a later AddDesigns may invalidate it.
std::span<const IconDesign> IconAtlas::Designs() {
    return TheCatalog().designs;
}

IconAtlas::IconAtlas() {
    const int side = kCellSize * kColumns;
    m_Texture = std::make_shared<Texture>("IconAtlas", side, side, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    m_Texture->SetWrap(TextureWrap::Clamp);
    // The first paint takes slot 0, which is why the painters return 0 to mean the Missing icon.
    // The texture must exist by now.
    PaintDesign(kMissing);
}

// Texture coordinates of the icon without its border. With a 1000 pixel side and a border of 2,
// slot 13 is column 3, row 1: pixels (302, 102) to (398, 198), so 0.302, 0.102, 0.398, 0.198.
glm::vec4 IconAtlas::SlotRect(int slot) const {
    const float side = static_cast<float>(kCellSize * kColumns);
    const int border = (kCellSize - kIconSize) / 2;
    float x = static_cast<float>((slot % kColumns) * kCellSize + border);
    float y = static_cast<float>((slot / kColumns) * kCellSize + border);
    return {x / side, y / side, (x + kIconSize) / side, (y + kIconSize) / side};
}

// The returned view points at the catalog's own text, not at the local lower-case copy, so it
// outlives the call.
std::string_view IconAtlas::ResolveDesign(std::string_view name) const {
    if (const IconDesign* d = FindDesign(name)) return d->name;
    std::string lower = Lower(name);
    for (const IconDesign& d : TheCatalog().designs)
        if (lower == Lower(d.name)) return d.name;
    // Words match as substrings anywhere in the name and must be lower-case themselves. The first
    // alias whose words all occur wins, so specific aliases belong before general ones.
    for (const IconAlias& a : TheCatalog().aliases) {
        bool all = true;
        for (std::string_view w : a.words) all = all && lower.find(w) != std::string::npos;
        if (all) return a.design;
    }
    return {};
}

// Names that resolve to the same design share one slot.
int IconAtlas::PaintDesign(std::string_view design) {
    auto it = m_DesignSlots.find(design);
    if (it != m_DesignSlots.end()) return it->second;
    const IconDesign* d = FindDesign(design);
    // An alias may lead to a design that was not registered; that too ends in slot 0.
    if (!d || m_NextSlot >= kSlots) return 0;
    int slot = m_NextSlot++;
    RasterCanvas canvas(kIconSize, kIconSize);
    d->paint(canvas);
    glm::vec4 r = SlotRect(slot);
    // Rounded, not truncated: a coordinate such as 0.302 times 1000 may come out just under 302 as
    // a float.
    canvas.CopyTo(*m_Texture, static_cast<int>(std::lround(r.x * m_Texture->Width())),
                  static_cast<int>(std::lround(r.y * m_Texture->Height())));
    m_Texture->MarkChanged();
    m_DesignSlots.emplace(std::string(design), slot);
    return slot;
}

// Takes a new slot on each call; Find's cache keeps a repeated name from using another.
int IconAtlas::PaintBadge(std::string_view name) {
    if (m_NextSlot >= kSlots) return 0;
    int slot = m_NextSlot++;
    // Spread the hash so nearby names land on different colours.
    uint32_t h = Fnv1a(name) * 2654435761u;
    // Folds high bits into the low ones. The top byte then picks the hue, bits from 8 up the mark
    // and bits from 12 up the number of dots.
    h ^= h >> 15;
    RasterCanvas c(kIconSize, kIconSize);
    c.SetOutline(kIconOutline);
    glm::vec4 base = Hue(static_cast<float>(h >> 24) / 255.0f);
    c.Box({0.5f, 0.5f}, {0.36f, 0.36f}, 0.0f, 0.1f, base);
    c.SetOutline(0.0f);
    glm::vec4 mark = Shade(base, 1.7f);
    glm::vec2 center(0.5f, 0.5f);
    switch ((h >> 8) % 5) {
        case 0:
            c.Circle(center, 0.18f, mark);
            break;
        case 1:
            c.Box(center, {0.15f, 0.15f}, 45.0f, 0.02f, mark);
            break;
        case 2: {
            const std::array<glm::vec2, 3> tri = {{{0.3f, 0.32f}, {0.7f, 0.32f}, {0.5f, 0.7f}}};
            c.Polygon(tri, mark);
            break;
        }
        case 3:
            c.Ring(center, 0.16f, 0.07f, mark);
            break;
        default:
            c.Box(center, {0.2f, 0.06f}, 0.0f, 0.02f, mark);
            c.Box(center, {0.06f, 0.2f}, 0.0f, 0.02f, mark);
            break;
    }
    // A few dots count out a second hash digit, telling similar badges apart.
    int dots = static_cast<int>((h >> 12) % 4);
    for (int i = 0; i < dots; ++i)
        c.Circle({0.32f + 0.12f * static_cast<float>(i), 0.22f}, 0.035f, Shade(base, 0.55f));
    glm::vec4 r = SlotRect(slot);
    c.CopyTo(*m_Texture, static_cast<int>(std::lround(r.x * m_Texture->Width())),
             static_cast<int>(std::lround(r.y * m_Texture->Height())));
    m_Texture->MarkChanged();
    return slot;
}

Sprite IconAtlas::Find(std::string_view name) {
    auto it = m_ByName.find(name);
    if (it != m_ByName.end()) return it->second;
    std::string_view design = ResolveDesign(name);
    int slot = design.empty() ? PaintBadge(name) : PaintDesign(design);
    Sprite s{std::string(name), m_Texture, SlotRect(slot)};
    // Slots are not freed, so a name that got Missing because the atlas was full keeps it.
    m_ByName.emplace(std::string(name), s);
    return s;
}

}  // namespace eng
