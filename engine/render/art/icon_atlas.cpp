#include "engine/render/art/icon_atlas.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/render/art/icon_painters.h"
#include "engine/render/art/raster_canvas.h"

namespace eng {

namespace {

struct Alias {
    std::initializer_list<std::string_view> words;  // all must appear
    std::string_view design;
};

// Most specific first: "supply chest" before "chest", "fishnet" before "fish".
const Alias kAliases[] = {
    {{"fishnet"}, "Fishnet"},
    {{"fish net"}, "Fishnet"},
    {{"fishing"}, "Fishing Rod"},
    {{"cooked", "fish"}, "Cooked Fish"},
    {{"grilled", "fish"}, "Cooked Fish"},
    {{"fish"}, "Raw Fish"},
    {{"cooked", "meat"}, "Cooked Meat"},
    {{"cooked", "shark"}, "Cooked Meat"},
    {{"grilled", "meat"}, "Cooked Meat"},
    {{"meat"}, "Raw Meat"},
    {{"baked", "potato"}, "Baked Potato"},
    {{"cooked", "potato"}, "Baked Potato"},
    {{"potato"}, "Potato"},
    {{"coconut"}, "Coconut"},
    {{"salt", "water"}, "Salt Water"},
    {{"sea", "water"}, "Salt Water"},
    {{"water"}, "Fresh Water"},
    {{"cup"}, "Cup"},
    {{"soup"}, "Soup"},
    {{"stew"}, "Soup"},
    {{"supply"}, "Supply Chest"},
    {{"garden"}, "Garden Bed"},
    {{"planter"}, "Garden Bed"},
    {{"workbench"}, "Workbench"},
    {{"work bench"}, "Workbench"},
    {{"foundation"}, "Foundation"},
    {{"floor"}, "Floor"},
    {{"wall"}, "Wall"},
    {{"door"}, "Door"},
    {{"pillar"}, "Pillar"},
    {{"pilar"}, "Pillar"},
    {{"ladder"}, "Ladder"},
    {{"furnace"}, "Furnace"},
    {{"smelter"}, "Furnace"},
    {{"campfire"}, "Campfire"},
    {{"grill"}, "Campfire"},
    {{"cauldron"}, "Cauldron"},
    {{"chest"}, "Chest"},
    {{"storage"}, "Chest"},
    {{"bed"}, "Bed"},
    {{"table"}, "Table"},
    {{"chair"}, "Chair"},
    {{"stool"}, "Chair"},
    {{"boat"}, "Boat"},
    {{"hook"}, "Hook"},
    {{"hammer"}, "Hammer"},
    {{"unarmed"}, "Unarmed"},
    {{"spear"}, "Spear"},
    {{"arrow"}, "Arrow"},
    {{"bowl"}, "Soup"},
    {{"bow"}, "Bow"},
    {{"axe"}, "Axe"},
    {{"bullet"}, "Bullet"},
    {{"ammo"}, "Bullet"},
    {{"gun"}, "Gun"},
    {{"pistol"}, "Gun"},
    {{"rifle"}, "Gun"},
    {{"plank"}, "Plank"},
    {{"wood"}, "Plank"},
    {{"plastic"}, "Plastic"},
    {{"leaf"}, "Leaves"},
    {{"leaves"}, "Leaves"},
    {{"rope"}, "Rope"},
    {{"nail"}, "Nail"},
    {{"scrap"}, "Scrap"},
    {{"ingot"}, "Metal Ingot"},
    {{"metal"}, "Metal Ingot"},
    {{"stone"}, "Stone"},
    {{"seed"}, "Seeds"},
    {{"backpack"}, "Backpack"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

const IconDesign* FindDesign(std::string_view name) {
    for (const IconDesign& d : IconDesigns())
        if (name == d.name) return &d;
    return nullptr;
}

uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char ch : s) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    return h;
}

glm::vec4 Hue(float h) {
    glm::vec3 k =
        glm::abs(glm::fract(glm::vec3(h) + glm::vec3(0.0f, 2.0f / 3.0f, 1.0f / 3.0f)) * 6.0f - 3.0f);
    glm::vec3 rgb = glm::clamp(k - 1.0f, 0.0f, 1.0f);
    return {glm::mix(glm::vec3(1.0f), rgb, 0.65f) * 0.9f, 1.0f};
}

}  // namespace

IconAtlas::IconAtlas() {
    const int side = kCellSize * kColumns;
    m_Texture = std::make_shared<Texture>("IconAtlas", side, side, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    m_Texture->SetWrap(TextureWrap::Clamp);
    PaintDesign("Missing");
}

glm::vec4 IconAtlas::SlotRect(int slot) const {
    const float side = static_cast<float>(kCellSize * kColumns);
    const int border = (kCellSize - kIconSize) / 2;
    float x = static_cast<float>((slot % kColumns) * kCellSize + border);
    float y = static_cast<float>((slot / kColumns) * kCellSize + border);
    return {x / side, y / side, (x + kIconSize) / side, (y + kIconSize) / side};
}

std::string_view IconAtlas::ResolveDesign(std::string_view name) const {
    if (const IconDesign* d = FindDesign(name)) return d->name;
    std::string lower = Lower(name);
    for (const IconDesign& d : IconDesigns())
        if (lower == Lower(d.name)) return d.name;
    for (const Alias& a : kAliases) {
        bool all = true;
        for (std::string_view w : a.words) all = all && lower.find(w) != std::string::npos;
        if (all) return a.design;
    }
    if (lower.find("lvl") != std::string::npos || lower.find("level") != std::string::npos) return "LvlUp";
    if (lower.find("save") != std::string::npos) return "Saved";
    return {};
}

int IconAtlas::PaintDesign(std::string_view design) {
    auto it = m_DesignSlots.find(design);
    if (it != m_DesignSlots.end()) return it->second;
    const IconDesign* d = FindDesign(design);
    if (!d || m_NextSlot >= kSlots) return 0;
    int slot = m_NextSlot++;
    RasterCanvas canvas(kIconSize, kIconSize);
    d->paint(canvas);
    glm::vec4 r = SlotRect(slot);
    canvas.CopyTo(*m_Texture, static_cast<int>(std::lround(r.x * m_Texture->Width())),
                  static_cast<int>(std::lround(r.y * m_Texture->Height())));
    m_Texture->MarkChanged();
    m_DesignSlots.emplace(std::string(design), slot);
    return slot;
}

int IconAtlas::PaintBadge(std::string_view name) {
    if (m_NextSlot >= kSlots) return 0;
    int slot = m_NextSlot++;
    // Spread the hash so nearby names land on different colours.
    uint32_t h = Fnv1a(name) * 2654435761u;
    h ^= h >> 15;
    RasterCanvas c(kIconSize, kIconSize);
    c.SetOutline(icons::kOutline);
    glm::vec4 base = Hue(static_cast<float>(h >> 24) / 255.0f);
    c.Box({0.5f, 0.5f}, {0.36f, 0.36f}, 0.0f, 0.1f, base);
    c.SetOutline(0.0f);
    glm::vec4 mark = icons::Shade(base, 1.7f);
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
        c.Circle({0.32f + 0.12f * static_cast<float>(i), 0.22f}, 0.035f, icons::Shade(base, 0.55f));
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
    m_ByName.emplace(std::string(name), s);
    return s;
}

}  // namespace eng
