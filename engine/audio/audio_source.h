#pragma once
// Plays clips from its object's position. The source's own clip (Play, Stop,
// Pause) is one voice; PlayOneShot adds overlapping voices that use the
// source's current volume, pitch and position. Spatial blend 0 is plain 2-D
// sound, 1 is fully positioned, attenuated between min and max distance.
//
// IsPlaying reports the source's own clip only; one-shots are counted by
// ActiveOneShots. All state is kept by the source itself, so it reads the
// same with or without an audio device. Volume fades are tweens
// (AudioTweens::Fade).
#include <array>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/component.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
public:
    static constexpr int kMaxOneShots = 16;  // the oldest one-shot gives way beyond this

    const AudioClipPtr& Clip() const { return m_Clip; }
    // Changing the clip stops the source's own voice.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);  // clamped to [0, 3]; also the playback rate
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend);  // clamped to [0, 1]
    float MinDistance() const { return m_MinDistance; }
    float MaxDistance() const { return m_MaxDistance; }
    void SetMinDistance(float distance);  // kept above 0 and at most MaxDistance
    void SetMaxDistance(float distance);  // kept at least MinDistance

    // From the start; again from the start if already playing. Nothing without
    // a clip or while the source is disabled.
    void Play();
    void Stop();  // the own clip and every one-shot
    void Pause();
    void UnPause();
    bool IsPlaying() const { return m_Main.active && !m_Paused; }
    bool IsPaused() const { return m_Paused && m_Main.active; }
    float Time() const { return static_cast<float>(m_Main.time); }
    void SetTime(float seconds);  // seeks the playing clip; clamped into it

    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    int ActiveOneShots() const;
    // A positioned one-shot from a temporary object named "One shot audio",
    // removed when the clip has played. Returns that source (nullptr without
    // a clip).
    static AudioSource* PlayClipAtPoint(World& world, const AudioClipPtr& clip, const glm::vec3& position,
                                        float volume = 1.0f);

    // Bookkeeping for tests and tools.
    int PlayCount() const { return m_PlayCount; }
    int OneShotCount() const { return m_OneShotCount; }
    // Gain of the own voice after volume, mute, distance and master volume,
    // as of the last audio update.
    float Gain() const { return m_Main.gain; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    AudioSystem* System();
    void StartVoice(AudioVoice& voice, const AudioClipPtr& clip, float volumeScale, bool loop);
    void EndVoice(AudioVoice& voice);
    // Called by the audio system once per frame.
    void AdvanceVoices(float dt);
    std::span<AudioVoice> Voices() { return {m_Voices.data(), m_Voices.size()}; }

    AudioClipPtr m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_Paused = false;
    float m_SpatialBlend = 0.0f;
    float m_MinDistance = 1.0f;
    float m_MaxDistance = 500.0f;
    int m_PlayCount = 0;
    int m_OneShotCount = 0;
    // Voice 0 is the own clip; the rest are one-shots.
    std::array<AudioVoice, 1 + kMaxOneShots> m_Voices;
    AudioVoice& m_Main = m_Voices[0];
    AudioSystem* m_System = nullptr;
    int m_RegistryIndex = -1;  // owned by the audio system
};

}  // namespace eng
