/*
 * Keeps the table of debris kinds and turns each row into a template. RegisterDebrisTemplates
 * hands the registry one builder per row under the row's name; when a builder runs, BuildDebris
 * makes the object with its mesh, a trigger box fitted to it and a BoxItem carrying the row's
 * yields. DebrisKinds exposes the same table for reading.
 */
#include "game/ocean/debris_templates.h"

#include <string>

#include "engine/core/object_template.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/art/procedural_art.h"
#include "engine/render/mesh_renderer.h"
#include "game/ocean/box_item.h"
#include "game/ocean/ocean_layers.h"

namespace Tarnwick {

namespace {

constexpr DebrisYield kPlank[] = {{"Plank", 2}};
constexpr DebrisYield kPlastic[] = {{"Plastic", 2}};
constexpr DebrisYield kLeaves[] = {{"Leaves", 3}};
constexpr DebrisYield kScrap[] = {{"Scrap", 2}};
constexpr DebrisYield kBarrel[] = {{"Plank", 3}, {"Plastic", 3}, {"Scrap", 2}, {"Rope", 1}};

// The supply chest row has no yields and sets the special flag instead, which ends up in
// BoxItem::specialChest.
constexpr DebrisKind kKinds[] = {
    {"DebrisPlank", "DebrisPlank", kPlank, false, 40},
    {"DebrisPlastic", "PlasticBottle", kPlastic, false, 30},
    {"DebrisLeaves", "Leaves", kLeaves, false, 30},
    {"DebrisScrap", "Crate", kScrap, false, 20},
    {"DebrisBarrel", "Barrel", kBarrel, false, 8},
    {"DebrisSupplyChest", "SupplyChest", {}, true, 2},
};

// Small pieces still get a box the hook can find.
constexpr float kMinColliderSize = 0.3f;

// One swell over the wave: down and back up, easing at both ends.
eng::AnimationCurve BobCurve() {
    return eng::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

eng::GameObject* BuildDebris(const DebrisKind& kind, eng::World& world, eng::Transform* parent) {
    eng::GameObject* go = world.CreateObject(std::string(kind.templateName), parent);
    go->SetTag(BoxItem::kTag);
    go->SetLayer(kDebrisLayer);
    glm::vec3 size(kMinColliderSize);
    glm::vec3 center(0.0f);
    if (eng::MeshRenderer* art = eng::ProceduralArt::AddRenderer(*go, kind.meshName)) {
        const eng::Bounds& b = art->GetMesh()->GetBounds();
        // The minimum applies per axis: a mesh of 1.2 by 0.05 by 0.2 gets a box of 1.2 by 0.3 by
        // 0.3. With no mesh the box stays a 0.3 cube around the origin.
        size = glm::max(b.Size(), glm::vec3(kMinColliderSize));
        center = b.Center();
    }
    auto* col = go->AddComponent<eng::BoxCollider>(size, center);
    col->SetTrigger(true);
    auto* item = go->AddComponent<BoxItem>();
    item->col = col;
    item->anim = BobCurve();
    item->specialChest = kind.specialChest;
    // Both lists grow in step, which keeps countItems parallel to nameItem; a barrel ends with
    // four entries in each.
    for (const DebrisYield& y : kind.yields) {
        item->nameItem.emplace_back(y.nameItem);
        item->countItems.push_back(y.count);
    }
    return go;
}

}  // namespace

std::span<const DebrisKind> DebrisKinds() {
    return kKinds;
}

void RegisterDebrisTemplates() {
    // Each builder keeps a reference to its row and runs later. That holds because kKinds lives as
    // long as the program; looping over copies would leave the reference dangling.
    for (const DebrisKind& kind : kKinds)
        eng::TemplateRegistry::Register(
            std::string(kind.templateName),
            [&kind](eng::World& w, eng::Transform* p) { return BuildDebris(kind, w, p); });
}

}  // namespace Tarnwick
