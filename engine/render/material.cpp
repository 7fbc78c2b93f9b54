/*
 * Maps property names to small integer ids and keeps a material's values in a flat list searched
 * by id. Calls that take a name go through PropertyToID, which shares one locked table across the
 * process, then search the list as the id versions do. Setters reach their entry through Slot,
 * which adds it if absent and stamps its type. Getters use Find and fall back to a default when
 * the entry is missing or was last set as another type. The name table and the instance counter
 * are guarded for use from several threads; a material's own list is not.
 */
#include "engine/render/material.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace eng {

namespace {

// Together with std::equal_to<>, is_transparent lets find take a string_view directly, so looking
// up a known name builds no std::string.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The names the shaders read have fixed ids, so they are valid before any
// static initialiser of another file has run.
struct PropertyNames {
    PropertyNames() {
        // These ids must fill 1 to 6 without a gap, because PropertyToID derives the next id from
        // the table size.
        ids = {{"_Color", Material::kColorId},
               {"_MainTex", Material::kMainTexId},
               {"_RimColor", Material::kRimColorId},
               {"_RimPower", Material::kRimPowerId},
               {"_EmissionColor", Material::kEmissionColorId},
               {"_Glossiness", Material::kGlossinessId}};
    }
    std::mutex mutex;
    std::unordered_map<std::string, int, StringHash, std::equal_to<>> ids;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

std::atomic<uint64_t> g_NextInstanceId{1};

}  // namespace

int Material::PropertyToID(std::string_view name) {
    PropertyNames& n = Names();
    // One lock covers both the search and the insert, so two threads asking for the same new name
    // get the same id.
    std::lock_guard lock(n.mutex);
    auto it = n.ids.find(name);
    if (it != n.ids.end()) return it->second;
    // Entries are not removed, so size + 1 is unused: with the six fixed names present, the first
    // new name gets 7.
    int id = static_cast<int>(n.ids.size()) + 1;
    n.ids.emplace(std::string(name), id);
    return id;
}

Material::Material(std::string name, ShaderKind shader)
    : m_Name(std::move(name)), m_Shader(shader), m_InstanceId(g_NextInstanceId++) {
    SetColor(kColorId, glm::vec4(1.0f));
    SetColor(kRimColorId, glm::vec4(0.0f));
    SetFloat(kRimPowerId, 3.0f);
    SetColor(kEmissionColorId, glm::vec4(0.0f));
    SetFloat(kGlossinessId, 0.0f);
    Slot(kMainTexId, PropType::Texture);
}

std::shared_ptr<Material> Material::Clone(std::string name) const {
    // The constructor gives the copy a fresh instance id and default properties; the assignment
    // below then replaces those defaults.
    auto copy = std::make_shared<Material>(std::move(name), m_Shader);
    copy->m_Blend = m_Blend;
    copy->m_DoubleSided = m_DoubleSided;
    copy->m_RenderQueue = m_RenderQueue;
    copy->m_Properties = m_Properties;
    return copy;
}

int Material::RenderQueue() const {
    // A negative queue, the initial state, means "derive it from the blend mode"; Additive shares
    // 3000 with Transparent.
    if (m_RenderQueue >= 0) return m_RenderQueue;
    return m_Blend == BlendMode::Opaque ? 2000 : 3000;
}

Material::Property* Material::Find(int id) {
    for (Property& p : m_Properties)
        if (p.id == id) return &p;
    return nullptr;
}

const Material::Property* Material::Find(int id) const {
    for (const Property& p : m_Properties)
        if (p.id == id) return &p;
    return nullptr;
}

// The returned reference points into m_Properties, so it is good only until another entry is added
// and the vector may reallocate.
Material::Property& Material::Slot(int id, PropType type) {
    Property* p = Find(id);
    if (!p) {
        m_Properties.push_back(
            Property{id, type, glm::vec4(0.0f), glm::vec4(1.0f, 1.0f, 0.0f, 0.0f), nullptr});
        p = &m_Properties.back();
    }
    // The last setter decides the type: after SetFloat on a colour's id, GetColor returns the zero
    // vector.
    p->type = type;
    return *p;
}

void Material::SetColor(int id, const glm::vec4& color) {
    Slot(id, PropType::Color).value = color;
}
glm::vec4 Material::GetColor(int id) const {
    const Property* p = Find(id);
    return p && p->type == PropType::Color ? p->value : glm::vec4(0.0f);
}

void Material::SetFloat(int id, float value) {
    Slot(id, PropType::Float).value = glm::vec4(value, 0, 0, 0);
}
float Material::GetFloat(int id) const {
    const Property* p = Find(id);
    return p && p->type == PropType::Float ? p->value.x : 0.0f;
}

void Material::SetVector(int id, const glm::vec4& value) {
    Slot(id, PropType::Vector).value = value;
}
glm::vec4 Material::GetVector(int id) const {
    const Property* p = Find(id);
    return p && p->type == PropType::Vector ? p->value : glm::vec4(0.0f);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Property& p = Slot(PropertyToID(name), PropType::Texture);
    p.texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const Property* p = Find(PropertyToID(name));
    return p && p->type == PropType::Texture ? p->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, const glm::vec2& offset) {
    Property& p = Slot(PropertyToID(name), PropType::Texture);
    p.st.z = offset.x;
    p.st.w = offset.y;
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    const Property* p = Find(PropertyToID(name));
    return p && p->type == PropType::Texture ? glm::vec2(p->st.z, p->st.w) : glm::vec2(0.0f);
}

void Material::SetTextureScale(std::string_view name, const glm::vec2& scale) {
    Property& p = Slot(PropertyToID(name), PropType::Texture);
    p.st.x = scale.x;
    p.st.y = scale.y;
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
    const Property* p = Find(PropertyToID(name));
    return p && p->type == PropType::Texture ? glm::vec2(p->st.x, p->st.y) : glm::vec2(1.0f);
}

bool Material::HasProperty(std::string_view name) const {
    // Asking about an unknown name still gives it an id in the shared table, but adds no entry to
    // this material.
    return Find(PropertyToID(name)) != nullptr;
}

glm::vec4 Material::TextureST(int id) const {
    const Property* p = Find(id);
    return p && p->type == PropType::Texture ? p->st : glm::vec4(1.0f, 1.0f, 0.0f, 0.0f);
}

const Texture* Material::TexturePtr(int id) const {
    const Property* p = Find(id);
    return p && p->type == PropType::Texture ? p->texture.get() : nullptr;
}

}  // namespace eng
