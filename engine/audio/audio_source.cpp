/*
 * Keeps the playback state of one source: its own clip in voice 0 and one-shots in the remaining
 * slots. Play and PlayOneShot fill a voice through StartVoice and record it in the system's play
 * log; AdvanceVoices then moves the voices along by scaled steps until EndVoice frees them. The
 * restart flag marks a voice whose position was just set, and its clock stands still until that
 * flag is cleared.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace eng {

namespace {
// Replaces NaN and infinities before the setters clamp, since clamping would let NaN through.
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

// Registers on first need, so a source enabled before the audio system existed is picked up by a
// later Play. While disabled this returns null, which is what makes Play and PlayOneShot do
// nothing.
AudioSystem* AudioSource::System() {
    if (!m_System && IsActiveAndEnabled()) {
        m_System = GetWorld().FindSystem<AudioSystem>();
        if (m_System) m_System->AddSource(*this);
    }
    return m_System;
}

void AudioSource::OnEnable() {
    System();
}

void AudioSource::OnDisable() {
    // Must run before the pointer is cleared, because EndVoice releases voices through the system.
    Stop();
    if (m_System) m_System->RemoveSource(*this);
    m_System = nullptr;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == m_Clip) return;
    if (m_Main.active) EndVoice(m_Main);
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(Finite(volume, 0.0f), 0.0f, 1.0f);
}
void AudioSource::SetPitch(float pitch) {
    m_Pitch = std::clamp(Finite(pitch, 1.0f), 0.0f, 3.0f);
}
void AudioSource::SetSpatialBlend(float blend) {
    m_SpatialBlend = std::clamp(Finite(blend, 0.0f), 0.0f, 1.0f);
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    // Also reaches a voice already playing, so turning looping off lets the current pass run to
    // its end.
    m_Main.loop = loop;
}

void AudioSource::SetMinDistance(float distance) {
    // Together the two distance setters keep 0.001 <= min <= max, which this clamp needs for valid
    // bounds. With a maximum of 500, asking for 800 gives 500.
    m_MinDistance = std::clamp(Finite(distance, 1.0f), 0.001f, m_MaxDistance);
}

void AudioSource::SetMaxDistance(float distance) {
    m_MaxDistance = std::max(Finite(distance, 500.0f), m_MinDistance);
}

void AudioSource::StartVoice(AudioVoice& voice, const AudioClipPtr& clip, float volumeScale, bool loop) {
    voice.clip = clip;
    voice.time = 0.0;
    voice.volumeScale = volumeScale;
    voice.loop = loop;
    voice.active = true;
    voice.restart = true;
}

void AudioSource::EndVoice(AudioVoice& voice) {
    voice.active = false;
    voice.restart = false;
    voice.time = 0.0;
    // A one-shot slot drops its share of the clip when it ends; the own voice keeps its clip.
    if (&voice != &m_Main) voice.clip.reset();
    if (m_System) m_System->ReleaseVoice(voice);
}

void AudioSource::Play() {
    if (!m_Clip || !System()) return;
    StartVoice(m_Main, m_Clip, 1.0f, m_Loop);
    m_Paused = false;
    ++m_PlayCount;
    m_System->PlayLog().Record({m_Clip, this, m_Volume, GetWorld().Time().unscaledTime, false});
}

void AudioSource::Stop() {
    for (AudioVoice& v : m_Voices)
        if (v.active) EndVoice(v);
    m_Paused = false;
}

void AudioSource::Pause() {
    m_Paused = true;
}
void AudioSource::UnPause() {
    m_Paused = false;
}

void AudioSource::SetTime(float seconds) {
    const float length = m_Clip ? m_Clip->Length() : 0.0f;
    // Play resets the time to 0, so a seek has to come after it. Without a clip the length is 0
    // and so is the time.
    m_Main.time = std::clamp(Finite(seconds, 0.0f), 0.0f, length);
    if (m_Main.active) m_Main.restart = true;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !System()) return;
    // Negative scales become 0, but there is no upper limit, so a scale of 2 doubles the source's
    // volume in the log entry.
    volumeScale = std::max(Finite(volumeScale, 0.0f), 0.0f);
    AudioVoice* slot = nullptr;
    // Slot 0 belongs to the source's own clip, so the search starts at 1 and a one-shot never
    // displaces it.
    for (size_t i = 1; i < m_Voices.size() && !slot; ++i)
        if (!m_Voices[i].active) slot = &m_Voices[i];
    if (!slot) {
        // Every slot sounds: the one-shot furthest along gives way.
        slot = &*std::max_element(m_Voices.begin() + 1, m_Voices.end(),
                                  [](const AudioVoice& a, const AudioVoice& b) { return a.time < b.time; });
        EndVoice(*slot);
    }
    StartVoice(*slot, clip, volumeScale, false);
    ++m_OneShotCount;
    m_System->PlayLog().Record({clip, this, m_Volume * volumeScale, GetWorld().Time().unscaledTime, true});
}

AudioSource* AudioSource::PlayClipAtPoint(World& world, const AudioClipPtr& clip, const glm::vec3& position,
                                          float volume) {
    if (!clip) return nullptr;
    GameObject* go = world.CreateObject("One shot audio");
    go->GetTransform().SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    source->SetSpatialBlend(1.0f);
    // Set before Play, which copies the current volume into the play log.
    source->SetVolume(volume);
    source->SetClip(clip);
    source->Play();
    // Scaled time: a paused game keeps the object a little longer, never shorter.
    world.Destroy(go, clip->Length() + 0.1f);
    return source;
}

int AudioSource::ActiveOneShots() const {
    return static_cast<int>(
        std::count_if(m_Voices.begin() + 1, m_Voices.end(), [](const AudioVoice& v) { return v.active; }));
}

void AudioSource::AdvanceVoices(float dt) {
    // The pause flag covers the whole source, so one-shots stop advancing too.
    if (m_Paused) return;
    // Pitch scales the rate: at pitch 2 a 0.1 s frame advances the clip by 0.2 s, and at 0 it
    // stands still.
    const double step = static_cast<double>(dt) * m_Pitch;
    for (AudioVoice& v : m_Voices) {
        if (!v.active || v.restart) continue;  // a voice started this frame starts at its time
        v.time += step;
        const double length = v.clip ? v.clip->Length() : 0.0;
        if (v.time < length) continue;
        // Carrying the remainder over keeps loops in time: 2.05 s into a 2 s clip continues at
        // 0.05 s. A looping clip of zero length ends instead, as fmod by 0 would give NaN.
        if (v.loop && length > 0.0)
            v.time = std::fmod(v.time, length);
        else
            EndVoice(v);
    }
}

}  // namespace eng
