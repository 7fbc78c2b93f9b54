/*
 * Draws a whole UI batch with one indexed OpenGL call. Create compiles the shader and records the
 * vertex layout in a vertex array; Draw then sends the batch and the two atlases to the GPU only
 * where they differ from what was sent last. Buffers are tracked by batch address and revision,
 * textures by id and version. The calls need a current GL context.
 */
#include "engine/ui/ui_gl_renderer.h"

#include <epoxy/gl.h>

#include "engine/render/texture.h"
#include "engine/ui/ui_batch.h"

namespace eng {

namespace {

// Both stages share one text and are told apart by the VERTEX_SHADER and FRAGMENT_SHADER defines.
// Pixels map to clip space from the bottom-left: x = 200 on a screen 800 wide gives -0.5. Both
// atlases are sampled for every fragment and step() keeps one, page 0 the icon and page 1 the
// glyph. A glyph supplies only alpha, so its colour comes from the vertex.
const std::string_view kShader = R"GLSL(
#ifdef VERTEX_SHADER
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in float a_Page;
uniform vec2 u_ScreenSize;
out vec2 v_Uv;
out vec4 v_Color;
out float v_Page;
void main() {
    gl_Position = vec4(a_Position / u_ScreenSize * 2.0 - 1.0, 0.0, 1.0);
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Page = a_Page;
}
#endif
#ifdef FRAGMENT_SHADER
uniform sampler2D u_Icons;
uniform sampler2D u_Glyphs;
in vec2 v_Uv;
in vec4 v_Color;
in float v_Page;
out vec4 o_Color;
void main() {
    vec4 icon = texture(u_Icons, v_Uv);
    vec4 glyph = vec4(1.0, 1.0, 1.0, texture(u_Glyphs, v_Uv).a);
    o_Color = mix(icon, glyph, step(0.5, v_Page)) * v_Color;
}
#endif
)GLSL";

}  // namespace

std::string_view UIShaderBody() {
    return kShader;
}

std::unique_ptr<UIGlRenderer> UIGlRenderer::Create(ShaderTarget target, std::string* error) {
    std::unique_ptr<UIGlRenderer> r(new UIGlRenderer());
    // Compiled first, so a failure returns null before any buffer or texture is generated.
    r->m_Program = GlProgram::Compile(target, "", kShader, "ui", error);
    if (!r->m_Program) return nullptr;
    glGenVertexArrays(1, &r->m_Vao);
    glGenBuffers(1, &r->m_Vbo);
    glGenBuffers(1, &r->m_Ibo);
    glBindVertexArray(r->m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, r->m_Vbo);
    // This binding is stored in the vertex array, so it must be made while the array is bound;
    // Draw relies on it and does not bind the index buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->m_Ibo);
    const auto stride = static_cast<GLsizei>(sizeof(UIVertex));
    glEnableVertexAttribArray(0);
    // Captures the buffer bound to GL_ARRAY_BUFFER at this moment. The locations 0 to 3 must match
    // the shader's layout, and the offsets follow UIVertex.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UIVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UIVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UIVertex, page)));
    glBindVertexArray(0);
    for (Page& p : r->m_Pages) glGenTextures(1, &p.name);
    return r;
}

UIGlRenderer::~UIGlRenderer() {
    for (Page& p : m_Pages) glDeleteTextures(1, &p.name);
    glDeleteBuffers(1, &m_Ibo);
    glDeleteBuffers(1, &m_Vbo);
    glDeleteVertexArrays(1, &m_Vao);
}

// Binding comes before the early return because the draw needs the texture on its unit even when
// its pixels are already current.
void UIGlRenderer::Upload(Page& page, const Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, page.name);
    if (page.textureId == texture.Id() && page.version == texture.Version()) return;
    // Rows are read without padding, whatever alignment other code left set: at 8, a row of 3
    // pixels (12 bytes) would be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    // Only level 0 is supplied, and GL's default minifying filter expects mipmaps; without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    page.textureId = texture.Id();
    page.version = texture.Version();
}

// Returns the number of draw calls made, 0 or 1.
int UIGlRenderer::Draw(const UIBatch& batch, int screenWidth, int screenHeight, const Texture& icons,
                       const Texture& glyphs) {
    if (batch.Empty() || screenWidth <= 0 || screenHeight <= 0) return 0;
    glBindVertexArray(m_Vao);
    // Unlike the index buffer, this binding is not part of the vertex array, and the uploads below
    // write to whatever is bound.
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    // The buffers keep the last batch sent: a frame whose UI did not change sends nothing.
    if (&batch != m_Uploaded || batch.Revision() != m_UploadedRevision) {
        const size_t vertexBytes = batch.Vertices().size() * sizeof(UIVertex);
        // Growing discards the buffer's old contents, which is fine because the whole batch is
        // written next. A batch of 10,000 bytes reserves 20,000, so later ones up to that size
        // reuse the storage.
        if (vertexBytes > m_VertexCapacity) {
            m_VertexCapacity = vertexBytes * 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_VertexCapacity), nullptr,
                         GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), batch.Vertices().data());
        const size_t indexBytes = batch.Indices().size() * sizeof(uint32_t);
        if (indexBytes > m_IndexCapacity) {
            m_IndexCapacity = indexBytes * 2;
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_IndexCapacity), nullptr,
                         GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes),
                        batch.Indices().data());
        // The address is kept only for comparison, and it is stored after both buffers have been
        // filled.
        m_Uploaded = &batch;
        m_UploadedRevision = batch.Revision();
    }

    m_Program->Use();
    m_Program->Set("u_ScreenSize",
                   glm::vec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight)));
    // These unit numbers must agree with the units passed to Upload below.
    m_Program->Set("u_Icons", 0);
    m_Program->Set("u_Glyphs", 1);
    Upload(m_Pages[0], icons, 0);
    Upload(m_Pages[1], glyphs, 1);

    glViewport(0, 0, screenWidth, screenHeight);
    // Overlap is decided by the order in the batch, so depth testing is off. AddQuad's triangles
    // run clockwise for an upright quad, which GL's default culling would remove.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, but alpha itself is added with weight one so coverage builds
    // up: 0.5 over 0.5 gives 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The null pointer means offset 0 in the bound index buffer. The count comes from the batch,
    // since the buffer may be larger.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Indices().size()), GL_UNSIGNED_INT, nullptr);
    // Unbound so that later index buffer bindings elsewhere do not alter this vertex array. The
    // viewport, blend, depth and culling settings stay as set here.
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    return 1;
}

}  // namespace eng
