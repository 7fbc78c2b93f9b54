#pragma once
// A shader choice plus named properties. The lit shader reads "_Color",
// "_MainTex" (texture, offset and scale), "_RimColor", "_RimPower",
// "_EmissionColor" and "_Glossiness"; other names are kept for game code.
// Names are interned once, so setting a property every frame allocates
// nothing after the first time.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/texture.h"

namespace eng {

enum class ShaderKind : uint8_t {
    Lit,    // sun, ambient, point lights, rim, fog
    Unlit,  // colour and texture only, still fogged
};

enum class BlendMode : uint8_t { Opaque, Transparent, Additive };

class Material {
public:
    explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::Lit);

    // A copy with its own properties; the texture objects stay shared.
    std::shared_ptr<Material> Clone(std::string name) const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    ShaderKind Shader() const { return m_Shader; }
    void SetShader(ShaderKind shader) { m_Shader = shader; }
    BlendMode Blend() const { return m_Blend; }
    void SetBlend(BlendMode blend) { m_Blend = blend; }
    bool DoubleSided() const { return m_DoubleSided; }
    void SetDoubleSided(bool on) { m_DoubleSided = on; }
    // Opaque draws first (2000), then transparent (3000) back to front.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    static int PropertyToID(std::string_view name);

    void SetColor(std::string_view name, const glm::vec4& color) { SetColor(PropertyToID(name), color); }
    void SetColor(int id, const glm::vec4& color);
    glm::vec4 GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    glm::vec4 GetColor(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetVector(std::string_view name, const glm::vec4& value) { SetVector(PropertyToID(name), value); }
    void SetVector(int id, const glm::vec4& value);
    glm::vec4 GetVector(std::string_view name) const { return GetVector(PropertyToID(name)); }
    glm::vec4 GetVector(int id) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const glm::vec2& offset);
    glm::vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, const glm::vec2& scale);
    glm::vec2 GetTextureScale(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    // "_Color" and "_MainTex" shortcuts.
    glm::vec4 Color() const { return GetColor(kColorId); }
    void SetColor(const glm::vec4& color) { SetColor(kColorId, color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    // Unique for the process; a stable identity for grouping and lookups.
    uint64_t InstanceId() const { return m_InstanceId; }

    // Fixed ids of the names the shaders read.
    static constexpr int kColorId = 1;
    static constexpr int kMainTexId = 2;
    static constexpr int kRimColorId = 3;
    static constexpr int kRimPowerId = 4;
    static constexpr int kEmissionColorId = 5;
    static constexpr int kGlossinessId = 6;

    // For the renderer: the _ST vector (scale x, scale y, offset x, offset y).
    glm::vec4 TextureST(int id) const;
    const Texture* TexturePtr(int id) const;

private:
    enum class PropType : uint8_t { Color, Float, Vector, Texture };
    struct Property {
        int id;
        PropType type;
        glm::vec4 value{0.0f};
        glm::vec4 st{1.0f, 1.0f, 0.0f, 0.0f};  // textures only
        std::shared_ptr<Texture> texture;
    };
    Property* Find(int id);
    const Property* Find(int id) const;
    Property& Slot(int id, PropType type);

    std::string m_Name;
    ShaderKind m_Shader;
    BlendMode m_Blend = BlendMode::Opaque;
    bool m_DoubleSided = false;
    int m_RenderQueue = -1;
    std::vector<Property> m_Properties;
    uint64_t m_InstanceId;
};

}  // namespace eng
