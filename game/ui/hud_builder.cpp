/*
 * Creates the HUD's object tree in code and hooks the widgets into GUIController, ScreenGameplay
 * and AccessibleHud. BuildHud defines the icons, holds back Awake, and then calls one builder per
 * area; HudMaker supplies the rectangles, images, labels, bars and buttons they share. The
 * builders write pointers straight into those components, so the components have to be created
 * first. Siblings draw in the order they are made, which means that moving a call in BuildHud can
 * change what covers what. The pointers the caller may need afterwards come back in HudRefs.
 */
#include "game/ui/hud_builder.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/input/on_screen_button.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/player/on_screen_control_router.h"
#include "game/ui/accessible_hud.h"
#include "game/ui/crosshair_player.h"
#include "game/ui/damage_ui.h"
#include "game/ui/fade_ui.h"
#include "game/ui/gui_controller.h"
#include "game/ui/hud_icons.h"
#include "game/ui/screen_framework/panel_view_builder.h"
#include "game/ui/screen_gameplay.h"

namespace Tarnwick {

namespace {

using glm::vec2;
using glm::vec4;

// Canvas units of the 1920x1080 reference screen.
constexpr float kMargin = 24.0f;
// Kept clear along every edge for a phone's notch and rounded corners.
constexpr float kSafeInset = 48.0f;
// Distance from one stat row to the next; the backings are 6 units shorter, which leaves a gap
// between neighbours.
constexpr float kRowHeight = 54.0f;
constexpr float kBarWidth = 300.0f;
// Diameters of the round buttons: this one for the panels, the next for the actions, and the
// largest for attack and build.
constexpr float kSmallButton = 104.0f;
constexpr float kActionButton = 136.0f;
constexpr float kMainButton = 200.0f;
constexpr float kIconShare = 0.62f;  // of a button's diameter
constexpr float kLabelFont = 30.0f;

constexpr vec4 kBacking{0.04f, 0.07f, 0.1f, 0.45f};
constexpr vec4 kBarBack{0.0f, 0.0f, 0.0f, 0.55f};
constexpr vec4 kButtonBack{0.08f, 0.1f, 0.14f, 0.55f};
constexpr vec4 kAttackBack{0.62f, 0.16f, 0.12f, 0.7f};
constexpr vec4 kBuildBack{0.2f, 0.45f, 0.2f, 0.7f};
constexpr vec4 kCancelBack{0.6f, 0.12f, 0.12f, 0.7f};
constexpr vec4 kTextColor{1.0f, 1.0f, 1.0f, 0.95f};
constexpr vec4 kHealthColor{0.86f, 0.2f, 0.2f, 1.0f};
constexpr vec4 kFoodColor{0.95f, 0.6f, 0.2f, 1.0f};
constexpr vec4 kOxygenColor{0.4f, 0.78f, 1.0f, 1.0f};
constexpr vec4 kExpColor{0.62f, 0.5f, 1.0f, 1.0f};
// The colour-blind mode's bars: apart in hue and in brightness.
constexpr vec4 kHealthSafe{0.84f, 0.37f, 0.0f, 1.0f};
constexpr vec4 kFoodSafe{0.94f, 0.89f, 0.26f, 1.0f};
constexpr vec4 kOxygenSafe{0.34f, 0.71f, 0.91f, 1.0f};
constexpr vec4 kExpSafe{0.8f, 0.47f, 0.65f, 1.0f};
constexpr vec4 kNotch{0.0f, 0.0f, 0.0f, 0.8f};
constexpr vec4 kLevelBadge{0.98f, 0.8f, 0.25f, 1.0f};
constexpr vec4 kLevelText{0.18f, 0.12f, 0.02f, 1.0f};
// Alpha is zero here, so the flash stays invisible until something raises it. The two fade colours
// below are opaque instead, because their CanvasGroup does the hiding.
constexpr vec4 kFlashRed{0.85f, 0.05f, 0.05f, 0.0f};
constexpr vec4 kFadeBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr vec4 kFadeDeath{0.12f, 0.0f, 0.0f, 1.0f};
constexpr vec4 kCrosshair{1.0f, 1.0f, 1.0f, 0.9f};

// Fractions of the parent, used both as anchors and as pivots. Y grows upwards, so an offset from
// a top anchor is negative to go down, and one from a right anchor is negative to go left.
constexpr vec2 kTopLeft{0.0f, 1.0f};
constexpr vec2 kTopRight{1.0f, 1.0f};
constexpr vec2 kTopCenter{0.5f, 1.0f};
constexpr vec2 kBottomRight{1.0f, 0.0f};
constexpr vec2 kCenter{0.5f, 0.5f};

// Small factory around the world. The references it returns point to components that belong to the
// created objects, so they are good only as long as those objects live. It keeps the world by
// reference and must not outlive it.
class HudMaker {
public:
    explicit HudMaker(eng::World& world) : m_World(world) {}

