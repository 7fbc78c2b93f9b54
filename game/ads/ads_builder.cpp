/*
 * Builds the object that carries the advertising logic and the card's widgets, all in code.
 * EnsureAds puts the canvas, AdsShow and AdCard on one object, hands both components the same
 * provider, and lets BuildCard create the widgets and store the ones AdCard drives. The card
 * starts hidden, and AdCard switches the canvas on when an advertisement shows.
 */
#include "game/ads/ads_builder.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ad_card.h"
#include "game/ads/ads_show.h"
#include "game/core/config/ads_config.h"
#include "game/ui/panel_maker.h"

namespace Tarnwick {

namespace {

using glm::vec2;
using glm::vec4;
namespace style = panel_style;

constexpr int kUnderTheLoader = 900;
constexpr vec2 kCenter{0.5f, 0.5f};
constexpr vec4 kSky{0.16f, 0.55f, 0.86f, 1.0f};
constexpr vec4 kSand{0.98f, 0.84f, 0.45f, 1.0f};
constexpr vec4 kInk{0.08f, 0.12f, 0.2f, 1.0f};

// Creates a backdrop over the whole root, then a banner and the card's controls on it. Only
// widgets that change or take clicks are stored in `card`; the brand and body labels keep their
// text and need no reference.
void BuildCard(PanelMaker& make, eng::GameObject& root, AdCard& card) {
    eng::Transform& r = root.GetTransform();
    eng::RectTransform& back = make.Stretched(r, "adCard");
    make.Plate(back, kSky, true);  // nothing under the card takes a touch
    eng::Transform& b = back.GetTransform();

    eng::RectTransform& banner = make.Rect(b, "adBanner", kCenter, kCenter, vec2(0.0f, 40.0f), vec2(1400.0f, 560.0f));
    make.Plate(banner, kSand);
    eng::Transform& p = banner.GetTransform();
    make.Label(make.Rect(p, "txtAdBrand", vec2(0.5f, 1.0f), vec2(0.5f, 1.0f), vec2(0.0f, -40.0f), vec2(1300.0f, 110.0f)),
               "Driftwood Weekly", 88.0f, eng::TextAnchor::MiddleCenter, kInk);
    make.Label(make.Rect(p, "txtAdBody", kCenter, kCenter, vec2(0.0f, -10.0f), vec2(1300.0f, 160.0f)),
               "News from the open sea, every week.\nTap to learn more.", 48.0f, eng::TextAnchor::MiddleCenter, kInk);
    // A child of the banner, so it moves with it, unlike the close button, which hangs on the
    // backdrop.
    card.btnLearnMore = &make.TextButton(p, "btnAdLearnMore", "Learn more", vec2(0.5f, 0.0f), vec2(0.0f, 110.0f),
                                         vec2(520.0f, style::kButtonHeight), style::kButtonGood);

    card.txtTitle = &make.Label(
        make.Rect(b, "txtAdTitle", vec2(0.0f, 1.0f), vec2(0.0f, 1.0f), vec2(60.0f, -40.0f), vec2(900.0f, 80.0f)),
        "Advertisement", 44.0f, eng::TextAnchor::MiddleLeft);
    // Starts empty because AdCard::ShowCountdown writes the text as soon as the card opens.
    card.txtCountdown = &make.Label(
        make.Rect(b, "txtAdCountdown", vec2(1.0f, 1.0f), vec2(1.0f, 1.0f), vec2(-240.0f, -40.0f), vec2(520.0f, 80.0f)),
        "", 44.0f, eng::TextAnchor::MiddleRight);
    card.btnClose = &make.TextButton(b, "btnAdClose", "X", vec2(1.0f, 1.0f), vec2(-110.0f, -90.0f), vec2(140.0f),
                                     style::kButtonQuiet);
}

}  // namespace

AdsShow& EnsureAds(eng::World& world, const AdsConfig& config, eng::LocalAdProvider& provider) {
    // An existing object is returned as it is: the config and provider passed this time are not
    // applied to it.
    if (AdsShow* alive = AdsShow::Existing()) return *alive;
    // Opened before the first AddComponent, because the components receive their settings and
    // widgets only after they have been added.
    eng::World::DeferAwakeScope defer(world);
    PanelMaker make(world);
    eng::GameObject* root = world.CreateObject(AdsShow::kObjectName);
    eng::Canvas* canvas = root->AddComponent<eng::Canvas>();
    canvas->SetSortingOrder(kUnderTheLoader);

    AdsShow* ads = root->AddComponent<AdsShow>();
    ads->sdkKey = config.sdkKey;
    ads->interstitialUnitId = config.interstitialUnitId;
    ads->rewardedUnitId = config.rewardedUnitId;
    // Both components keep this plain pointer, so the provider must outlive the object, which
    // itself survives scene changes.
    ads->provider = &provider;

    AdCard* card = root->AddComponent<AdCard>();
    card->provider = &provider;
    card->interstitialSeconds = config.interstitialSeconds;
    card->rewardedSeconds = config.rewardedSeconds;
    card->canvas = canvas;
    BuildCard(make, *root, *card);
    // Only the canvas is switched off, not the object: AdCard has to keep updating to notice an
    // advertisement.
    canvas->SetEnabled(false);
    return *ads;
}

}  // namespace Tarnwick
