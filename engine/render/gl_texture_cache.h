#pragma once
// GPU copies of textures, keyed by texture id and refreshed on a version
// change. A missing texture binds as plain white.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

class Texture;

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture name for `texture` (white for nullptr).
    unsigned Get(const Texture* texture);
    void Bind(const Texture* texture, int unit);
    void ReleaseDestroyed();

private:
    struct Entry {
        unsigned id = 0;
        uint32_t version = 0;
    };
    std::unordered_map<uint64_t, Entry> m_Entries;
    std::vector<uint64_t> m_Released;
    unsigned m_White = 0;
};

}  // namespace eng
