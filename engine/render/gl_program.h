#pragma once
// A linked GLSL program and its uniform locations. Needs a current context.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/shader_source.h"

namespace eng {

class GlProgram {
public:
    // Compiles `common` + `body` for both stages and links them. On failure
    // returns nullptr and puts the driver's log, with the stage, in `error`.
    static std::unique_ptr<GlProgram> Compile(ShaderTarget target, std::string_view common,
                                              std::string_view body, std::string name, std::string* error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    unsigned Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }

    // -1 for names the driver optimised away; setting those does nothing.
    int Location(std::string_view uniform) const;
    void Set(std::string_view uniform, float v) const;
    void Set(std::string_view uniform, int v) const;
    void Set(std::string_view uniform, const glm::vec2& v) const;
    void Set(std::string_view uniform, const glm::vec3& v) const;
    void Set(std::string_view uniform, const glm::vec4& v) const;
    void Set(std::string_view uniform, const glm::mat4& v) const;
    void SetArray(std::string_view uniform, const glm::vec4* v, int count) const;

private:
    GlProgram(unsigned id, std::string name) : m_Id(id), m_Name(std::move(name)) {}

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    unsigned m_Id;
    std::string m_Name;
    mutable std::unordered_map<std::string, int, Hash, std::equal_to<>> m_Locations;
};

}  // namespace eng
