/*
 * Checks how pieces switch their renderers between their own materials and variants with effects.
 * Variants are shared: two pieces with the same material get one copy, and SharedSetupCount grows
 * by one for the pair. With outline and highlight both off, the switch leaves the piece's own
 * material in place.
 */
#include "game/equipment/material_changer.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Vornholt {
namespace {

struct Piece {
    MaterialChanger* changer;
    eng::MeshRenderer* renderer;
};

Piece Make(eng::World& world, const std::vector<std::shared_ptr<eng::Material>>& materials, bool effects) {
    eng::GameObject* root = world.CreateObject("piece");
    eng::GameObject* part = world.CreateObject("part", &root->GetTransform());
    auto* r = part->AddComponent<eng::MeshRenderer>();
    r->SetSharedMaterials(materials);
    // Puts off the changer's wake-up until the two flags are set; the renderer on the child
    // already has its materials by then.
    eng::World::DeferAwakeScope defer(world);
    auto* c = root->AddComponent<MaterialChanger>();
    c->m_EnableOutline = effects;
    c->m_EnableHighlight = effects;
    return {c, r};
}

TEST(MaterialChanger, IdenticalMaterialsShareOneVariantAndSwitchesOffKeepTheOwnMaterials) {
    eng::World world;
    auto wood = std::make_shared<eng::Material>();
    wood->SetName("Wood");
    // The count is shared beyond this test, so its growth is compared, not the total.
    const size_t before = MaterialChanger::SharedSetupCount();
    const Piece a = Make(world, {wood}, true);
    const Piece b = Make(world, {wood}, true);
    EXPECT_EQ(MaterialChanger::SharedSetupCount(), before + 1);
    a.changer->SetMaterialWithEffects();
    b.changer->SetMaterialWithEffects();
    ASSERT_EQ(a.renderer->SharedMaterials().size(), 1u);
    EXPECT_EQ(a.renderer->SharedMaterials()[0]->Name(), "Wood_WithEffects");
    // Compares pointers: the same object, not two equal ones.
    EXPECT_EQ(a.renderer->SharedMaterials()[0], b.renderer->SharedMaterials()[0]) << "one copy per material";
    a.changer->SetDefaultMaterial();
    EXPECT_EQ(a.renderer->SharedMaterials()[0], wood);

    auto rope = std::make_shared<eng::Material>();
    const Piece plain = Make(world, {rope}, false);
    plain.changer->SetMaterialWithEffects();
    EXPECT_EQ(plain.renderer->SharedMaterials()[0], rope);
}

}  // namespace
}  // namespace Vornholt
