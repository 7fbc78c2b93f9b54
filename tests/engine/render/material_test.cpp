/*
 * Exercises materials as sets of named properties, and the way mesh renderers hand them out. The
 * material tests set values by name and read them back, check what unset names return, and compare
 * a clone with its source. The renderer test then shows when a renderer works on the shared
 * material and when it makes a copy of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace eng {
namespace {

TEST(Material, NamedPropertiesReadBackWhatWasSet) {
    Material m("Preview");
    m.SetColor("_RimColor", {1, 0, 0, 1});
    m.SetFloat("_RimPower", 2.5f);
    m.SetVector("_Wind", {1, 2, 3, 4});
    m.SetTextureOffset("_MainTex", {0.25f, 0.0f});
    m.SetTextureScale("_MainTex", {2.0f, 3.0f});
    EXPECT_EQ(m.GetColor("_RimColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_RimPower"), 2.5f);
    EXPECT_EQ(m.GetVector("_Wind"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), glm::vec2(0.25f, 0.0f));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(2.0f, 3.0f));
    // Scale and offset are packed into one vector, scale in xy and offset in zw, so {2, 3} and
    // {0.25, 0} read as {2, 3, 0.25, 0}.
    EXPECT_EQ(m.TextureST(Material::kMainTexId), glm::vec4(2, 3, 0.25f, 0));
    // Offsets keep the scale and the other way round.
    m.SetTextureOffset("_MainTex", {0.5f, 0.5f});
    EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(2.0f, 3.0f));
}

TEST(Material, DefaultsForTheShaderAndForUnknownNames) {
    Material m;
    EXPECT_EQ(m.Color(), glm::vec4(1.0f));
    EXPECT_EQ(m.GetColor("_RimColor"), glm::vec4(0.0f));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(1.0f));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_FALSE(m.HasProperty("_ASEOutlineWidth"));
    EXPECT_FLOAT_EQ(m.GetFloat("_ASEOutlineWidth"), 0.0f);
    EXPECT_EQ(m.GetTexture("_Nothing"), nullptr);
    // The queue follows the blend mode, 2000 by default and 3000 for Transparent, until
    // SetRenderQueue gives a number that wins over it.
    EXPECT_EQ(m.RenderQueue(), 2000);
    m.SetBlend(BlendMode::Transparent);
    EXPECT_EQ(m.RenderQueue(), 3000);
    m.SetRenderQueue(2500);
    EXPECT_EQ(m.RenderQueue(), 2500);
}

TEST(Material, SettingAnotherKindReplacesTheProperty) {
    Material m;
    m.SetFloat("_LineTransparency", 1.0f);
    m.SetColor("_LineTransparency", {0, 1, 0, 1});
    // A name holds one kind of value at a time: the colour drops the float, which then reads as
    // the 0 of an unset name instead of 1.
    EXPECT_FLOAT_EQ(m.GetFloat("_LineTransparency"), 0.0f);
    EXPECT_EQ(m.GetColor("_LineTransparency"), glm::vec4(0, 1, 0, 1));
}

TEST(Material, ClonesAreIndependentButShareTextures) {
    auto tex = std::make_shared<Texture>("T", 2, 2);
    Material m("Base");
    m.SetMainTexture(tex);
    m.SetColor({0.5f, 0.5f, 0.5f, 1});
    auto copy = m.Clone("Base_WithEffects");
    copy->SetColor({1, 0, 0, 1});
    copy->SetFloat("_LineTransparency", 1.0f);
    EXPECT_EQ(m.Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(m.HasProperty("_LineTransparency"));
    // This compares pointers: the clone refers to the same texture object, while its colours and
    // floats are its own.
    EXPECT_EQ(copy->MainTexture(), tex);
    EXPECT_EQ(copy->Name(), "Base_WithEffects");
    EXPECT_NE(copy->InstanceId(), m.InstanceId());
}

TEST(Material, PropertyIdsAreStable) {
    EXPECT_EQ(Material::PropertyToID("_Color"), Material::kColorId);
    EXPECT_EQ(Material::PropertyToID("_MainTex"), Material::kMainTexId);
    int id = Material::PropertyToID("_SomethingNew");
    EXPECT_EQ(Material::PropertyToID("_SomethingNew"), id);
    EXPECT_NE(Material::PropertyToID("_SomethingElse"), id);
}

TEST(MeshRenderer, InstanceMaterialLeavesTheSharedOneAlone) {
    World world;
    auto shared = std::make_shared<Material>("Wood");
    auto* a = world.CreateObject("A")->AddComponent<MeshRenderer>();
    auto* b = world.CreateObject("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Material() swaps in a private copy on first use and returns that copy from then on, so the
    // edit below reaches neither the shared material nor b.
    auto own = a->Material();
    own->SetColor("_RimColor", {0, 1, 0, 1});
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->Material(), own) << "the copy is made once";
    EXPECT_EQ(own->Name(), "Wood (Instance)");
    EXPECT_EQ(shared->GetColor("_RimColor"), glm::vec4(0.0f));
    EXPECT_EQ(b->SharedMaterial(), shared);

    // Handing in a list uses it as it is; asking for own copies copies each.
    auto other = std::make_shared<Material>("Glow");
    b->SetMaterials({shared, other});
    EXPECT_EQ(b->SharedMaterials()[1], other);
    const auto& owned = b->Materials();
    EXPECT_NE(owned[0], shared);
    EXPECT_NE(owned[1], other);
    // Material() is the first entry of the list, and since the list is already owned, no further
    // copy is made.
    EXPECT_EQ(b->Material(), owned[0]);

    auto* empty = world.CreateObject("C")->AddComponent<MeshRenderer>();
    EXPECT_EQ(empty->Material(), nullptr);
}

}  // namespace
}  // namespace eng
