/*
 * Turns CPU-side textures into GL textures on first use and keeps them in a map by texture id. Get
 * uploads when the entry is new or the version has changed, Bind puts the result on a texture
 * unit, and ReleaseDestroyed deletes the entries of textures that are gone. Constructor and
 * destructor make GL calls too, so a context must be current for both.
 */
#include "engine/render/gl_texture_cache.h"

#include <epoxy/gl.h>

#include "engine/render/texture.h"

namespace eng {

GlTextureCache::GlTextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_White);
    glBindTexture(GL_TEXTURE_2D, m_White);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, e] : m_Entries) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &m_White);
}

unsigned GlTextureCache::Get(const Texture* texture) {
    if (!texture) return m_White;
    Entry& e = m_Entries[texture->Id()];
    // A new entry has id 0, so it is uploaded even if the texture's version is also 0.
    if (e.id && e.version == texture->Version()) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->Pixels().data());
    bool linear = texture->Filter() == TextureFilter::Linear;
    GLint wrap = texture->Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (texture->Mipmaps()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    } else {
        // GL's default minifying filter reads mipmaps, so a texture without them needs one that
        // does not.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    e.version = texture->Version();
    return e.id;
}

void GlTextureCache::Bind(const Texture* texture, int unit) {
    // An upload in Get binds on whichever unit was active before, so the requested unit is
    // selected and bound afterwards.
    unsigned id = Get(texture);
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, id);
}

void GlTextureCache::ReleaseDestroyed() {
    m_Released.clear();
    Texture::TakeReleasedIds(m_Released);
    for (uint64_t id : m_Released) {
        auto it = m_Entries.find(id);
        if (it == m_Entries.end()) continue;
        glDeleteTextures(1, &it->second.id);
        m_Entries.erase(it);
    }
}

}  // namespace eng
