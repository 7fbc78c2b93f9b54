#pragma once
// The main menu's buttons. Play and Continue write how the game scene starts
// ("LoadSave" 0 or 2), slide the buttons away, start the camera's dolly zoom
// and have the loader build "Game" behind its fade; Continue only works once
// a game was saved. The privacy button opens the policy's web address.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick {

class DollyZoom;
class Loader;

class MenuManager : public eng::Component {
public:
    static constexpr const char* kLoadSaveKey = "LoadSave";
    static constexpr int kNewGame = 0;
    static constexpr int kContinue = 2;
    static constexpr float kPanelSeconds = 0.8f;

    eng::Ref<eng::Button> btnStart, btnContinue, btnPrivacy;
    eng::Ref<eng::AudioSource> sourceUI;
    eng::Ref<eng::RectTransform> panelBtns;
    float endPanel = 0.0f;  // the panel's local height after it slid away
    eng::Ref<DollyZoom> dolly;
    eng::Ref<Loader> loader;     // the run's loader, set by the scene
    std::string privacyAddress;  // set by the scene

    void PlayGame();
    void ContinueGame();
    void PrivacyBtn();

    void Start() override;

private:
    void StartGame(int loadSave);
};

}  // namespace Tarnwick
