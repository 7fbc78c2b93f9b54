/*
 * Returns the one loader, building it with its canvas, black cover and progress bar only when none
 * is alive. A new loader starts hidden, with a clear cover and an empty bar, and holds references
 * to the canvas, the fade and the fill so that it can drive them.
 */
#include "game/scenes/loader_builder.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/loader.h"
#include "game/ui/panel_maker.h"

namespace Tarnwick {

namespace {

using glm::vec2;
using glm::vec4;

constexpr int kAboveEverything = 1000;
constexpr vec2 kBarSize{900.0f, 28.0f};
constexpr vec4 kBarBack{1.0f, 1.0f, 1.0f, 0.18f};
constexpr vec4 kBarFill{0.45f, 0.82f, 1.0f, 1.0f};

}  // namespace

Loader& EnsureLoader(eng::World& world) {
    if (Loader* alive = Loader::Existing()) return *alive;
    // Holds back Awake until the function ends, when the loader's three references are set.
    eng::World::DeferAwakeScope defer(world);
    PanelMaker make(world);
    eng::GameObject* root = world.CreateObject(Loader::kObjectName);
    eng::Canvas* canvas = root->AddComponent<eng::Canvas>();
    canvas->SetSortingOrder(kAboveEverything);
    Loader* loader = root->AddComponent<Loader>();
    loader->canvas = canvas;

    eng::RectTransform& cover = make.Stretched(root->GetTransform(), "loaderFade");
    eng::CanvasGroup* fade = cover.GetGameObject().AddComponent<eng::CanvasGroup>();
    fade->SetAlpha(0.0f);
    // A cover that is clear must not swallow touches meant for the scene below.
    fade->SetBlocksRaycasts(false);
    make.Plate(cover, vec4(0.0f, 0.0f, 0.0f, 1.0f), true);
    loader->fade = fade;

    eng::Transform& c = cover.GetTransform();
    make.Label(
        make.Rect(c, "txtLoading", vec2(0.5f, 0.0f), vec2(0.5f), vec2(0.0f, 220.0f), vec2(900.0f, 80.0f)),
        "Loading", 52.0f);
    eng::RectTransform& back =
        make.Rect(c, "loadBar", vec2(0.5f, 0.0f), vec2(0.5f), vec2(0.0f, 150.0f), kBarSize);
    make.Plate(back, kBarBack);
    eng::Image& fill = make.Plate(make.Stretched(back.GetTransform(), "fillLoad"), kBarFill);
    fill.SetType(eng::ImageType::Filled);
    fill.SetFillMethod(eng::FillMethod::Horizontal);
    // The amount is the share of the bar shown: 0.5 would fill 450 of its 900 units.
    fill.SetFillAmount(0.0f);
    loader->fillLoad = &fill;
    canvas->SetEnabled(false);
    return *loader;
}

}  // namespace Tarnwick
