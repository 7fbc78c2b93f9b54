#include "engine/ui/ui_warm.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"

namespace eng {

namespace {

// Lays out labels and lists children; hands each image to `image`.
template <class OnImage>
void WarmObject(const GameObject& go, OnImage&& image) {
    for (const std::unique_ptr<Component>& c : go.Components()) {
        if (c->IsDestroyed()) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(c.get())) {
            rect->ChildRects();
            // A rect built switched off registers with its transform when it
            // first wakes, at its first showing, mid-game.
            if (!go.ActiveInHierarchy()) rect->GetTransform().ReserveListeners(1);
        } else if (auto* text = dynamic_cast<Text*>(c.get()))
            text->Prepare();
        else if (auto* i = dynamic_cast<Image*>(c.get()))
            image(*i);
    }
}

void WarmTree(Transform& root) {
    WarmObject(root.GetGameObject(), [](Image& image) { image.Prepare(); });
    for (Transform* child : root.Children()) WarmTree(*child);
}

}  // namespace

void UIWarmer::AddSprite(std::string_view name) {
    if (!name.empty()) m_Sprites.emplace_back(name);
}

void UIWarmer::Update() {
    SpriteAtlas& atlas = SpriteAtlas::Shared();
    // Names already painted cost nothing; stop after the first real paint.
    while (m_Next < m_Sprites.size()) {
        const std::string& name = m_Sprites[m_Next++];
        if (atlas.Find(name) >= 0) continue;
        atlas.Acquire(name);
        break;
    }
    if (m_Next == m_Sprites.size()) SetEnabled(false);
}

UIWarmer& WarmUI(World& world) {
    UIWarmer* warmer = world.CreateObject(UIWarmer::kObjectName)->AddComponent<UIWarmer>();
    for (const std::unique_ptr<GameObject>& go : world.Objects())
        if (go && !go->IsDestroyed())
            WarmObject(*go, [warmer](Image& image) { warmer->AddSprite(image.GetSprite().name); });
    return *warmer;
}

void WarmUI(Transform& root) {
    WarmTree(root);
}

}  // namespace eng
