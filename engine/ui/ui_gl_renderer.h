#pragma once
// Draws a UI batch with OpenGL 3.3 / ES 3.0: one program, one vertex and one
// index buffer, the icon and glyph atlases on two texture units, alpha
// blending and no depth test. The buffers are filled again only when the
// batch changed since the last draw. Needs a current context.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/gl_program.h"
#include "engine/render/shader_source.h"

namespace eng {

class Texture;
class UIBatch;

// The UI's GLSL body, both stages (for the shader checks).
std::string_view UIShaderBody();

class UIGlRenderer {
public:
    // Null with the driver's reason in `error` when the program fails.
    static std::unique_ptr<UIGlRenderer> Create(ShaderTarget target, std::string* error);
    ~UIGlRenderer();
    UIGlRenderer(const UIGlRenderer&) = delete;
    UIGlRenderer& operator=(const UIGlRenderer&) = delete;

    // Returns the number of draw calls made.
    int Draw(const UIBatch& batch, int screenWidth, int screenHeight, const Texture& icons,
             const Texture& glyphs);

private:
    UIGlRenderer() = default;
    // A page's GPU copy follows its texture (replaced or changed).
    struct Page {
        unsigned name = 0;
        uint64_t textureId = 0;
        uint32_t version = 0;
    };
    void Upload(Page& page, const Texture& texture, int unit);

    std::unique_ptr<GlProgram> m_Program;
    unsigned m_Vao = 0;
    unsigned m_Vbo = 0;
    unsigned m_Ibo = 0;
    size_t m_VertexCapacity = 0;
    size_t m_IndexCapacity = 0;
    const UIBatch* m_Uploaded = nullptr;
    uint64_t m_UploadedRevision = 0;
    Page m_Pages[2];
};

}  // namespace eng
