#pragma once
// The ears of the scene; put it on the world camera. Positioned sound is
// heard from the most recently enabled listener's transform.
#include "engine/core/component.h"

namespace eng {

class AudioSystem;

class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem* m_System = nullptr;
};

}  // namespace eng
