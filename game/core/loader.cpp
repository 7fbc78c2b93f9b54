/*
 * Switches scenes either at once or through a coroutine that covers the change, with isLoading as
 * the gate: LoadScene and GoToMenu load nothing while it is set. The coroutine sets it first and
 * clears it as its last step. Code that starts LoadingScene directly has to check the flag itself.
 */
#include "game/core/loader.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_tweens.h"

namespace Tarnwick {

void Loader::Awake() {
    if (RegisterInstance()) GetWorld().DontDestroyOnLoad(&GetGameObject());
}

void Loader::LoadScene(const std::string& nameScene, bool isInsantly) {
    if (isLoading) return;
    if (isInsantly)
        GetWorld().LoadScene(nameScene);
    else
        StartRoutine(LoadingScene(nameScene));
}

void Loader::SetFill(float value) {
    m_Progress = value;
    if (fillLoad) fillLoad->SetFillAmount(value);
}

// The name is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
eng::Routine Loader::LoadingScene(std::string name) {
    isLoading = true;
    m_Scene = name;
    if (eng::Time::TimeScale() < 1.0f) eng::Time::SetTimeScale(1.0f);
    SetFill(0.0f);
    if (fade) {
        if (canvas) canvas->SetEnabled(true);
        fade->SetBlocksRaycasts(true);
        eng::UITween::Fade(*fade, 1.0f, kFadeSeconds);
    }
    co_await eng::WaitSeconds{kCoverSeconds};

    m_Operation = GetWorld().LoadSceneAsync(name);
    // Ends when the scene is done, when there is no operation, or after 500 frames; in that last
    // case the bar keeps its last value.
    for (int budget = kFrameBudget; m_Operation && !m_Operation->IsDone() && budget > 0; --budget) {
        SetFill(m_Operation->Progress());
        co_await eng::NextFrame{};
    }
    if (m_Operation && m_Operation->IsDone()) SetFill(1.0f);

    if (fade) eng::UITween::Fade(*fade, 0.0f, kFadeSeconds);
    co_await eng::WaitSeconds{kRevealSeconds};
    if (fade) fade->SetBlocksRaycasts(false);
    if (canvas) canvas->SetEnabled(false);
    m_Operation.reset();
    m_Scene.clear();
    isLoading = false;
}

void Loader::GoToMenu() {
    eng::Time::SetTimeScale(1.0f);
    if (!isLoading) GetWorld().LoadScene(kMenuSceneName);
}

}  // namespace Tarnwick
