/*
 * Holds the builder functions for the inventory cell and the item bag and registers them under
 * their template names. BuildCell makes the child objects for the icon, count, outline and
 * durability bar and links each to the CellPad that drives them. BuildBag fits a collider to the
 * bag's art and sets up the body that ItemPickup throws and spins. Registration defines the
 * sprites first, so the names a cell refers to are already in the atlas when one is made.
 */
#include "game/inventory/inventory_templates.h"

#include <glm/common.hpp>

#include "engine/core/object_template.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/art/procedural_art.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/inventory/cell_pad.h"
#include "game/inventory/inventory_sprites.h"
#include "game/inventory/item_pickup.h"
#include "game/inventory/pickup_layer.h"

namespace Tarnwick {

namespace {

constexpr glm::vec2 kCellSize{150.0f, 150.0f};
constexpr float kIconInset = 16.0f;
constexpr float kCountFontSize = 32.0f;
constexpr glm::vec3 kBagFallbackSize{0.35f, 0.3f, 0.35f};
constexpr float kBagMass = 1.0f;
constexpr float kBagDrag = 0.5f;
// Room for the partial-take spin of up to 5.5 rad/s on two axes at once.
constexpr float kBagMaxSpin = 8.0f;

eng::RectTransform& Child(eng::World& world, eng::GameObject& parent, const char* name) {
    eng::GameObject* go = world.CreateObject(name, &parent.GetTransform());
    return *go->AddComponent<eng::RectTransform>();
}

eng::GameObject* BuildCell(eng::World& world, eng::Transform* parent) {
    eng::GameObject* go = world.CreateObject(kCellTemplate, parent);
    go->AddComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, kCellSize);
    go->AddComponent<eng::Image>()->SetSprite(inventory_sprites::kCellBack);
    CellPad* pad = go->AddComponent<CellPad>();

    eng::RectTransform& icon = Child(world, *go, "Icon");
    // An inset of 16 on each side leaves the icon 150 - 2 * 16 = 118 units each way.
    icon.Stretch(glm::vec2(kIconInset), glm::vec2(kIconInset));
    pad->iconImg = icon.GetGameObject().AddComponent<eng::Image>();
    pad->iconImg->SetPreserveAspect(true);

    eng::RectTransform& count = Child(world, *go, "Count");
    count.Stretch(glm::vec2(10.0f, 6.0f), glm::vec2(12.0f, 8.0f));
    pad->countItem = count.GetGameObject().AddComponent<eng::Text>();
    pad->countItem->SetFontSize(kCountFontSize);
    pad->countItem->SetAlignment(eng::TextAnchor::LowerRight);

    eng::RectTransform& outline = Child(world, *go, "Outline");
    outline.Stretch();
    pad->outlineObject = &outline.GetGameObject();
    pad->outlineClr = outline.GetGameObject().AddComponent<eng::Image>();
    pad->outlineClr->SetSprite(inventory_sprites::kCellFrame);
    // The outline covers the whole cell, so as a raycast target it would catch the pointer in
    // place of the cell.
    pad->outlineClr->SetRaycastTarget(false);
    outline.GetGameObject().SetActive(false);

    eng::RectTransform& durable = Child(world, *go, "Durable");
    // The bar is 150 - 30 = 120 units wide and sits 8 units above the cell's lower edge.
    durable.Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 8.0f}, {kCellSize.x - 30.0f, 8.0f});
    pad->durableObj = &durable.GetGameObject();
    pad->durableFill = durable.GetGameObject().AddComponent<eng::Image>();
    pad->durableFill->SetType(eng::ImageType::Filled);
    pad->durableFill->SetRaycastTarget(false);
    durable.GetGameObject().SetActive(false);
    return go;
}

eng::GameObject* BuildBag(eng::World& world, eng::Transform* parent) {
    eng::GameObject* go = world.CreateObject(kBagTemplate, parent);
    go->SetLayer(kPickupLayer);
    // These values stand when there is no art to measure, so the bag still gets a collider.
    glm::vec3 size = kBagFallbackSize;
    glm::vec3 center(0.0f);
    if (eng::MeshRenderer* art = eng::ProceduralArt::AddRenderer(*go, "ItemBag")) {
        const eng::Bounds& b = art->GetMesh()->GetBounds();
        // No side may be thinner than 0.1: bounds of 0.4 x 0.02 x 0.3 become 0.4 x 0.1 x 0.3.
        size = glm::max(b.Size(), glm::vec3(0.1f));
        // The mesh need not be centred on the object's origin, so the box is shifted along with
        // it.
        center = b.Center();
    }
    go->AddComponent<eng::BoxCollider>(size, center);
    eng::Rigidbody* rb = go->AddComponent<eng::Rigidbody>();
    rb->SetMass(kBagMass);
    rb->SetDrag(kBagDrag);
    // ItemPickup::TakeForce can ask for 5.5 on both x and z, a total of about 7.8, which just
    // stays under this limit. A lower one would cut the spin short.
    rb->SetMaxAngularVelocity(kBagMaxSpin);
    // ItemPickup finds its body and collider with GetComponent, so they have to sit on this same
    // object.
    go->AddComponent<ItemPickup>();
    return go;
}

}  // namespace

void RegisterInventoryTemplates() {
    inventory_sprites::DefineInventorySprites();
    eng::TemplateRegistry::Register(kCellTemplate, BuildCell);
    eng::TemplateRegistry::Register(kBagTemplate, BuildBag);
}

}  // namespace Tarnwick