    // The pivot is the point of the new rectangle that lands at `position`, measured from the
    // anchor in the parent.
    eng::RectTransform& Rect(eng::Transform& parent, const std::string& name, vec2 anchor, vec2 pivot,
                             vec2 position, vec2 size) {
        eng::RectTransform* rect = m_World.CreateObject(name, &parent)->AddComponent<eng::RectTransform>();
        rect->Place(anchor, pivot, position, size);
        return *rect;
    }

    // The margin is applied to both corners, so the rectangle follows its parent's size with the
    // same inset on opposite sides.
    eng::RectTransform& Stretched(eng::Transform& parent, const std::string& name, vec2 margin = vec2(0.0f)) {
        eng::RectTransform* rect = m_World.CreateObject(name, &parent)->AddComponent<eng::RectTransform>();
        rect->Stretch(margin, margin);
        return *rect;
    }

    // Adds an image to an existing rectangle. Touches pass through it unless `touchable` is set,
    // so decoration does not take a press meant for a button. Aspect is preserved only with a
    // sprite; a plain colour fills the whole rectangle.
    eng::Image& Paint(eng::RectTransform& rect, vec4 color, const char* sprite = nullptr,
                      bool touchable = false) {
        eng::Image* image = rect.GetGameObject().AddComponent<eng::Image>();
        image->SetColor(color);
        if (sprite) image->SetSprite(sprite);
        image->SetPreserveAspect(sprite != nullptr);
        image->SetRaycastTarget(touchable);
        return *image;
    }

    eng::Text& Label(eng::RectTransform& rect, float fontSize, eng::TextAnchor alignment, vec4 color,
                     const char* text = "") {
        return PanelLabel(rect, text, fontSize, alignment, color);
    }

    // A horizontal bar: a dark back and, inside it, the fill image that
    // carries the field's name.
    eng::Image& Bar(eng::Transform& parent, const std::string& backName, const std::string& fillName,
                    vec2 anchor, vec2 position, vec2 size, vec4 color) {
        // The pivot is the middle of the left edge, so `position` says where the bar begins. The
        // fill is inset by 3 units on each side: a 300 by 26 bar holds a 294 by 20 fill inside a
        // dark frame.
        eng::RectTransform& back = Rect(parent, backName, anchor, vec2(0.0f, 0.5f), position, size);
        Paint(back, kBarBack);
        eng::Image& fill = Paint(Stretched(back.GetTransform(), fillName, vec2(3.0f)), color);
        fill.SetType(eng::ImageType::Filled);
        fill.SetFillMethod(eng::FillMethod::Horizontal);
        fill.SetFillOrigin(eng::FillOrigin::Left);
        return fill;
    }

    struct RoundButton {
        eng::Button* button = nullptr;
        eng::Image* icon = nullptr;
    };

    // A round touch button at `center` from its anchor, with its icon on top.
    RoundButton Button(eng::Transform& parent, const std::string& name, vec2 anchor, vec2 center,
                       float diameter, const char* icon, vec4 back = kButtonBack,
                       const std::string& iconName = {}) {
        eng::RectTransform& rect = Rect(parent, name, anchor, vec2(0.5f), center, vec2(diameter));
        Paint(rect, back, hud_icons::kRound, true);
        RoundButton made;
        made.button = rect.GetGameObject().AddComponent<eng::Button>();
        // The icon is not a raycast target, so a press on it goes to the round back that carries
        // the button. `iconName` lets the icon's object take a field's name, such as "imgAttack",
        // instead of the default made from the button's name.
        made.icon = &Paint(Rect(rect.GetTransform(), iconName.empty() ? name + "Icon" : iconName, kCenter,
                                kCenter, vec2(0.0f), vec2(diameter * kIconShare)),
                           kTextColor, icon);
        return made;
    }

