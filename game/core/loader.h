#pragma once
// Loads a scene behind a fade: the black cover fades in, the scene is built
// in the background while the progress bar fills, and the cover fades out
// over the new scene. One loader lives for the whole run of the app (a later
// one destroys itself) and survives scene changes.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/singleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/scene_names.h"

namespace Tarnwick {

class Loader : public eng::Component, public eng::Singleton<Loader, eng::DuplicatePolicy::DestroyDuplicate> {
public:
    static constexpr const char* kObjectName = "Loader";
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr float kCoverSeconds = 1.0f;   // fully black before the build starts
    static constexpr float kRevealSeconds = 0.8f;  // waited after the fade back starts
    static constexpr int kFrameBudget = 500;       // frames waited for the scene before revealing anyway

    eng::Ref<eng::CanvasGroup> fade;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::Image> fillLoad;
    bool isLoading = false;

    // Nothing while loading; at once, or behind the fade.
    void LoadScene(const std::string& nameScene, bool isInsantly);
    eng::Routine LoadingScene(std::string name);

    // Leaving the game for the menu, as the death and settings screens do: the
    // clock runs again and "Menu" is loaded at once, unless a load is under way.
    void GoToMenu();

    // What the loader is doing, for the state dump.
    float Progress() const { return m_Progress; }
    const std::string& Loading() const { return m_Scene; }

    void Awake() override;
    void OnDestroy() override { UnregisterInstance(); }

private:
    void SetFill(float value);

    std::shared_ptr<eng::AsyncOperation> m_Operation;
    float m_Progress = 0.0f;
    std::string m_Scene;
};

}  // namespace Tarnwick
