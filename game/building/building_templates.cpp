/*
 * Turns the item list into object templates that can be instantiated by name.
 * RegisterBuildingTemplates finds a buildable item's art in kPieces, joins it with the record's
 * name, space and health in a PieceDesign, and registers closures that run BuildPiece or
 * BuildPreview later, when an object is asked for. Both take their meshes from AddArt and their
 * size from LocalBounds, so a preview matches its piece. The art table has static storage, which
 * lets the closures keep pointers into it.
 */
#include "game/building/building_templates.h"

#include <algorithm>
#include <span>
#include <string_view>

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/art/procedural_art.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/building/building_piece.h"
#include "game/building/interactive_templates.h"
#include "game/building/preview_object.h"
#include "game/content/particle_presets.h"
#include "game/core/common/deactivate_delay.h"
#include "game/core/config/items_config.h"

namespace Tarnwick {

namespace {

// A mesh of a piece, at an offset from the piece's origin.
struct ArtPart {
    std::string_view mesh;
    glm::vec3 offset{0.0f};
};

// Floor tiles float on two barrels hung under the boards, mostly under water.
constexpr float kBarrelY = -0.46f;
constexpr float kBarrelX = 0.55f;
constexpr ArtPart kFloorParts[] = {
    {"FloorPlank"}, {"Barrel", {-kBarrelX, kBarrelY, 0}}, {"Barrel", {kBarrelX, kBarrelY, 0}}};
// The foundation's barrels hang 0.14 lower than a floor's, at y = -0.6.
constexpr ArtPart kFoundationParts[] = {{"Foundation"},
                                        {"Barrel", {-kBarrelX, kBarrelY - 0.14f, 0}},
                                        {"Barrel", {kBarrelX, kBarrelY - 0.14f, 0}}};
// The order matters: AddDoorwayColliders reads the frame at index 0 and the leaf at index 1. The
// leaf's origin lies at z = -0.45, just inside the opening's edge at -0.5.
constexpr ArtPart kDoorParts[] = {{"DoorFrame"}, {"Door", {0.0f, 0.0f, -0.45f}}};

// One row of the art table: the meshes of a template and how its colliders are built. parts is a
// view that does not own its array, so the array has to outlive the row.
struct PieceArt {
    std::string_view templateName;
    std::span<const ArtPart> parts;
    bool surface = false;  // a floor: furniture may stand on its top, which is the walking surface
    bool doorway = false;  // the first part is a frame with an opening; the second its leaf
};

// Floors are walked on at 0.1 above their origin; nail heads stick out of that.
constexpr float kFloorTop = 0.1f;

// Taking the array by reference lets the compiler work out N, so the count cannot drift from the
// list.
template <size_t N>
constexpr std::span<const ArtPart> Parts(const ArtPart (&parts)[N]) {
    return {parts, N};
}

constexpr ArtPart kWall[] = {{"Wall"}};
constexpr ArtPart kPillar[] = {{"Pillar"}};
constexpr ArtPart kChest[] = {{"StorageChest"}};
constexpr ArtPart kTable[] = {{"Table"}};
constexpr ArtPart kWorkbench[] = {{"Workbench"}};
constexpr ArtPart kFurnace[] = {{"Furnace"}};
constexpr ArtPart kCampfire[] = {{"Campfire"}};
constexpr ArtPart kCauldron[] = {{"Cauldron"}};
constexpr ArtPart kFishnet[] = {{"Fishnet"}};
constexpr ArtPart kGardenBed[] = {{"GardenBed"}};
constexpr ArtPart kBed[] = {{"Bed"}};
constexpr ArtPart kChair[] = {{"Chair"}};

// Searched by the worldObject name in an item's record, so a new piece needs a row here before an
// item can use it. The flags after the parts are surface, then doorway.
const PieceArt kPieces[] = {
    {"Floor", Parts(kFloorParts), true},
    {kFoundationTemplate, Parts(kFoundationParts), true},
    {"Wall", Parts(kWall)},
    {"Pillar", Parts(kPillar)},
    {"Door", Parts(kDoorParts), false, true},
    {"Chest", Parts(kChest)},
    {"Table", Parts(kTable)},
    {"Workbench", Parts(kWorkbench)},
    {"Furnace", Parts(kFurnace)},
    {"Campfire", Parts(kCampfire)},
    {"Cauldron", Parts(kCauldron)},
    {"Fishnet", Parts(kFishnet)},
    {"GardenBed", Parts(kGardenBed)},
    {"Bed", Parts(kBed)},
    {"Chair", Parts(kChair)},
};

constexpr float kSurfaceThickness = 0.01f;
constexpr float kMinColliderSize = 0.1f;

const PieceArt* FindArt(std::string_view templateName) {
    for (const PieceArt& art : kPieces)
        if (art.templateName == templateName) return &art;
    // Callers that take the name from item data must test for null.
    return nullptr;
}

// The box around every part, in the piece's own frame.
eng::Bounds LocalBounds(const PieceArt& art) {
    eng::Bounds box;
    bool first = true;
    for (const ArtPart& part : art.parts) {
        const auto mesh = eng::ProceduralArt::GetMesh(part.mesh);
        // A mesh that is not found adds nothing; if none is found, the box keeps its default
        // value.
        if (!mesh) continue;
        const eng::Bounds& b = mesh->GetBounds();
        const glm::vec3 lo = b.min + part.offset, hi = b.max + part.offset;
        // The first mesh sets the box instead of widening it, or the default box would be counted
        // in as well.
        box.min = first ? lo : glm::min(box.min, lo);
        box.max = first ? hi : glm::max(box.max, hi);
        first = false;
    }
    // Cuts off what sticks out above the boards, so the collider ends at the height that is walked
    // on.
    if (art.surface) box.max.y = kFloorTop;
    return box;
}

// The art of every part; the first part sits on the root, the others on children.
std::vector<eng::MeshRenderer*> AddArt(eng::World& world, eng::GameObject& root, const PieceArt& art) {
    std::vector<eng::MeshRenderer*> renderers;
    for (size_t i = 0; i < art.parts.size(); ++i) {
        const ArtPart& part = art.parts[i];
        eng::GameObject* holder = &root;
        // Children are named after their mesh, which is how AddDoorwayColliders finds the leaf.
        if (i > 0) {
            holder = world.CreateObject(std::string(part.mesh), &root.GetTransform());
            holder->GetTransform().SetLocalPosition(part.offset);
        }
        // Parts without a renderer are left out, so indexes in the result need not match those in
        // art.parts.
        if (eng::MeshRenderer* r = eng::ProceduralArt::AddRenderer(*holder, part.mesh))
            renderers.push_back(r);
    }
    return renderers;
}

eng::ParticleSettings PlacementDust() {
    eng::ParticleSettings s = ParticlePresets::WoodChips();
    // BuildingPiece::Init just switches the effect's object on, so the dust has to start by
    // itself.
    s.playOnAwake = true;
    s.bursts = {{0.0f, 14}};
    s.startSpeed = {0.8f, 1.8f};
    s.startSize = {0.05f, 0.1f};
    s.shapeRadius = 0.9f;
    s.startColor = {0.93f, 0.86f, 0.7f, 1.0f};
    return s;
}

// A doorway is walked through: the frame blocks beside and above the
// opening, and the leaf carries its own box, which swings with it.
constexpr float kDoorOpening = 0.5f;  // half its width
constexpr float kDoorTop = 2.05f;

void AddBox(eng::GameObject& go, const glm::vec3& lo, const glm::vec3& hi) {
    // A thin box grows around its middle: a span from -0.02 to 0.02 becomes 0.1 wide, from -0.05
    // to 0.05.
    go.AddComponent<eng::BoxCollider>(glm::max(hi - lo, glm::vec3(kMinColliderSize)), (lo + hi) * 0.5f);
}

void AddDoorwayColliders(eng::GameObject& go, const PieceArt& art) {
    const auto frame = eng::ProceduralArt::GetMesh(art.parts[0].mesh);
    if (!frame) return;
    const eng::Bounds& b = frame->GetBounds();
    // The opening runs along z. With a frame from z = -1 to 1, the two side boxes are 0.5 wide
    // each, and the third fills the gap between them from 2.05 up.
    AddBox(go, b.min, {b.max.x, b.max.y, -kDoorOpening});
    AddBox(go, {b.min.x, b.min.y, kDoorOpening}, b.max);
    AddBox(go, {b.min.x, kDoorTop, -kDoorOpening}, {b.max.x, b.max.y, kDoorOpening});
    if (art.parts.size() < 2) return;
    eng::Transform* leaf = go.GetTransform().Find(art.parts[1].mesh);
    const auto leafMesh = eng::ProceduralArt::GetMesh(art.parts[1].mesh);
    if (!leaf || !leafMesh) return;
    leaf->GetGameObject().SetLayer(go.Layer());  // the interaction ray finds the door by its leaf
    AddBox(leaf->GetGameObject(), leafMesh->GetBounds().min, leafMesh->GetBounds().max);
}

// What the item record and the art table say about a piece, copied so that it does not depend on
// the item list later. art must not be null: the builders read it unchecked.
struct PieceDesign {
    const PieceArt* art = nullptr;
    std::string name;
    BuildingSpace space = BuildingSpace::NONE;
    float hp = 100.0f;
    bool immortal = false;
};

// Assembles a placeable piece in an order that counts: art first, since the doorway colliders look
// for the leaf among its children; then the bounds, which size the box and the furniture surface
// and place the dust.
eng::GameObject* BuildPiece(const PieceDesign& design, const BuildingTemplateLayers& layers,
                            eng::World& world, eng::Transform* parent) {
    const std::string objectName(design.art->templateName);
    eng::GameObject* go = world.CreateObject(objectName, parent);
    go->SetLayer(layers.piece);
    go->SetTag("Wood");  // what a hit on it looks and sounds like
    AddArt(world, *go, *design.art);
    const eng::Bounds box = LocalBounds(*design.art);
    // One box around the whole frame would close the opening.
    if (design.art->doorway)
        AddDoorwayColliders(*go, *design.art);
    else
        go->AddComponent<eng::BoxCollider>(glm::max(box.Size(), glm::vec3(kMinColliderSize)), box.Center());
    if (design.art->surface) {
        // Only colliders whose object is named with "Furniture" carry furniture.
        eng::GameObject* top = world.CreateObject(objectName + "Furniture", &go->GetTransform());
        top->SetLayer(layers.furnitureSurface);
        // With the floor's top at 0.1, this sheet reaches from 0.10 to 0.11.
        const glm::vec3 size{box.Size().x, kSurfaceThickness, box.Size().z};
        // Just above the walking surface, so the view ray meets it before the floor's own box.
        top->AddComponent<eng::BoxCollider>(
            size, glm::vec3(box.Center().x, box.max.y + kSurfaceThickness * 0.5f, box.Center().z));
    }
    BuildingPiece* piece = go->AddComponent<BuildingPiece>();
    piece->nameBuild = design.name;
    piece->buildSpace = design.space;
    piece->maxHp = piece->curHp = design.hp;
    piece->isImmortal = design.immortal;
    piece->isDestructFX = true;
    eng::GameObject* fx = world.CreateObject("PlacementFX", &go->GetTransform());
    fx->GetTransform().SetLocalPosition({box.Center().x, box.max.y, box.Center().z});
    fx->AddComponent<eng::ParticleSystem>(PlacementDust());
    // Inactive until BuildingPiece::Init switches it on, so a piece restored without Init raises
    // no dust.
    fx->SetActive(false);
    piece->m_PlacementFX = fx;
    AddInteraction(world, *go, design.art->templateName);
    return go;
}

// Builds what is shown while placing: the same art in the preview material, without colliders or a
// BuildingPiece. PreviewObject receives the renderers, the bounds and the check points.
eng::GameObject* BuildPreview(const PieceDesign& design, eng::World& world, eng::Transform* parent) {
    eng::GameObject* go = world.CreateObject(std::string(design.art->templateName) + "Preview", parent);
    PreviewObject* preview = go->AddComponent<PreviewObject>();
    for (eng::MeshRenderer* r : AddArt(world, *go, *design.art)) {
        // One entry for each submesh, so that no part of the mesh keeps its normal material.
        std::vector<std::shared_ptr<eng::Material>> mats(r->GetMesh()->SubMeshCount(),
                                                         eng::ProceduralArt::PreviewMaterial());
        r->SetSharedMaterials(std::move(mats));
        r->Materials();  // its own copies: each preview pulses and turns red or green by itself
        preview->rend.emplace_back(r);
    }
    const eng::Bounds box = LocalBounds(*design.art);
    preview->m_Bounds = box;
    // The feet of furniture, at two opposite corners, a little above its base.
    const glm::vec3 e = box.Extents() * 0.8f;
    // side multiplies x and z together, which gives a diagonal: extents of 1 and 0.5 put the
    // points at (-0.8, -0.4) and (0.8, 0.4) from the centre.
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject* point = world.CreateObject("CheckPoint", &go->GetTransform());
        point->GetTransform().SetLocalPosition(
            {box.Center().x + side * e.x, box.min.y + 0.05f, box.Center().z + side * e.z});
        preview->pointCheck.emplace_back(point);
    }
    return go;
}

// The burst is an object of its own and not a child of the piece, so it can outlast the piece that
// broke.
eng::GameObject* BuildDestroyEffect(eng::World& world, eng::Transform* parent) {
    eng::GameObject* go = world.CreateObject(kBuildingDestroyEffectTemplate, parent);
    eng::ParticleSettings chips = ParticlePresets::WoodChips();
    chips.playOnAwake = true;
    go->AddComponent<eng::ParticleSystem>(chips);
    go->AddComponent<DeactivateDelay>();
    return go;
}

void Register(const PieceDesign& design, const BuildingTemplateLayers& layers,
              const std::string& previewName) {
    // The closures copy design, because the caller's is a temporary that is gone by the time a
    // template is instantiated.
    eng::TemplateRegistry::Register(std::string(design.art->templateName),
                                    [design, layers](eng::World& world, eng::Transform* parent) {
                                        return BuildPiece(design, layers, world, parent);
                                    });
    // An empty name means the piece has no preview template.
    if (!previewName.empty())
        eng::TemplateRegistry::Register(previewName, [design](eng::World& world, eng::Transform* parent) {
            return BuildPreview(design, world, parent);
        });
}

}  // namespace

