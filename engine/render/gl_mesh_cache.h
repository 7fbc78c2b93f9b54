#pragma once
// GPU copies of meshes, keyed by mesh id and refreshed when a mesh's version
// changes. Each mesh gets a vertex array whose instance attributes (the model
// matrix, locations 4..7) point into a shared instance buffer.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

class Mesh;

class GlMeshCache {
public:
    struct Entry {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ibo = 0;
        uint32_t version = 0;
    };

    ~GlMeshCache();
    // Uploads on first use or after a change; binds nothing afterwards.
    const Entry& Get(const Mesh& mesh);
    // Points the instance matrix attributes of `entry` at `byteOffset` of `instanceBuffer`.
    static void BindInstances(const Entry& entry, unsigned instanceBuffer, size_t byteOffset);
    // Frees the GPU copies of meshes that no longer exist.
    void ReleaseDestroyed();
    size_t Size() const { return m_Entries.size(); }

private:
    std::unordered_map<uint64_t, Entry> m_Entries;
    std::vector<uint64_t> m_Released;
};

}  // namespace eng
