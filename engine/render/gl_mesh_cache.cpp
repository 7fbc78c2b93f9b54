/*
 * Interleaves a mesh's separate arrays into one vertex buffer and keeps it, with an index buffer
 * and vertex array, under the mesh's id. To draw, Get brings the entry up to date and
 * BindInstances then aims its matrix attributes at the instances. Uploading, binding and freeing,
 * the destructor included, need a current GL context.
 */
#include "engine/render/gl_mesh_cache.h"

#include <epoxy/gl.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/mesh.h"

namespace eng {

namespace {

// Colours as bytes take 4 bytes instead of 16.
struct PackedVertex {
    glm::vec3 position;
    glm::vec3 normal;
    uint8_t color[4];
    glm::vec2 uv;
};

// Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : v * 255.0f + 0.5f);
}

void Destroy(GlMeshCache::Entry& e) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vbo);
    glDeleteBuffers(1, &e.ibo);
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : m_Entries) Destroy(e);
}

const GlMeshCache::Entry& GlMeshCache::Get(const Mesh& mesh) {
    Entry& e = m_Entries[mesh.Id()];
    // The vao is tested too, because a new entry's version of 0 could equal the mesh's.
    if (e.vao && e.version == mesh.Version()) return e;
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
    }
    std::vector<PackedVertex> verts(mesh.positions.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        PackedVertex& v = verts[i];
        v.position = mesh.positions[i];
        // Attribute arrays may be shorter than the positions; the gaps get an upward normal, white
        // and a zero uv.
        v.normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
        v.color[0] = Byte(c.r);
        v.color[1] = Byte(c.g);
        v.color[2] = Byte(c.b);
        v.color[3] = Byte(c.a);
        v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    }
    // Bound first because the vertex array records the index buffer and the attribute pointers set
    // below.
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(PackedVertex)), verts.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(PackedVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes back to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
    // A mat4 takes four locations, one per column, and the divisor of 1 advances them per
    // instance. Their pointers are set in BindInstances.
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribDivisor(4 + i, 1);
    }
    glBindVertexArray(0);
    e.version = mesh.Version();
    return e;
}

// Leaves the vertex array bound for the draw. A byteOffset of 640 puts the columns at 640, 656,
// 672 and 688, and the next instance 64 bytes on.
void GlMeshCache::BindInstances(const Entry& entry, unsigned instanceBuffer, size_t byteOffset) {
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const GLsizei stride = sizeof(float) * 16;
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(byteOffset + sizeof(float) * 4 * i));
}

void GlMeshCache::ReleaseDestroyed() {
    m_Released.clear();
    Mesh::TakeReleasedIds(m_Released);
    for (uint64_t id : m_Released) {
        auto it = m_Entries.find(id);
        // A mesh without an entry here has nothing to free.
        if (it == m_Entries.end()) continue;
        Destroy(it->second);
        m_Entries.erase(it);
    }
}

}  // namespace eng