    // A round button that holds a gamepad button while pressed, for the actions.
    RoundButton ControlButton(eng::Transform& parent, const std::string& name, vec2 anchor, vec2 center,
                              float diameter, const char* icon, const char* controlPath, vec4 back,
                              const std::string& iconName = {}) {
        // Builds on the object that Button made, so the click button and the held control share
        // one touch area and are shown or hidden together.
        RoundButton made = Button(parent, name, anchor, center, diameter, icon, back, iconName);
        eng::GameObject& go = made.button->GetGameObject();
        go.AddComponent<eng::OnScreenButton>()->SetControlPathInternal(controlPath);
        go.AddComponent<OnScreenControlRouter>();
        return made;
    }

    // The image is opaque and touchable throughout. What shows and what takes touches is decided
    // by the group, which starts at zero alpha and is driven by FadeUI from then on.
    FadeUI& Fade(eng::Transform& parent, const std::string& name, vec4 color, bool isFadeDeath) {
        eng::RectTransform& rect = Stretched(parent, name);
        eng::CanvasGroup* group = rect.GetGameObject().AddComponent<eng::CanvasGroup>();
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);  // blocks only while faded in
        Paint(rect, color, nullptr, true);
        FadeUI* fade = rect.GetGameObject().AddComponent<FadeUI>();
        fade->groupMain = group;
        fade->isNeedBlocks = true;
        fade->isFadeDeath = isFadeDeath;
        return *fade;
    }

private:
    eng::World& m_World;
};

// Dark marks at each quarter over a bar, shown in the colour-blind mode.
eng::GameObject& Notches(HudMaker& make, eng::Image& fill, const std::string& name) {
    // The marks hang from the bar's back, the fill's parent. Made after the fill, they are its
    // later sibling and draw on top of it.
    eng::Transform& back = *fill.GetGameObject().GetTransform().Parent();
    eng::RectTransform& over = make.Stretched(back, name);
    for (int i = 1; i < 4; ++i) {
        // Anchoring at 0.25, 0.5 and 0.75 of the width places the marks without knowing the bar's
        // size. At 40 units high they stick out 7 units above and below a 26-unit bar.
        eng::RectTransform& mark = make.Rect(over.GetTransform(), name + std::to_string(i),
                                             vec2(0.25f * static_cast<float>(i), 0.5f), kCenter, vec2(0.0f),
                                             vec2(5.0f, 40.0f));
        make.Paint(mark, kNotch);
    }
    over.GetGameObject().SetActive(false);
    return over.GetGameObject();
}

struct StatRow {
    eng::Image* fill = nullptr;
    eng::Text* percent = nullptr;
};

StatRow MakeStatRow(HudMaker& make, eng::Transform& parent, int row, const char* prefix, const char* icon,
                    vec4 color) {
    const std::string p = prefix;
    // Rows hang down from the parent's top-left corner: row 0 starts at -24 and row 1 at -78.
    const float y = -kMargin - kRowHeight * static_cast<float>(row);
    eng::RectTransform& backing =
        make.Rect(parent, p + "Row", kTopLeft, kTopLeft, vec2(kMargin, y), vec2(470.0f, kRowHeight - 6.0f));
    make.Paint(backing, kBacking);
    eng::Transform& t = backing.GetTransform();
    make.Paint(make.Rect(t, p + "Icon", vec2(0.0f, 0.5f), vec2(0.0f, 0.5f), vec2(8.0f, 0.0f), vec2(40.0f)),
               kTextColor, icon);
    StatRow made;
    made.fill = &make.Bar(t, p + "Bar", p + "Slider", vec2(0.0f, 0.5f), vec2(58.0f, 0.0f),
                          vec2(kBarWidth, 26.0f), color);
    // The bar runs from 58 to 358, so a label starting at 372 clears it by 14 units and ends at
    // 468, just inside the 470-wide backing.
    made.percent = &make.Label(make.Rect(t, p + "Percent", vec2(0.0f, 0.5f), vec2(0.0f, 0.5f),
                                         vec2(372.0f, 0.0f), vec2(96.0f, kRowHeight - 6.0f)),
                               kLabelFont, eng::TextAnchor::MiddleLeft, kTextColor, "100%");
    return made;
}

void BuildStats(HudMaker& make, eng::Transform& screen, GUIController& gui, AccessibleHud& safe) {
    const StatRow hp = MakeStatRow(make, screen, 0, "hp", hud_icons::kHealth, kHealthColor);
    gui.hpSlider = hp.fill;
    gui.hpPercent = hp.percent;
    const StatRow food = MakeStatRow(make, screen, 1, "food", hud_icons::kFood, kFoodColor);
    gui.foodSlider = food.fill;
    gui.foodPercent = food.percent;

    // Level badge and the experience bar.
    const float y = -kMargin - kRowHeight * 2.0f;
    // Third row, at y = -132. It is put together here because it has a level badge where
    // MakeStatRow places an icon, a thinner bar, and no percent label.
    eng::RectTransform& expRow =
        make.Rect(screen, "expRow", kTopLeft, kTopLeft, vec2(kMargin, y), vec2(470.0f, kRowHeight - 6.0f));
    make.Paint(expRow, kBacking);
    eng::RectTransform& badge = make.Rect(expRow.GetTransform(), "lvlBadge", vec2(0.0f, 0.5f),
                                          vec2(0.0f, 0.5f), vec2(6.0f, 0.0f), vec2(44.0f));
    make.Paint(badge, kLevelBadge, hud_icons::kRound);
    gui.lvlTxt = &make.Label(make.Stretched(badge.GetTransform(), "lvlTxt"), 26.0f,
                             eng::TextAnchor::MiddleCenter, kLevelText, "1");
    gui.expSlider = &make.Bar(expRow.GetTransform(), "expBar", "expSlider", vec2(0.0f, 0.5f),
                              vec2(58.0f, 0.0f), vec2(kBarWidth, 16.0f), kExpColor);
    // Begins empty, alongside a badge that reads 1, until SetExp supplies real values.
    gui.expSlider->SetFillAmount(0.0f);

    // The oxygen row only fades in under water.
    eng::RectTransform& oxy = make.Rect(screen, "oxyBack", kTopLeft, kTopLeft, vec2(0.0f, -kRowHeight * 3.0f),
                                        vec2(kMargin + 470.0f + kMargin, kRowHeight + kMargin));
    // One group over the whole row lets ShowOxy fade the backing, icon, bar and label together.
    eng::CanvasGroup* oxyGroup = oxy.GetGameObject().AddComponent<eng::CanvasGroup>();
    oxyGroup->SetAlpha(0.0f);
    oxyGroup->SetBlocksRaycasts(false);
    gui.oxyBack = oxyGroup;
    // Row 0 of its own container, which starts at -162. With the row's own offset of -24 the
    // backing lands at -186, exactly one row below experience, and its x of 24 lines up with the
    // rows above.
    const StatRow oxygen = MakeStatRow(make, oxy.GetTransform(), 0, "oxy", hud_icons::kOxygen, kOxygenColor);
    gui.oxySlider = oxygen.fill;
    gui.oxyPercent = oxygen.percent;

    // These four arrays share one order: health, food, oxygen, experience. The loop pairs them by
    // index, so a change to one needs the same change in the others. expSlider is read back here
    // and must already be set, since Notches dereferences every fill.
    const std::array<eng::Image*, AccessibleHud::kBars> fills{hp.fill, food.fill, oxygen.fill, gui.expSlider.Get()};
    const std::array<vec4, AccessibleHud::kBars> usual{kHealthColor, kFoodColor, kOxygenColor, kExpColor};
    const std::array<vec4, AccessibleHud::kBars> safeColours{kHealthSafe, kFoodSafe, kOxygenSafe, kExpSafe};
    const std::array<const char*, AccessibleHud::kBars> names{"hpNotches", "foodNotches", "oxyNotches",
                                                              "expNotches"};
    for (int i = 0; i < AccessibleHud::kBars; ++i) {
        safe.bars[i] = {fills[i], usual[i], safeColours[i]};
        safe.notches[i] = &Notches(make, *fills[i], names[i]);
    }
}

void BuildTarget(HudMaker& make, eng::Transform& screen, GUIController& gui) {
    eng::RectTransform& panel =
        make.Rect(screen, "groupTarget", kTopCenter, kTopCenter, vec2(0.0f, -kMargin), vec2(440.0f, 86.0f));
    make.Paint(panel, kBacking);
    eng::CanvasGroup* group = panel.GetGameObject().AddComponent<eng::CanvasGroup>();
    // Starts invisible; ShowTarget fades this same group in and out. The panel is display only, so
    // its raycasts stay off.
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    gui.groupTarget = group;
    gui.txtNameTarget = &make.Label(make.Rect(panel.GetTransform(), "txtNameTarget", kTopCenter, kTopCenter,
                                              vec2(0.0f, -6.0f), vec2(420.0f, 38.0f)),
                                    kLabelFont, eng::TextAnchor::MiddleCenter, kTextColor);
    // Bar places its left edge, not its centre, so -200 with a width of 400 centres it on the
    // panel.
    eng::Image& fill = make.Bar(panel.GetTransform(), "targetBar", "fillTargetImg", vec2(0.5f, 0.0f),
                                vec2(-200.0f, 22.0f), vec2(400.0f, 20.0f), kHealthColor);
    gui.fillTargetImg = &fill;
}

CrosshairPlayer& BuildCrosshair(HudMaker& make, eng::Transform& screen) {
    constexpr vec2 kMinSize{36.0f};
    eng::RectTransform& back = make.Rect(screen, "crosshairBack", kCenter, kCenter, vec2(0.0f), kMinSize);
    CrosshairPlayer* crosshair = back.GetGameObject().AddComponent<CrosshairPlayer>();
    crosshair->crosshairBack = &back;
    crosshair->minSize = kMinSize;
    crosshair->maxSize = vec2(80.0f);
    crosshair->timeLerp = 0.15f;
    eng::Transform& t = back.GetTransform();
    // The side marks are anchored to the left and right edges of the back, so they move apart when
    // it widens, while the dot stays in the centre. At the maximum width of 80, the two 16-unit
    // marks leave 48 units between them.
    crosshair->leftImg = &make.Paint(
        make.Rect(t, "leftImg", vec2(0.0f, 0.5f), vec2(0.0f, 0.5f), vec2(0.0f), vec2(16.0f, 5.0f)),
        kCrosshair);
    crosshair->rightImg = &make.Paint(
        make.Rect(t, "rightImg", vec2(1.0f, 0.5f), vec2(1.0f, 0.5f), vec2(0.0f), vec2(16.0f, 5.0f)),
        kCrosshair);
    crosshair->centerImg = &make.Paint(make.Rect(t, "centerImg", kCenter, kCenter, vec2(0.0f), vec2(7.0f)),
                                       kCrosshair, hud_icons::kRound);
    return *crosshair;
}

// Under the crosshair, away from its spread.
eng::Image& BuildMark(HudMaker& make, eng::Transform& screen) {
    eng::RectTransform& mark = make.Rect(screen, "buildMark", kCenter, kCenter, vec2(0.0f, -110.0f), vec2(84.0f));
    eng::Image& image = make.Paint(mark, kTextColor, hud_icons::kCancel);
    // Inactive from the start; BuildHud hands the returned image to AccessibleHud as its
    // buildMark.
    mark.GetGameObject().SetActive(false);
    return image;
}

// Fills the button fields of ScreenGameplay and the two swappable icons of GUIController. Jump is
// the one button not stored in either, so it is returned for HudRefs.
eng::Button* BuildButtons(HudMaker& make, eng::Transform& screen, ScreenGameplay& s, GUIController& gui) {
    // Panels, top-right, out of the thumbs' way.
    const float top = -kMargin - kSmallButton * 0.5f;
    // Centres are 120 units apart, which leaves 16 between the 104-unit buttons. From the right
    // edge they fall at -76, -196, -316 and -436.
    const float step = kSmallButton + 16.0f;
    const float right = -kMargin - kSmallButton * 0.5f;
    s.btnSettings =
        make.Button(screen, "btnSettings", kTopRight, vec2(right, top), kSmallButton, hud_icons::kSettings)
            .button;
    s.btnMission = make.Button(screen, "btnMission", kTopRight, vec2(right - step, top), kSmallButton,
                               hud_icons::kMission)
                       .button;
    s.btnInventory = make.Button(screen, "btnInventory", kTopRight, vec2(right - step * 2.0f, top),
                                 kSmallButton, hud_icons::kInventory)
                         .button;
    s.btnCraft = make.Button(screen, "btnCraft", kTopRight, vec2(right - step * 3.0f, top), kSmallButton,
                             hud_icons::kCraft)
                     .button;

    // Actions, in an arc around the attack button under the right thumb.
    constexpr vec2 kAttackAt{-170.0f, 180.0f};
    // About 274 units from the attack centre. The two radii, 100 and 68, add up to 168, so roughly
    // 106 units stay free between the buttons. Check such gaps again when moving or enlarging
    // either one.
    constexpr vec2 kHookAt{-385.0f, 350.0f};
    const HudMaker::RoundButton attack =
        make.ControlButton(screen, "btnAttack", kBottomRight, kAttackAt, kMainButton, hud_icons::kAttack,
                           kAttackControlPath, kAttackBack, "imgAttack");
    s.btnAttack = attack.button;
    // GUIController gets the icon's image, not the button's back, so SetImgAttack can swap the
    // weapon picture while the coloured disc stays.
    gui.imgAttack = attack.icon;
    eng::Button* jump = make.ControlButton(screen, "btnJump", kBottomRight, vec2(-425.0f, 125.0f),
                                           kActionButton, hud_icons::kJump, kJumpControlPath, kButtonBack)
                            .button;
    const HudMaker::RoundButton hook =
        make.ControlButton(screen, "btnHook", kBottomRight, kHookAt, kActionButton, hud_icons::kHook,
                           kHookControlPath, kButtonBack, "imgSelect");
    s.btnHook = hook.button;
    gui.imgSelect = hook.icon;
    // Shown only while a gun or bow is in the hands; aim is held like the mouse's right button.
    s.btnAim = make.ControlButton(screen, "btnAim", kBottomRight, vec2(-385.0f, 565.0f), kActionButton,
                                  hud_icons::kAim, kAimControlPath, kButtonBack)
                   .button;
    s.btnReload = make.ControlButton(screen, "btnReload", kBottomRight, vec2(-650.0f, 125.0f), kActionButton,
                                     hud_icons::kReload, kReloadControlPath, kButtonBack)
                      .button;
    // Has to follow the assignments of btnAim and btnReload, so that the call finds the buttons it
    // is to hide.
    s.ShowRangedBtns(false);
    // Take and interact are plain click buttons with no gamepad control attached, unlike the
    // action buttons above.
    s.btnTake =
        make.Button(screen, "btnTake", kBottomRight, vec2(-170.0f, 435.0f), kActionButton, hud_icons::kTake)
            .button;
    s.btnInteract = make.Button(screen, "btnInteract", kBottomRight, vec2(-605.0f, 330.0f), kActionButton,
                                hud_icons::kInteract)
                        .button;

    // Build mode takes the places of attack and hook, with cancel above.
    s.btnBuild =
        make.Button(screen, "btnBuild", kBottomRight, kAttackAt, kMainButton, hud_icons::kBuild, kBuildBack)
            .button;
    s.btnRotate =
        make.Button(screen, "btnRotate", kBottomRight, kHookAt, kActionButton, hud_icons::kRotate).button;
    s.btnCancelBuild = make.Button(screen, "btnCancelBuild", kBottomRight, vec2(-95.0f, 600.0f), 110.0f,
                                   hud_icons::kCancel, kCancelBack)
                           .button;
    // Comes after build, rotate and cancel are assigned, for the same reason as the ranged pair.
    s.ShowBuildBtns(false);

    // The supply chest waits off the left edge and slides in under the bars.
    constexpr float kChestShownX = kMargin + 60.0f;
    // At its shown centre of 84, the 120-unit button's left edge sits on the 24-unit margin; it
    // starts kChestSlide to the left of that. Vertically its top is at -270, which is 36 units
    // below the oxygen row's bottom at -234.
    s.btnChest =
        make.Button(screen, "btnChest", kTopLeft, vec2(kChestShownX - ScreenGameplay::kChestSlide, -330.0f),
                    120.0f, hud_icons::kChest)
            .button;
    // Kept beside the button so that the slide can move the rectangle; Rect has already added one
    // to this object.
    s.rectBtnChest = s.btnChest->GetGameObject().GetComponent<eng::RectTransform>();
    s.btnChest->GetGameObject().SetActive(false);
    return jump;
}

}  // namespace

