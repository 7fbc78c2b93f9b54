#include "game/ui/screen_framework/gui_screen.h"

#include "engine/core/game_object.h"

void GUIScreen::Show() {
    showed = true;
    if (isCanvas) {
        if (eng::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
    } else {
        GetGameObject().SetActive(true);
    }
    // Deactivating the object stops the routine, so a screen hidden within
    // the frame never gets its OnShow.
    StartRoutine(ShowNextFrame());
}

void GUIScreen::Hide() {
    showed = false;
    if (isCanvas) {
        if (eng::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    } else {
        GetGameObject().SetActive(false);
    }
    OnHide();
}

void GUIScreen::SetGuiListener(IGuiListener* listener) {
    gameListener = listener;
    UpdateListener();
}

void GUIScreen::ClearListener() {
    gameListener = nullptr;
    UpdateListener();
}

eng::Routine GUIScreen::ShowNextFrame() {
    co_await eng::NextFrame{};
    OnShow();
}
