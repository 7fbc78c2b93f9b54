#pragma once
// Opened from the HUD's settings button; pauses the game while it is shown.
// The look-sensitivity slider shows the stored value less 0.2 (so slider and
// store agree), the switch shows or hides the on-screen touch controls, Save
// writes the saved game (Autosave beside it saves when the app leaves the
// front), Touch layout opens the layout editor, the text size, colour-blind
// and subtitle switches are kept at once, Menu leaves the game and Close
// goes back to play.
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ui/end_screen_links.h"
#include "game/ui/screen_framework/gui_screen.h"

namespace Tarnwick {

class ScreenSettings : public GUIScreen {
public:
    static constexpr const char* kSensitivityKey = "Sensivity";
    static constexpr float kDefaultSensitivity = 0.7f;
    static constexpr float kSliderOffset = 0.2f;  // stored value = slider value + this
    static constexpr const char* kSavedText = "Game Saved";
    static constexpr const char* kSaveFailedText = "Could not save the game";

    eng::Ref<eng::Button> btnClose, btnMenu, btnSave;
    eng::Ref<eng::Slider> sliderSens;
    eng::Ref<eng::Button> btnTouchControls;
    eng::Ref<eng::Text> txtTouchControls;  // the switch's caption
    eng::Ref<eng::Text> txtSaveStatus;     // what the last Save did, until the screen closes
    eng::Ref<eng::Button> btnAutosave;     // autosave when the app leaves the front or quits
    eng::Ref<eng::Text> txtAutosave;
    eng::Ref<eng::Button> btnTouchLayout;  // opens the layout editor
    // Accessibility switches and their captions.
    eng::Ref<eng::Button> btnTextSize, btnColourBlind, btnSubtitles;
    eng::Ref<eng::Text> txtTextSize, txtColourBlind, txtSubtitles;

    SettingsLinks links;
    // Whether the touch controls show, read when the screen opens; set by the scene.
    Vornholt::Delegate<bool()> touchControlsShown;

    void Close();
    void MenuGo();
    // True when the game was saved.
    bool Save();
    void SetSlider();
    void SliderSensChange(float sens);
    void ToggleTouchControls();
    void ToggleAutosave();
    void EditLayout();
    void NextTextSize();
    void ToggleColourBlind();
    void ToggleSubtitles();

    static constexpr const char* kAutosaveKey = "Autosave";  // int: 1 on (default), 0 off
    static bool AutosaveOn();

    void Awake() override;
    void Start() override;
    void OnShow() override;
    void OnHide() override;

private:
    void ShowTouchControlsState(bool shown);
    void ShowAccessibility();
    void ShowStatus(std::string_view text);

    bool m_TouchControlsShown = true;
};

}  // namespace Tarnwick
