/*
 * Runs playback once per frame: OnAfterLateUpdate turns the active listener into a position and an
 * inverse rotation, then each registered source advances its voices, works out one gain and
 * direction, and hands its active voices to the output. Sources are raw pointers that remember
 * their own slot in m_Sources, so slot and stored index must stay in step. A source removed during
 * the update leaves a null hole, which Compact closes after the loop. Without an output the same
 * path runs and stops short of the device calls.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/distance_gain.h"
#include "engine/audio/openal_output.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

struct ListenerPose {
    glm::vec3 position{0.0f};
    glm::quat inverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

namespace {
// Unset, empty and exactly "0" leave audio on; other values silence it, even "false".
bool SilenceRequested() {
    const char* v = std::getenv("TARNWICK_NO_AUDIO");
    return v && *v && std::strcmp(v, "0") != 0;
}

// Engine space (x right, y up, +z forward) to OpenAL's (-z forward).
glm::vec3 ToOutputAxes(const glm::vec3& v) {
    return {v.x, v.y, -v.z};
}
}  // namespace

AudioSystem::AudioSystem(AudioOptions options) {
    m_Sources.reserve(128);
    m_Listeners.reserve(4);
    std::string reason;
    if (options.headless)
        reason = "headless";
    else if (SilenceRequested())
        reason = "TARNWICK_NO_AUDIO is set";
    else
        m_Output = OpenAlOutput::Open(reason);
    if (m_Output) {
        Log::Format(LogLevel::Info, "Audio: playing on \"%s\"", m_Output->DeviceName().c_str());
        return;
    }
    const bool asked = options.headless || SilenceRequested();
    Log::Format(asked ? LogLevel::Info : LogLevel::Warning, "Audio: no output device, running silent (%s)",
                reason.c_str());
}

AudioSystem::~AudioSystem() {
    // Sources still registered (a world torn down without disabling them)
    // must not reach back into this system.
    for (AudioSource* s : m_Sources)
        if (s) {
            for (AudioVoice& v : s->Voices()) ReleaseVoice(v);
            s->m_System = nullptr;
            s->m_RegistryIndex = -1;
        }
}

const std::string& AudioSystem::DeviceName() const {
    static const std::string kNone;
    return m_Output ? m_Output->DeviceName() : kNone;
}

void AudioSystem::SetMasterVolume(float volume) {
    // std::clamp would let NaN through, since comparisons with it are false, so non-finite input
    // becomes 0. That includes +infinity, which ends at 0 and not at 1.
    m_MasterVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

AudioListener* AudioSystem::ActiveListener() const {
    for (auto it = m_Listeners.rbegin(); it != m_Listeners.rend(); ++it)
        if (it->Alive()) return it->Get();
    return nullptr;
}

void AudioSystem::AddSource(AudioSource& source) {
    if (source.m_RegistryIndex >= 0) return;
    source.m_RegistryIndex = static_cast<int>(m_Sources.size());
    m_Sources.push_back(&source);
}

void AudioSystem::RemoveSource(AudioSource& source) {
    const int index = source.m_RegistryIndex;
    if (index < 0 || static_cast<size_t>(index) >= m_Sources.size() || m_Sources[index] != &source) return;
    for (AudioVoice& v : source.Voices()) ReleaseVoice(v);
    // Clearing the slot instead of erasing it keeps the other sources' indices and a running
    // update loop valid.
    m_Sources[index] = nullptr;
    source.m_RegistryIndex = -1;
    m_SourcesDirty = true;
    if (!m_Iterating) Compact();
}

void AudioSystem::AddListener(AudioListener& listener) {
    // Removing first means that adding a listener again moves it to the back, where ActiveListener
    // looks first.
    RemoveListener(listener);
    m_Listeners.emplace_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
    std::erase_if(m_Listeners, [&](const Ref<AudioListener>& l) { return !l || l.Get() == &listener; });
}

void AudioSystem::ReleaseVoice(AudioVoice& voice) {
    if (m_Output && voice.handle) m_Output->Release(voice.handle);
    // Zeroing the handle makes a second release do nothing; otherwise the id would enter the free
    // list twice and two voices could share one source.
    voice.handle = 0;
    voice.outputPaused = false;
}

void AudioSystem::Compact() {
    if (!m_SourcesDirty) return;
    std::erase(m_Sources, nullptr);
    // Closing holes shifts later sources down: [A, null, B] becomes [A, B], and B's index goes
    // from 2 to 1.
    for (size_t i = 0; i < m_Sources.size(); ++i) m_Sources[i]->m_RegistryIndex = static_cast<int>(i);
    m_SourcesDirty = false;
}

void AudioSystem::OnAfterLateUpdate() {
    const float dt = Time::UnscaledDeltaTime();
    ListenerPose ears;
    if (AudioListener* listener = ActiveListener()) {
        const Transform& t = listener->GetTransform();
        ears.position = t.Position();
        ears.inverseRotation = glm::inverse(t.Rotation());
    }
    m_Iterating = true;
    // Indexing, with size() read again at each step, survives push_back reallocating the vector; a
    // source added during the update is reached in the same pass.
    for (size_t i = 0; i < m_Sources.size(); ++i)
        if (AudioSource* s = m_Sources[i]) UpdateSource(*s, dt, ears);
    m_Iterating = false;
    Compact();
}

void AudioSystem::UpdateSource(AudioSource& source, float dt, const ListenerPose& ears) {
    source.AdvanceVoices(dt);

    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    float distance = 0.0f;
    const float blend = source.m_SpatialBlend;
    if (blend > 0.0f) {
        const glm::vec3 local = ears.inverseRotation * (source.GetTransform().Position() - ears.position);
        distance = glm::length(local);
        // At the listener's own position there is no direction to normalise, so the sound stays
        // straight ahead.
        if (distance > 1e-4f) direction = local / distance;
    }
    // Blending from straight ahead keeps partly 2-D sound near the centre.
    const glm::vec3 heard = ToOutputAxes(glm::vec3(0.0f, 0.0f, 1.0f) * (1.0f - blend) + direction * blend);
    // With volume 0.8, master 0.5, distance 10, minimum 2, maximum 50 and blend 0.5, the distance
    // gain is 0.2, blending lifts it to 0.6, and the result is 0.8 * 0.5 * 0.6 = 0.24.
    const float gain = source.m_Mute
                           ? 0.0f
                           : source.m_Volume * m_MasterVolume *
                                 SpatialGain(distance, source.m_MinDistance, source.m_MaxDistance, blend);
    for (AudioVoice& v : source.Voices()) {
        v.gain = gain * v.volumeScale;
        v.outputPosition = heard;
        if (v.active) SyncVoice(source, v);
    }
}

void AudioSystem::SyncVoice(AudioSource& source, AudioVoice& voice) {
    if (!m_Output) {
        voice.restart = false;
        return;
    }
    if (voice.restart) {
        if (!voice.handle) voice.handle = m_Output->Acquire();
        m_Output->Start(voice.handle, voice.clip, voice.time, voice.loop);
        voice.restart = false;
        // Start sets the voice playing, so clearing this lets the check below pause it again at
        // once when the source is paused.
        voice.outputPaused = false;
    }
    if (!voice.handle) return;  // the device's voices are all busy: this one stays silent
    if (source.m_Paused != voice.outputPaused) {
        if (source.m_Paused)
            m_Output->Pause(voice.handle);
        else
            m_Output->Resume(voice.handle);
        voice.outputPaused = source.m_Paused;
    }
    m_Output->SetLoop(voice.handle, voice.loop);
    m_Output->Apply(voice.handle, voice.gain, source.m_Pitch, voice.outputPosition);
}

}  // namespace eng
