#pragma once
// Knows every screen of the scene, finds one by its exact class, shows and
// hides screens, keeps a stack of pushed screens and orders the screens'
// drawing by layer. One per scene, on the root object of the UI (which also
// carries the UI canvas); the wiring step hands it to the game controller.
// Instance() keeps the first registered controller.
#include <array>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "game/ui/screen_framework/gui_screen.h"

class ScreensController : public eng::Component,
                          public eng::Singleton<ScreensController, eng::DuplicatePolicy::KeepFirst> {
public:
    static constexpr const char* kObjectName = "ScreensController";

    eng::Ref<eng::GameObject> screensRoot;
    std::vector<eng::Ref<GUIScreen>> currentScreens;  // every screen, set in the scene
    std::vector<eng::Ref<GUIScreen>> screens;         // the working list, in drawing order after each sort
    std::vector<eng::Ref<GUIScreen>> screenStack;     // pushed screens, the top last
    bool showTemporarily = false;

    bool ShowTemporarily() const { return showTemporarily; }
    void SetShowTemporarily(bool value) { showTemporarily = value; }

    // The first screen in `screens` of exactly that class (a derived class
    // does not match), or null.
    template <class T>
    T* FoundScreen() {
        return static_cast<T*>(FoundScreen(std::type_index(typeid(T))));
    }
    GUIScreen* FoundScreen(std::type_index typeScreen);

    // A shown screen stops the player (see GUIScreen::stopsPlayer).
    bool IsPlayerStopped() const;

    template <class T>
    void ShowScreen(bool hideAll) {
        if (GUIScreen* screen = FoundScreen<T>()) ShowScreen(screen, hideAll);
    }
    void ShowScreen(GUIScreen* screen, bool hideAll);

    template <class T>
    void PushScreen(bool isPopup) {
        if (GUIScreen* screen = FoundScreen<T>()) PushScreen(screen, isPopup);
    }
    void PushScreen(GUIScreen* screen, bool isPopup);
    void PopScreen();
    GUIScreen* GetTopPopupScreen();
    void HideAll();

    template <class T>
    void HideScreen() {
        if (GUIScreen* screen = FoundScreen<T>()) {
            screen->Hide();
            SortByLayer();
        }
    }

    // Orders `screens` by offsetZ / 100 + guiLayer and deals the screens, in
    // that order, into the sibling slots they hold, so later screens draw on
    // top; other children between them (the message columns) keep their place.
    void SortByLayer();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A copy of a screen list to walk while OnHide calls may show, hide and
    // sort screens again; each nesting level has its own, kept between calls.
    class ListCopy;
    static constexpr int kCopyLevels = 4;
    std::array<std::vector<eng::Ref<GUIScreen>>, kCopyLevels> m_Copies;
    int m_CopyDepth = 0;
    std::vector<eng::Transform*> m_Siblings;  // scratch for SortByLayer
};
