/*
 * Keeps a process-wide registry of mesh and texture builders and makes each asset the first time
 * it is asked for. The getters look in a cache by name, then run the registered builder and store
 * what it returned, so later callers share the same object. Materials and the icon atlas are also
 * made on first use. AddRenderer ties these together by putting a mesh and its materials on a game
 * object.
 */
#include "engine/render/art/procedural_art.h"

#include <string>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace eng {

namespace {

struct Cache {
    // is_transparent, together with equal_to<>, lets the maps be searched by string_view without
    // building a std::string.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class Value>
    using ByName = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;
    ByName<ProceduralArt::MeshBuild> meshBuilds;
    ByName<ProceduralArt::TextureBuild> textureBuilds;
    ByName<std::shared_ptr<Mesh>> meshes;
    ByName<std::shared_ptr<Texture>> textures;
    ByName<std::shared_ptr<Material>> textureMaterials;
    std::shared_ptr<Material> lit, glow, preview;
    std::unique_ptr<IconAtlas> icons;
    std::vector<std::string_view> names;  // views of meshBuilds' keys, which never move
};

// A function-local static, so builders can be registered during static initialisation, whatever
// order the files start in.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

void ProceduralArt::RegisterMesh(std::string_view name, MeshBuild build) {
    Cache& c = TheCache();
    // The first registration of a name wins; a null builder is ignored, so GetMesh can call what
    // it finds without a check.
    if (!build || c.meshBuilds.contains(name)) return;
    auto [it, added] = c.meshBuilds.emplace(std::string(name), build);
    // The view must be of the map's own key, since the caller's `name` may not outlive this call.
    c.names.push_back(it->first);
}

void ProceduralArt::RegisterTexture(std::string_view name, TextureBuild build) {
    Cache& c = TheCache();
    if (build && !c.textureBuilds.contains(name)) c.textureBuilds.emplace(std::string(name), build);
}

// In registration order. The span may dangle once another mesh is registered, as the vector can
// grow.
std::span<const std::string_view> ProceduralArt::MeshNames() {
    return TheCache().names;
}

// An unknown name gives null and leaves no entry, so registering it later still works.
std::shared_ptr<Mesh> ProceduralArt::GetMesh(std::string_view name) {
    Cache& c = TheCache();
    if (auto it = c.meshes.find(name); it != c.meshes.end()) return it->second;
    auto build = c.meshBuilds.find(name);
    if (build == c.meshBuilds.end()) return nullptr;
    auto mesh = build->second();
    // A null from the builder is stored as well, so the builder is not run again for that name.
    c.meshes.emplace(std::string(name), mesh);
    return mesh;
}

// One shared instance: a change made through the returned pointer shows on everything drawn with
// it.
std::shared_ptr<Material> ProceduralArt::LitMaterial() {
    Cache& c = TheCache();
    if (!c.lit) {
        c.lit = std::make_shared<Material>("Art", ShaderKind::Lit);
        c.lit->SetFloat("_Glossiness", 0.15f);
    }
    return c.lit;
}

std::shared_ptr<Material> ProceduralArt::GlowMaterial() {
    Cache& c = TheCache();
    if (!c.glow) c.glow = std::make_shared<Material>("ArtGlow", ShaderKind::Unlit);
    return c.glow;
}

std::shared_ptr<Material> ProceduralArt::PreviewMaterial() {
    Cache& c = TheCache();
    if (!c.preview) {
        c.preview = std::make_shared<Material>("Preview", ShaderKind::Lit);
        c.preview->SetBlend(BlendMode::Transparent);
        c.preview->SetColor("_Color", {0.85f, 1.0f, 0.85f, 0.45f});
        c.preview->SetColor("_RimColor", {0.0f, 1.0f, 0.0f, 1.0f});
        c.preview->SetFloat("_RimPower", 2.0f);
    }
    return c.preview;
}

std::shared_ptr<Material> ProceduralArt::TextureMaterial(std::string_view textureName) {
    Cache& c = TheCache();
    if (auto it = c.textureMaterials.find(textureName); it != c.textureMaterials.end()) return it->second;
    auto texture = GetTexture(textureName);
    // A missing texture is not cached here, so a later call can succeed once it has been
    // registered.
    if (!texture) return nullptr;
    auto material = std::make_shared<Material>(std::string(textureName), ShaderKind::Unlit);
    material->SetMainTexture(std::move(texture));
    c.textureMaterials.emplace(std::string(textureName), material);
    return material;
}

// One submesh gives {lit}, two or more give {lit, glow}, so submesh 1 is the glowing part. An
// unknown mesh still gets {lit}.
std::vector<std::shared_ptr<Material>> ProceduralArt::MaterialsFor(std::string_view meshName) {
    std::vector<std::shared_ptr<Material>> mats{LitMaterial()};
    if (auto mesh = GetMesh(meshName); mesh && mesh->SubMeshCount() > 1) mats.push_back(GlowMaterial());
    return mats;
}

std::shared_ptr<Texture> ProceduralArt::GetTexture(std::string_view name) {
    Cache& c = TheCache();
    if (auto it = c.textures.find(name); it != c.textures.end()) return it->second;
    auto build = c.textureBuilds.find(name);
    if (build == c.textureBuilds.end()) return nullptr;
    auto texture = build->second();
    c.textures.emplace(std::string(name), texture);
    return texture;
}

// The atlas is not replaced once made, so the reference stays good until the cache is destroyed at
// exit.
IconAtlas& ProceduralArt::Icons() {
    Cache& c = TheCache();
    if (!c.icons) c.icons = std::make_unique<IconAtlas>();
    return *c.icons;
}

MeshRenderer* ProceduralArt::AddRenderer(GameObject& object, std::string_view meshName) {
    auto mesh = GetMesh(meshName);
    // Checked before AddComponent, so an unknown mesh leaves the object unchanged.
    if (!mesh) return nullptr;
    auto* r = object.AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    // Looks the mesh up again by name, so it does not matter that `mesh` was moved from above.
    r->SetSharedMaterials(MaterialsFor(meshName));
    return r;
}

}  // namespace eng
