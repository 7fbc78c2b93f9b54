/*
 * Compiles one text twice, once per stage, links the result and afterwards sets uniforms by name
 * through a cache of locations. A failed step deletes the GL objects made so far and yields
 * nullptr. The Set methods write to whichever program is current, so Use has to come before them.
 */
#include "engine/render/gl_program.h"

#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace eng {

namespace {

// Returns 0 on failure; otherwise the caller owns the shader and must delete it.
GLuint CompileStage(GLenum type, const std::string& source, std::string* error, const char* stageName) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    if (error) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so that the log reads as an empty string when the driver has
        // none.
        std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1));
        glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
        *error = std::string(stageName) + " shader: " + log.data();
    }
    glDeleteShader(s);
    return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Compile(ShaderTarget target, std::string_view common,
                                              std::string_view body, std::string name, std::string* error) {
    std::string text;
    text.reserve(common.size() + body.size() + 1);
    // The newline keeps the last line of common, perhaps a directive, from running into the body.
    text.append(common).append("\n").append(body);
    GLuint vs =
        CompileStage(GL_VERTEX_SHADER, ShaderSource(target, ShaderStage::Vertex, text), error, "vertex");
    if (!vs) return nullptr;
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, ShaderSource(target, ShaderStage::Fragment, text), error,
                             "fragment");
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here and go away with the program, so neither
    // path below has to free them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        if (error) {
            GLint len = 0;
            glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
            std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1));
            glGetProgramInfoLog(p, static_cast<GLsizei>(log.size()), nullptr, log.data());
            *error = "link: " + std::string(log.data());
        }
        glDeleteProgram(p);
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<GlProgram>(new GlProgram(p, std::move(name)));
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_Id);
}

void GlProgram::Use() const {
    glUseProgram(m_Id);
}

int GlProgram::Location(std::string_view uniform) const {
    // The transparent hash allows a lookup by string_view; a string is built only on a miss, where
    // GL needs the terminator as well.
    auto it = m_Locations.find(uniform);
    if (it != m_Locations.end()) return it->second;
    std::string key(uniform);
    int loc = glGetUniformLocation(m_Id, key.c_str());
    // A result of -1 is stored too, so an absent uniform is asked for once.
    m_Locations.emplace(std::move(key), loc);
    return loc;
}

void GlProgram::Set(std::string_view u, float v) const {
    glUniform1f(Location(u), v);
}
void GlProgram::Set(std::string_view u, int v) const {
    glUniform1i(Location(u), v);
}
void GlProgram::Set(std::string_view u, const glm::vec2& v) const {
    glUniform2fv(Location(u), 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view u, const glm::vec3& v) const {
    glUniform3fv(Location(u), 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view u, const glm::vec4& v) const {
    glUniform4fv(Location(u), 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view u, const glm::mat4& v) const {
    // No transpose: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}
void GlProgram::SetArray(std::string_view u, const glm::vec4* v, int count) const {
    // With a count of 0, v isn't read and may be null.
    if (count > 0) glUniform4fv(Location(u), count, glm::value_ptr(v[0]));
}

}  // namespace eng
