/*
 * Connects the settings widgets to stored preferences, the accessibility switches and the links
 * given by the scene. Awake binds the listeners, and each opening stops time and reads the state
 * afresh, so captions follow changes made elsewhere while the screen was hidden. The switches
 * change their value first and then rewrite the caption. Time runs again on every way out:
 * closing, going to the menu or simply being hidden.
 */
#include "game/ui/screen_settings.h"

#include <string>

#include "engine/core/time.h"
#include "engine/store/prefs.h"
#include "game/core/common/accessibility.h"
#include "game/ui/screen_framework/listen_click.h"

namespace Tarnwick {

// At scene load, not on the first opening (binding allocates).
void ScreenSettings::Awake() {
    ListenClick(btnClose, *this, &ScreenSettings::Close);
    ListenClick(btnMenu, *this, &ScreenSettings::MenuGo);
    ListenClick(btnSave, *this, &ScreenSettings::Save);
    ListenClick(btnTouchControls, *this, &ScreenSettings::ToggleTouchControls);
    ListenClick(btnAutosave, *this, &ScreenSettings::ToggleAutosave);
    ListenClick(btnTouchLayout, *this, &ScreenSettings::EditLayout);
    ListenClick(btnTextSize, *this, &ScreenSettings::NextTextSize);
    ListenClick(btnColourBlind, *this, &ScreenSettings::ToggleColourBlind);
    ListenClick(btnSubtitles, *this, &ScreenSettings::ToggleSubtitles);
    if (eng::Slider* slider = sliderSens.Get())
        slider->OnValueChanged().AddListener([self = eng::Ref<ScreenSettings>(this)](float value) {
            if (self.Alive()) self->SliderSensChange(value);
        });
}

void ScreenSettings::Start() {
    SetSlider();
}

// Without notifying: a stored value outside the slider's range must not be
// rewritten just because the screen was opened.
void ScreenSettings::SetSlider() {
    // The slider works on the stored value less the offset: the default 0.7 puts it at 0.7 - 0.2 =
    // 0.5.
    if (eng::Slider* slider = sliderSens.Get())
        slider->SetValueWithoutNotify(eng::Prefs::GetFloat(kSensitivityKey, kDefaultSensitivity) -
                                      kSliderOffset);
}

void ScreenSettings::OnShow() {
    eng::Time::SetTimeScale(0.0f);
    SetSlider();
    // The scene's answer wins when it is wired; otherwise the state last set on this screen is
    // shown again.
    ShowTouchControlsState(touchControlsShown ? touchControlsShown() : m_TouchControlsShown);
    // Empty text clears the result of an earlier Save, which would otherwise still be there on the
    // next opening.
    ShowStatus({});
    if (txtAutosave) txtAutosave->SetText(AutosaveOn() ? "Autosave: On" : "Autosave: Off");
    ShowAccessibility();
}

void ScreenSettings::ShowAccessibility() {
    if (txtTextSize) txtTextSize->SetText("Text size: " + std::to_string(Accessibility::TextSizePercent()) + "%");
    if (txtColourBlind)
        txtColourBlind->SetText(Accessibility::ColourBlind() ? "Colour-blind: On" : "Colour-blind: Off");
    if (txtSubtitles) txtSubtitles->SetText(Accessibility::Subtitles() ? "Subtitles: On" : "Subtitles: Off");
}

void ScreenSettings::EditLayout() {
    if (links.editLayout) links.editLayout();
}

void ScreenSettings::NextTextSize() {
    Accessibility::NextTextSize();
    ShowAccessibility();
}

void ScreenSettings::ToggleColourBlind() {
    Accessibility::SetColourBlind(!Accessibility::ColourBlind());
    // The captions are read back from Accessibility, so they show the value it holds and not the
    // one that was asked for.
    ShowAccessibility();
}

void ScreenSettings::ToggleSubtitles() {
    Accessibility::SetSubtitles(!Accessibility::Subtitles());
    ShowAccessibility();
}

bool ScreenSettings::AutosaveOn() {
    // A key that was never written reads as 1, so autosave is on until the player turns it off.
    return eng::Prefs::GetInt(kAutosaveKey, 1) > 0;
}

void ScreenSettings::ToggleAutosave() {
    const bool on = !AutosaveOn();
    eng::Prefs::SetInt(kAutosaveKey, on ? 1 : 0);
    if (txtAutosave) txtAutosave->SetText(on ? "Autosave: On" : "Autosave: Off");
}

void ScreenSettings::OnHide() {
    eng::Time::SetTimeScale(1.0f);
}

void ScreenSettings::Close() {
    // Time is restored before the link is called, so play resumes even when no link is wired or
    // the link does not hide this screen.
    eng::Time::SetTimeScale(1.0f);
    if (links.close) links.close();
}

void ScreenSettings::MenuGo() {
    eng::Time::SetTimeScale(1.0f);
    if (links.goToMenu) links.goToMenu();
}

bool ScreenSettings::Save() {
    // An unwired save link counts as a failed save, so the player is not told that the game was
    // saved when nothing was written.
    const bool saved = links.save && links.save();
    ShowStatus(saved ? kSavedText : kSaveFailedText);
    return saved;
}

void ScreenSettings::SliderSensChange(float sens) {
    // Passes on the slider's own value without the offset: at the default position the link
    // receives 0.5, not 0.7.
    if (links.setSensivity) links.setSensivity(sens);
}

void ScreenSettings::ToggleTouchControls() {
    // Flips the remembered state, which OnShow has just brought in line with the scene, so the
    // first press after opening goes the right way.
    const bool shown = !m_TouchControlsShown;
    if (links.showTouchControls) links.showTouchControls(shown);
    ShowTouchControlsState(shown);
}

void ScreenSettings::ShowTouchControlsState(bool shown) {
    m_TouchControlsShown = shown;
    if (txtTouchControls) txtTouchControls->SetText(shown ? "Touch controls: On" : "Touch controls: Off");
}

void ScreenSettings::ShowStatus(std::string_view text) {
    if (txtSaveStatus) txtSaveStatus->SetText(text);
}

}  // namespace Tarnwick