// Registers the templates of the buildable items, then the foundation and the break effect, which
// need no item. An item with unknown art adds one message to the result and gets no template; the
// others carry on.
std::vector<std::string> RegisterBuildingTemplates(const ItemsConfig& items,
                                                   const BuildingTemplateLayers& layers) {
    std::vector<std::string> problems;
    for (const ItemCat& group : items.itemCategories)
        for (const Item& item : group.Items) {
            if (!item.buildSet) continue;
            const BuildingObj& record = *item.buildSet;
            const PieceArt* art = FindArt(record.worldObject.name);
            if (!art) {
                problems.push_back("items.json: " + item.nameItem + ": worldObject \"" +
                                   record.worldObject.name + "\" names no building piece");
                continue;
            }
            Register({art, record.nameTxt, record.buildSpace, record.hpObj, false}, layers,
                     record.previewObject.name);
        }
    // FindArt cannot return null here, as kPieces has a row for this name. TakeDamage returns
    // early for an immortal piece, so the 1000 hit points stay as they are.
    Register({FindArt(kFoundationTemplate), kFoundationTemplate, BuildingSpace::FLOOR, 1000.0f, true}, layers,
             {});
    eng::TemplateRegistry::Register(kBuildingDestroyEffectTemplate, BuildDestroyEffect);
    return problems;
}

}  // namespace Tarnwick
