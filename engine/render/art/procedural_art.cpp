#include "engine/render/art/procedural_art.h"

#include <string>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/render/art/debris_art.h"
#include "engine/render/art/furniture_art.h"
#include "engine/render/art/procedural_textures.h"
#include "engine/render/art/raft_art.h"
#include "engine/render/art/shark_art.h"
#include "engine/render/art/station_art.h"
#include "engine/render/art/tool_art.h"
#include "engine/render/mesh_renderer.h"

namespace eng {

namespace {

struct MeshEntry {
    std::string_view name;
    std::shared_ptr<Mesh> (*build)();
};

const MeshEntry kMeshes[] = {
    {"FloorPlank", art::BuildFloorPlank},
    {"Foundation", art::BuildFoundation},
    {"Pillar", art::BuildPillar},
    {"Wall", art::BuildWall},
    {"DoorFrame", art::BuildDoorFrame},
    {"Door", art::BuildDoor},
    {"Ladder", art::BuildLadder},
    {"DebrisPlank", art::BuildDebrisPlank},
    {"Barrel", art::BuildBarrel},
    {"Crate", art::BuildCrate},
    {"PlasticBottle", art::BuildPlasticBottle},
    {"Leaves", art::BuildLeaves},
    {"SupplyChest", art::BuildSupplyChest},
    {"ItemBag", art::BuildItemBag},
    {"Shark", art::BuildShark},
    {"Hook", art::BuildHookHead},
    {"ToolHook", art::BuildToolHook},
    {"ToolHammer", art::BuildToolHammer},
    {"ToolSpear", art::BuildToolSpear},
    {"ToolBow", art::BuildToolBow},
    {"ToolAxe", art::BuildToolAxe},
    {"ToolGun", art::BuildToolGun},
    {"Arrow", art::BuildArrow},
    {"Arms", art::BuildArms},
    {"Workbench", art::BuildWorkbench},
    {"Furnace", art::BuildFurnace},
    {"Campfire", art::BuildCampfire},
    {"Cauldron", art::BuildCauldron},
    {"StorageChest", art::BuildStorageChest},
    {"Bed", art::BuildBed},
    {"Table", art::BuildTable},
    {"Chair", art::BuildChair},
    {"Fishnet", art::BuildFishnet},
    {"GardenBed", art::BuildGardenBed},
    {"Boat", art::BuildBoat},
};

struct Cache {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::shared_ptr<Mesh>, Hash, std::equal_to<>> meshes;
    std::shared_ptr<Material> lit, glow, preview, rope;
    std::shared_ptr<Texture> ropeTexture;
    std::unique_ptr<IconAtlas> icons;
    std::vector<std::string_view> names;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::span<const std::string_view> ProceduralArt::MeshNames() {
    Cache& c = TheCache();
    if (c.names.empty())
        for (const MeshEntry& e : kMeshes) c.names.push_back(e.name);
    return c.names;
}

std::shared_ptr<Mesh> ProceduralArt::GetMesh(std::string_view name) {
    Cache& c = TheCache();
    auto it = c.meshes.find(name);
    if (it != c.meshes.end()) return it->second;
    for (const MeshEntry& e : kMeshes)
        if (e.name == name) {
            auto mesh = e.build();
            c.meshes.emplace(std::string(name), mesh);
            return mesh;
        }
    return nullptr;
}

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

std::shared_ptr<Material> ProceduralArt::RopeMaterial() {
    Cache& c = TheCache();
    if (!c.rope) {
        c.rope = std::make_shared<Material>("Rope", ShaderKind::Unlit);
        c.rope->SetMainTexture(GetTexture("Rope"));
    }
    return c.rope;
}

std::vector<std::shared_ptr<Material>> ProceduralArt::MaterialsFor(std::string_view meshName) {
    std::vector<std::shared_ptr<Material>> mats{LitMaterial()};
    if (auto mesh = GetMesh(meshName); mesh && mesh->SubMeshCount() > 1) mats.push_back(GlowMaterial());
    return mats;
}

std::shared_ptr<Texture> ProceduralArt::GetTexture(std::string_view name) {
    Cache& c = TheCache();
    if (name == "Rope") {
        if (!c.ropeTexture) c.ropeTexture = art::BuildRopeTexture();
        return c.ropeTexture;
    }
    return nullptr;
}

IconAtlas& ProceduralArt::Icons() {
    Cache& c = TheCache();
    if (!c.icons) c.icons = std::make_unique<IconAtlas>();
    return *c.icons;
}

MeshRenderer* ProceduralArt::AddRenderer(GameObject& object, std::string_view meshName) {
    auto mesh = GetMesh(meshName);
    if (!mesh) return nullptr;
    auto* r = object.AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    r->SetSharedMaterials(MaterialsFor(meshName));
    return r;
}

}  // namespace eng
