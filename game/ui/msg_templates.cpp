/*
 * Builds the object trees of the item row and the info row in code and registers the two builders
 * under their template names. Each builder makes a root with its message component, then a back
 * plate, an icon and text parts as children, and stores them in the component's references, which
 * the shared row code later uses to fade and reset them. The labels are left without text here.
 * Only the functions are handed to the registry; the world and the parent come from whoever calls
 * them.
 */
#include "game/ui/msg_templates.h"

#include <glm/vec2.hpp>

#include "engine/core/object_template.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/inventory/inventory_sprites.h"
#include "game/inventory/item_msg.h"
#include "game/ui/info_msg.h"

namespace Tarnwick {

namespace {

constexpr glm::vec2 kItemRowSize{460.0f, 72.0f};
constexpr glm::vec2 kInfoRowSize{560.0f, 84.0f};
constexpr float kFontSize = 30.0f;

// Rows sit on their parent's centre, so their local and anchored heights agree.
eng::RectTransform& Row(eng::World& world, eng::Transform* parent, const char* name, const glm::vec2& size) {
    eng::GameObject* go = world.CreateObject(name, parent);
    eng::RectTransform* rect = go->AddComponent<eng::RectTransform>();
    rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    return *rect;
}

// Makes an empty child placed inside the row; Icon or Label then gives it its one graphic. With
// anchor and pivot both on the same edge, as the builders pass them, position.x is the gap between
// that edge and the part.
eng::GameObject& Part(eng::World& world, eng::RectTransform& row, const char* name, const glm::vec2& anchor,
                      const glm::vec2& pivot, const glm::vec2& position, const glm::vec2& size) {
    eng::GameObject* go = world.CreateObject(name, &row.GetTransform());
    go->AddComponent<eng::RectTransform>()->Place(anchor, pivot, position, size);
    return *go;
}

// Called before the other parts are made, so the plate comes first among the row's children, with
// the icon and labels after it. It stretches with the row and takes no touches.
eng::Image* Back(eng::World& world, eng::RectTransform& row) {
    eng::GameObject* go = world.CreateObject("Back", &row.GetTransform());
    go->AddComponent<eng::RectTransform>()->Stretch();
    eng::Image* back = go->AddComponent<eng::Image>();
    back->SetSprite(inventory_sprites::kPanel);
    back->SetRaycastTarget(false);
    return back;
}

eng::Image* Icon(eng::GameObject& go) {
    eng::Image* icon = go.AddComponent<eng::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    return icon;
}

eng::Text* Label(eng::GameObject& go, eng::TextAnchor alignment) {
    eng::Text* label = go.AddComponent<eng::Text>();
    label->SetFontSize(kFontSize);
    label->SetAlignment(alignment);
    return label;
}

eng::GameObject* BuildItemRow(eng::World& world, eng::Transform* parent) {
    eng::RectTransform& row = Row(world, parent, kItemMsgTemplate, kItemRowSize);
    ItemMsg* msg = row.GetGameObject().AddComponent<ItemMsg>();
    msg->curTransform = &row;
    msg->backImg = Back(world, row);
    // The parts are laid out from the row height, here 72: the icon is a 60 square from x = 8 to
    // 68, and the name starts at 80 and is 460 - 72 - 110 = 278 wide. The count hangs from the
    // right edge instead, ending 16 short of it, so its last digit stays put as the number grows.
    const float h = kItemRowSize.y;
    msg->iconItem =
        Icon(Part(world, row, "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {8.0f, 0.0f}, {h - 12.0f, h - 12.0f}));
    msg->nameMsg = Label(Part(world, row, "Name", {0.0f, 0.5f}, {0.0f, 0.5f}, {h + 8.0f, 0.0f},
                              {kItemRowSize.x - h - 110.0f, h}),
                         eng::TextAnchor::MiddleLeft);
    msg->quantityItems =
        Label(Part(world, row, "Count", {1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, {90.0f, h}),
              eng::TextAnchor::MiddleRight);
    return &row.GetGameObject();
}

eng::GameObject* BuildInfoRow(eng::World& world, eng::Transform* parent) {
    eng::RectTransform& row = Row(world, parent, kInfoMsgTemplate, kInfoRowSize);
    InfoMsg* msg = row.GetGameObject().AddComponent<InfoMsg>();
    msg->curTransform = &row;
    msg->backImg = Back(world, row);
    // With a height of 84 the icon is a 70 square from x = 10 to 80, and the text box runs from 94
    // to 540, which leaves 20 free on the right.
    const float h = kInfoRowSize.y;
    msg->iconItem =
        Icon(Part(world, row, "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f}, {h - 14.0f, h - 14.0f}));
    msg->nameMsg = Label(Part(world, row, "Text", {0.0f, 0.5f}, {0.0f, 0.5f}, {h + 10.0f, 0.0f},
                              {kInfoRowSize.x - h - 30.0f, h}),
                         eng::TextAnchor::MiddleCenter);
    return &row.GetGameObject();
}

}  // namespace

void RegisterMsgTemplates() {
    inventory_sprites::DefineInventorySprites();
    eng::TemplateRegistry::Register(kItemMsgTemplate, BuildItemRow);
    eng::TemplateRegistry::Register(kInfoMsgTemplate, BuildInfoRow);
}

}  // namespace Tarnwick
