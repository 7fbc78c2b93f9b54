/*
 * Registers the listener with the world's audio system while enabled, keeping the pointer so that
 * disabling unregisters from the same system.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace eng {

void AudioListener::OnEnable() {
    m_System = GetWorld().FindSystem<AudioSystem>();
    if (m_System) m_System->AddListener(*this);
}

void AudioListener::OnDisable() {
    if (m_System) m_System->RemoveListener(*this);
    m_System = nullptr;
}

}  // namespace eng
