#pragma once
// Audio for the world: opens the OpenAL Soft device, advances every source's
// voices and fades, and mirrors them to the device. Without a device (the
// headless flag, TARNWICK_NO_AUDIO=1, or none that opens) it logs one line
// and keeps exactly the same bookkeeping in silence.
//
// Voices advance and reach the device after LateUpdate, on unscaled time, so
// a paused game keeps its music.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_play_log.h"
#include "engine/core/engine_system.h"
#include "engine/core/object.h"

namespace eng {

class AudioListener;
class AudioSource;
class OpenAlOutput;
struct AudioVoice;
struct ListenerPose;

struct AudioOptions {
    bool headless = false;  // never open a device
};

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(AudioOptions options = {});
    ~AudioSystem() override;

    bool HasDevice() const { return m_Output != nullptr; }
    const std::string& DeviceName() const;  // empty when silent

    float MasterVolume() const { return m_MasterVolume; }
    void SetMasterVolume(float volume);  // clamped to [0, 1]

    AudioPlayLog& PlayLog() { return m_PlayLog; }
    const AudioPlayLog& PlayLog() const { return m_PlayLog; }
    size_t SourceCount() const { return m_Sources.size(); }
    AudioListener* ActiveListener() const;

    void OnAfterLateUpdate() override;

    // Called by sources and listeners as they are enabled and disabled.
    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    // A voice that ended or was replaced gives its device voice back.
    void ReleaseVoice(AudioVoice& voice);

private:
    void Compact();
    void UpdateSource(AudioSource& source, float dt, const ListenerPose& ears);
    void SyncVoice(AudioSource& source, AudioVoice& voice);

    std::unique_ptr<OpenAlOutput> m_Output;
    float m_MasterVolume = 1.0f;
    AudioPlayLog m_PlayLog;
    std::vector<AudioSource*> m_Sources;  // holes (nullptr) while iterating
    bool m_SourcesDirty = false;
    bool m_Iterating = false;
    std::vector<Ref<AudioListener>> m_Listeners;  // the last live one hears
};

}  // namespace eng