// `canvas` is dereferenced below and must not be null.
HudRefs BuildHud(eng::World& world, eng::Transform* canvas) {
    // Comes before any painting, because Paint picks sprites by the icon names defined here.
    hud_icons::DefineHudIcons();
    // Fields are filled in after AddComponent returns, so Awake is held back until this scope ends
    // with the function. Without it, a component could wake while its references are still empty.
    eng::World::DeferAwakeScope defer(world);
    HudMaker make(world);
    HudRefs refs;

    // Sits beside the gameplay screen and not under it, so deactivating the screen's object leaves
    // the controller active.
    refs.gui = world.CreateObject(GUIController::kObjectName, canvas)->AddComponent<GUIController>();
    GUIController& gui = *refs.gui;

    eng::RectTransform& screenRect = make.Stretched(*canvas, "ScreenGameplay");
    refs.screen = screenRect.GetGameObject().AddComponent<ScreenGameplay>();
    refs.screen->guiLayer = ScreenLayer::Main;
    eng::Transform& screen = screenRect.GetTransform();

    // Drawing order, bottom to top: touch controls, the damage flash, the HUD, the fades.
    refs.touchControls = &make.Stretched(screen, "touchControls").GetTransform();

    // Parented to the screen and not to the safe area, so the flash reaches the physical edges;
    // the same goes for the fades below.
    eng::RectTransform& flash = make.Stretched(screen, "DamageUI");
    refs.damage = flash.GetGameObject().AddComponent<DamageUI>();
    refs.damage->m_Image = &make.Paint(flash, kFlashRed);
    gui.damageUI = refs.damage;

    // Offsets in the builders count from this inset rectangle: a button 24 units from its edge is
    // 72 units from the edge of the screen.
    eng::Transform& safe = make.Stretched(screen, "SafeArea", vec2(kSafeInset)).GetTransform();
    // Must exist before BuildStats, which fills its bars and notches.
    refs.accessible = gui.GetGameObject().AddComponent<AccessibleHud>();
    BuildStats(make, safe, gui, *refs.accessible);
    BuildTarget(make, safe, gui);
    refs.crosshair = &BuildCrosshair(make, safe);
    refs.accessible->buildMark = &BuildMark(make, safe);
    refs.jump = BuildButtons(make, safe, *refs.screen, gui);
    // The icon btnHook was built with, kept so that GUIController::Init can put it back into
    // imgSelect.
    gui.iconHook = eng::SpriteRef{hud_icons::kHook};

    // Made last to cover the rest of this screen, with the death fade above the ordinary one. Only
    // the death fade passes true, so only it calls hideDeathScreen after fading out.
    refs.fade = &make.Fade(screen, "fadeUI", kFadeBlack, false);
    refs.fadeDeath = &make.Fade(screen, "fadeDeath", kFadeDeath, true);
    gui.fadeUI = refs.fade;
    gui.fadeDeath = refs.fadeDeath;
    return refs;
}

}  // namespace Tarnwick
