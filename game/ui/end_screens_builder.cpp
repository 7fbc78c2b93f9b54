/*
 * Builds the death, settings, popup, pause and touch layout screens in code, under one UI root.
 * Except for the popup, which is just a root with its component, a builder makes a stretched root,
 * adds the screen component to it, then creates the panel's parts and stores pointers to those the
 * component works with. Behaviour lives in the screen classes; here are just names, places, sizes,
 * colours and starting captions. BuildEndScreens runs the builders in one scope and returns the
 * screens for the caller to wire.
 */
#include "game/ui/end_screens_builder.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/hud_icons.h"
#include "game/ui/panel_maker.h"
#include "game/ui/screen_death.h"
#include "game/ui/screen_pause.h"
#include "game/ui/screen_popup.h"
#include "game/ui/screen_settings.h"
#include "game/ui/screen_touch_layout.h"

namespace Tarnwick {

namespace {

using glm::vec2;
namespace style = panel_style;

// Used both as anchors and as pivots, in shares of the parent: (0.5, 1) is the middle of the top
// edge, so offsets from kTop go down with negative y.
constexpr vec2 kCenter{0.5f, 0.5f};
constexpr vec2 kTop{0.5f, 1.0f};
constexpr float kWideButton = 640.0f;
constexpr float kAwayBelow = -1200.0f;  // the death panel's resting place, off the bottom edge

eng::RectTransform& ScreenRoot(PanelMaker& make, eng::Transform& uiRoot, const char* name) {
    eng::RectTransform& root = make.Stretched(uiRoot, name);
    make.Plate(root, style::kDim, true);  // nothing under the panel takes a touch
    return root;
}

eng::RectTransform& CentredPlate(PanelMaker& make, eng::Transform& parent, const char* name, vec2 size) {
    eng::RectTransform& plate = make.Rect(parent, name, kCenter, kCenter, vec2(0.0f), size);
    make.Plate(plate, style::kPlate, true);
    return plate;
}

// The pivot is the title's own top edge, so y is the gap below the plate's top: -36 leaves 36
// units.
void Title(PanelMaker& make, eng::Transform& plate, const char* name, const char* text, float y) {
    make.Label(make.Rect(plate, name, kTop, kTop, vec2(0.0f, y), vec2(900.0f, 96.0f)), text, 72.0f,
               eng::TextAnchor::MiddleCenter, style::kTitle);
}

ScreenDeath& BuildDeathScreen(PanelMaker& make, eng::Transform& uiRoot) {
    eng::RectTransform& root = ScreenRoot(make, uiRoot, "ScreenDeath");
    ScreenDeath* screen = root.GetGameObject().AddComponent<ScreenDeath>();
    screen->guiLayer = ScreenLayer::Popup;
    // Zero is the offset CentredPlate gives the panel, so startPanel is the place where it is
    // built, in the middle of the screen.
    screen->startPanel = 0.0f;
    screen->endPanel = kAwayBelow;

    eng::RectTransform& panel = CentredPlate(make, root.GetTransform(), "panelBack", vec2(980.0f, 760.0f));
    screen->panelBack = &panel;
    eng::Transform& p = panel.GetTransform();
    Title(make, p, "txtDeathTitle", "You Died", -36.0f);
    make.Label(make.Rect(p, "txtDeathHint", kTop, kTop, vec2(0.0f, -130.0f), vec2(900.0f, 60.0f)),
               "Continue keeps your items. Restart starts over.", 34.0f);
    const vec2 size{kWideButton, style::kButtonHeight};
    screen->btnContinue =
        &make.TextButton(p, "btnContinue", "Continue", kTop, vec2(0.0f, -290.0f), size, style::kButtonGood);
    // The three buttons step down by 150 units on a plate 760 high. A fourth at -740 would have
    // just 20 units left below it, so another button needs a taller plate.
    screen->btnRestart = &make.TextButton(p, "btnRestart", "Restart", kTop, vec2(0.0f, -440.0f), size);
    screen->btnMenu =
        &make.TextButton(p, "btnMenu", "Main Menu", kTop, vec2(0.0f, -590.0f), size, style::kButtonQuiet);
    return *screen;
}

ScreenSettings& BuildSettingsScreen(PanelMaker& make, eng::Transform& uiRoot) {
    eng::RectTransform& root = ScreenRoot(make, uiRoot, "ScreenSettings");
    ScreenSettings* screen = root.GetGameObject().AddComponent<ScreenSettings>();
    screen->guiLayer = ScreenLayer::Popup;

    eng::RectTransform& panel =
        CentredPlate(make, root.GetTransform(), "settingsPanel", vec2(1180.0f, 880.0f));
    eng::Transform& p = panel.GetTransform();
    Title(make, p, "txtSettingsTitle", "Settings", -30.0f);
    screen->btnClose = &make.TextButton(p, "btnCloseSettings", "X", vec2(1.0f, 1.0f), vec2(-80.0f, -80.0f),
                                        vec2(120.0f), style::kButtonQuiet);

    // The pivot is the middle of the label's left edge, so x is where the text starts: it runs
    // from -500 to -80, inside a plate that reaches from -590 to 590.
    make.Label(
        make.Rect(p, "txtSensitivity", kTop, vec2(0.0f, 0.5f), vec2(-500.0f, -170.0f), vec2(420.0f, 80.0f)),
        "Look sensitivity", 40.0f, eng::TextAnchor::MiddleLeft);
    screen->sliderSens = &make.Slider(p, "sliderSens", kTop, vec2(200.0f, -170.0f), 560.0f, 0.0f, 1.0f);

    // Two switches a row: the left and the right half of the panel.
    const vec2 half{520.0f, style::kButtonHeight};
    // The centres are 550 apart and a button is 520 wide, which leaves 30 units between the two
    // columns. Changing the width means moving both.
    constexpr float kLeft = -275.0f, kRight = 275.0f;
    // Returns the button and hands its caption text out through label, because the screen keeps
    // both.
    auto Switch = [&](const char* name, const char* caption, float x, float y, eng::Text** label) {
        return &make.TextButton(p, name, caption, kTop, vec2(x, y), half, style::kButtonQuiet, label);
    };
    // One variable serves all the switches and each call overwrites it, so it has to be copied
    // into the screen before the next Switch call.
    eng::Text* caption = nullptr;
    screen->btnTouchControls = Switch("btnTouchControls", "Touch controls: On", kLeft, -290.0f, &caption);
    screen->txtTouchControls = caption;
    // Opens another screen and has no on or off state to show, so it is made without keeping its
    // caption and in the plain button style.
    screen->btnTouchLayout = &make.TextButton(p, "btnTouchLayout", "Touch layout", kTop,
                                              vec2(kRight, -290.0f), half, style::kButton);
    screen->btnTextSize = Switch("btnTextSize", "Text size: 100%", kLeft, -420.0f, &caption);
    screen->txtTextSize = caption;
    screen->btnColourBlind = Switch("btnColourBlind", "Colour-blind: Off", kRight, -420.0f, &caption);
    screen->txtColourBlind = caption;
    screen->btnSubtitles = Switch("btnSubtitles", "Subtitles: On", kLeft, -550.0f, &caption);
    screen->txtSubtitles = caption;
    screen->btnMenu = &make.TextButton(p, "btnMenuSettings", "Main Menu", kTop, vec2(kRight, -550.0f), half);
    screen->btnSave =
        &make.TextButton(p, "btnSave", "Save Game", kTop, vec2(kLeft, -680.0f), half, style::kButtonGood);
    screen->btnAutosave = Switch("btnAutosave", "Autosave: On", kRight, -680.0f, &caption);
    screen->txtAutosave = caption;
    // The last line of the panel: 60 high from -770 it ends at -830, 50 units above the plate's
    // bottom edge. It starts blank.
    screen->txtSaveStatus =
        &make.Label(make.Rect(p, "txtSaveStatus", kTop, kTop, vec2(0.0f, -770.0f), vec2(900.0f, 60.0f)), "",
                    36.0f, eng::TextAnchor::MiddleCenter, style::kTitle);
    return *screen;
}

ScreenPause& BuildPauseScreen(PanelMaker& make, eng::Transform& uiRoot) {
    eng::RectTransform& root = ScreenRoot(make, uiRoot, "ScreenPause");
    ScreenPause* screen = root.GetGameObject().AddComponent<ScreenPause>();
    screen->guiLayer = ScreenLayer::Popup;
    eng::RectTransform& panel = CentredPlate(make, root.GetTransform(), "pausePanel", vec2(900.0f, 460.0f));
    eng::Transform& p = panel.GetTransform();
    Title(make, p, "txtPauseTitle", "Paused", -36.0f);
    screen->btnResume = &make.TextButton(p, "btnResume", "Resume", kTop, vec2(0.0f, -300.0f),
                                         vec2(kWideButton, style::kButtonHeight), style::kButtonGood);
    return *screen;
}

// Over the HUD without hiding it: the player sees the controls being placed.
ScreenTouchLayout& BuildTouchLayoutScreen(PanelMaker& make, eng::Transform& uiRoot) {
    // Does not use ScreenRoot, whose dimming plate is meant for screens that cover the game.
    eng::RectTransform& root = make.Stretched(uiRoot, "ScreenTouchLayout");
    make.Plate(root, glm::vec4(0.0f, 0.0f, 0.0f, 0.15f), true);  // takes every touch for the editor
    ScreenTouchLayout* screen = root.GetGameObject().AddComponent<ScreenTouchLayout>();
    screen->guiLayer = ScreenLayer::Popup;
    // What stands in for a button the game hides until it is needed (take, interact).
    constexpr std::array<const char*, TouchLayout::kCount> kIcons{
        nullptr,          nullptr,          hud_icons::kAttack,  hud_icons::kJump,
        hud_icons::kHook, hud_icons::kTake, hud_icons::kInteract};
    // The index is the control's place in TouchLayout, and frames, tints, edges and placeholders
    // all use it, so their entries for one control belong together. The 100 by 100 frame in the
    // centre is just a starting shape, and its tint and edges start fully transparent.
    for (size_t i = 0; i < TouchLayout::kCount; ++i) {
        const std::string name = TouchLayout::kNames[i];
        // A dark edge round a tint reads over the bright sky and the dark sea alike.
        eng::RectTransform& frame =
            make.Rect(root.GetTransform(), "frame_" + name, kCenter, kCenter, vec2(0.0f), vec2(100.0f));
        screen->frames[i] = &frame;
        screen->tints[i] =
            &make.Plate(make.Stretched(frame.GetTransform(), "frameTint_" + name), glm::vec4(0.0f));
        // Left, right, bottom, top.
        const std::array<std::pair<vec2, vec2>, 4> sides{{{vec2(0.0f, 0.0f), vec2(0.0f, 1.0f)},
                                                          {vec2(1.0f, 0.0f), vec2(1.0f, 1.0f)},
                                                          {vec2(0.0f, 0.0f), vec2(1.0f, 0.0f)},
                                                          {vec2(0.0f, 1.0f), vec2(1.0f, 1.0f)}}};
        for (size_t side = 0; side < sides.size(); ++side) {
            eng::RectTransform& edge = make.Stretched(frame.GetTransform(), "frameEdge_" + name);
            // A side's two anchors are the ends of one edge of the frame, so the strip follows
            // that edge whatever size the frame takes.
            edge.SetAnchors(sides[side].first, sides[side].second);
            // With the pivot on the edge itself the strip grows inwards: the right side's (1, 0)
            // makes it extend to the left, the top's (0, 1) downwards.
            edge.SetPivot(sides[side].first);
            const bool upright = side < 2;
            // The size is added to the span of the anchors. An upright side has no width between
            // its anchors, so it gets kEdge there and 0 along its height; the other two are the
            // reverse.
            edge.SetSizeDelta(upright ? vec2(ScreenTouchLayout::kEdge, 0.0f)
                                      : vec2(0.0f, ScreenTouchLayout::kEdge));
            edge.SetAnchoredPosition(vec2(0.0f));
            screen->edges[i][side] = &make.Plate(edge, glm::vec4(0.0f));
        }
        if (kIcons[i]) {
            eng::RectTransform& stand = make.Stretched(frame.GetTransform(), "placeholder_" + name);
            make.Plate(stand, glm::vec4(0.16f, 0.2f, 0.26f, 0.85f)).SetSprite(hud_icons::kRound);
            eng::RectTransform& icon = make.Stretched(stand.GetTransform(), "placeholderIcon_" + name);
            // Anchors at 0.2 and 0.8 keep the icon to the middle 60 percent of the round back, at
            // any frame size.
            icon.SetAnchors(vec2(0.2f), vec2(0.8f));
            make.Plate(icon, glm::vec4(1.0f, 1.0f, 1.0f, 0.9f)).SetSprite(kIcons[i]);
            // Starts hidden; the pointer kept on the next line is what lets the screen show it.
            stand.GetGameObject().SetActive(false);
            screen->placeholders[i] = &stand.GetGameObject();
        }
    }
    // Has to follow the loop, which creates the frame it writes on. The label is stretched over
    // the frame, so it stays centred as the frame changes size.
    make.Label(make.Stretched(screen->frames[static_cast<size_t>(TouchLayout::kLookPad)]->GetTransform(),
                              "frameLabel_lookPad"),
               "Look pad", 44.0f, eng::TextAnchor::MiddleCenter, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f));
    eng::RectTransform& panel =
        make.Rect(root.GetTransform(), "layoutPanel", kTop, kTop, vec2(0.0f, -20.0f), vec2(1500.0f, 250.0f));
    make.Plate(panel, style::kPlate, true);
    eng::Transform& p = panel.GetTransform();
    make.Label(make.Rect(p, "txtLayoutHint", kTop, kTop, vec2(0.0f, -10.0f), vec2(1440.0f, 70.0f)),
               "Drag a control to move it; Smaller and Bigger resize the gold one", 38.0f);
    const vec2 button{230.0f, style::kButtonHeight};
    // One height for the whole row. The selection label has a centre pivot and is 300 wide, so at
    // -330 it covers -480 to -180, between the Smaller and Bigger buttons.
    constexpr float y = -165.0f;
    screen->btnSmaller = &make.TextButton(p, "btnSmaller", "Smaller", kTop, vec2(-600.0f, y), button);
    screen->txtSelected =
        &make.Label(make.Rect(p, "txtLayoutSelected", kTop, kCenter, vec2(-330.0f, y), vec2(300.0f, 90.0f)),
                    "Stick  100%", 40.0f, eng::TextAnchor::MiddleCenter, style::kTitle);
    screen->btnBigger = &make.TextButton(p, "btnBigger", "Bigger", kTop, vec2(-60.0f, y), button);
    screen->btnReset =
        &make.TextButton(p, "btnResetLayout", "Reset", kTop, vec2(290.0f, y), button, style::kButtonQuiet);
    screen->btnDone =
        &make.TextButton(p, "btnLayoutDone", "Done", kTop, vec2(580.0f, y), button, style::kButtonGood);
    return *screen;
}

}  // namespace

EndScreens BuildEndScreens(eng::World& world, eng::Transform& uiRoot) {
    // The builders add a screen's component before they fill in its pointers. Holding Awake back
    // until this scope ends lets it find the finished screen. It is declared first, so it is
    // destroyed last, after the building is done.
    eng::World::DeferAwakeScope defer(world);
    PanelMaker make(world);
    EndScreens made;
    made.death = &BuildDeathScreen(make, uiRoot);
    made.settings = &BuildSettingsScreen(make, uiRoot);
    // No plate and no contents here, unlike the other screens: just the stretched root, the
    // component and its layer.
    eng::RectTransform& popup = make.Stretched(uiRoot, "ScreenPopup");
    made.popup = popup.GetGameObject().AddComponent<ScreenPopup>();
    made.popup->guiLayer = ScreenLayer::Popup;
    made.pause = &BuildPauseScreen(make, uiRoot);
    made.touchLayout = &BuildTouchLayoutScreen(make, uiRoot);
    return made;
}

}  // namespace Tarnwick
