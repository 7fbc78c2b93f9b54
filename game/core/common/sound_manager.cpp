/*
 * Plays one-shot sounds by index and runs the music as a countdown in Update. When curLength drops
 * below zero, isEmptyTrack decides what comes next: a silence, or a fade that ends in PlayMusic.
 * PlayMusic then sets the next countdown and track index. While isChange is set the countdown
 * rests, so a fade in progress isn't started again.
 */
#include "game/core/common/sound_manager.h"

#include "engine/audio/audio_tweens.h"
#include "engine/core/time.h"
#include "engine/math/random.h"

namespace Tarnwick {

namespace {
constexpr float kTrackFadeIn = 1.0f;
constexpr float kSilenceFadeOut = 1.0f;
constexpr float kChangeFade = 2.0f;
}  // namespace

void SoundManager::Awake() {
    RegisterInstance();
}

void SoundManager::OnDestroy() {
    UnregisterInstance();
}

const eng::AudioClipPtr* SoundManager::ClipAt(const std::vector<eng::AudioClipPtr>& clips, int index) {
    // The negative test must come before the cast, which would turn -1 into a huge index. The
    // returned pointer refers into the list and is valid until that list changes.
    if (index < 0 || static_cast<size_t>(index) >= clips.size() || !clips[static_cast<size_t>(index)])
        return nullptr;
    return &clips[static_cast<size_t>(index)];
}

void SoundManager::PlaySoundOther(int clip, float vol) {
    const eng::AudioClipPtr* c = ClipAt(clipsOther, clip);
    if (c && sourceOther) sourceOther->PlayOneShot(*c, vol);
}

void SoundManager::PlaySoundUI(int clip, float vol, bool isRandom) {
    // Draws from clip upwards, so entries below it are left out; ClipAt still checks the result.
    if (isRandom) clip = eng::Random::Range(clip, static_cast<int>(clipsUI.size()));
    const eng::AudioClipPtr* c = ClipAt(clipsUI, clip);
    if (c && sourceUI) sourceUI->PlayOneShot(*c, vol);
}

void SoundManager::Start() {
    // A duplicate made while a scene was built gets here before its destruction.
    if (!IsRegistered()) return;
    idTrack = eng::Random::Range(0, static_cast<int>(clipsMusic.size()));
    isEmptyTrack = false;
}

void SoundManager::Update() {
    if (!IsRegistered() || isChange || clipsMusic.empty()) return;
    // curLength starts at 0, so the first track's change begins on the second update, once a
    // frame's time has been subtracted.
    if (curLength < 0.0f) {
        if (isEmptyTrack) {
            curLength = kSilenceSeconds;
            isEmptyTrack = false;
            if (sourceMusic) eng::AudioTweens::Fade(*sourceMusic, 0.0f, kSilenceFadeOut);
        } else {
            // Must be set before the call: without a music source ChangeMusic runs PlayMusic at
            // once, which clears the flag, and setting it afterwards would stop the cycle for
            // good.
            isChange = true;
            // idTrack is one past the last track played, so it can equal the list size; with 3
            // tracks, 3 wraps to 0 here.
            ChangeMusic(static_cast<size_t>(idTrack) < clipsMusic.size() ? idTrack : 0, kChangeFade);
            isEmptyTrack = true;
        }
    }
    curLength -= eng::Time::DeltaTime();
}

void SoundManager::PlayMusic(int clip) {
    // Cleared before the clip check, so Update carries on even when the index has no clip.
    isChange = false;
    const eng::AudioClipPtr* track = ClipAt(clipsMusic, clip);
    if (!track) return;
    if (eng::AudioSource* source = sourceMusic.Get()) {
        source->SetClip(*track);
        const auto i = static_cast<size_t>(clip);
        eng::AudioTweens::Fade(*source, i < volumeMusic.size() ? volumeMusic[i] : 1.0f, kTrackFadeIn);
        source->Play();
    }
    idTrack = clip + 1;
    // A 180 s track counts down from 175; one shorter than 5 s starts negative and goes to silence
    // at the next update.
    curLength = (*track)->Length() - kEarlyFadeSeconds;
}

void SoundManager::ChangeMusic(int clip, float dx) {
    eng::AudioSource* source = sourceMusic.Get();
    if (!source) {
        PlayMusic(clip);  // nothing to fade; keep the cycle going
        return;
    }
    // The track waits in a member: a callback holding only the handle fits
    // the callback's own storage, so changing tracks allocates nothing.
    nextTrack = clip;
    eng::Ref<SoundManager> self(this);
    // The handle is checked when the fade ends, because the manager may have been destroyed in the
    // meantime.
    eng::AudioTweens::Fade(*source, 0.0f, dx).OnComplete([self] {
        if (SoundManager* m = self.Get()) m->PlayMusic(m->nextTrack);
    });
}

// Fades out and stops the source but leaves the countdown alone, so Update still starts a later
// track.
void SoundManager::StopMusic(float dx) {
    eng::AudioSource* source = sourceMusic.Get();
    if (!source) return;
    eng::Ref<eng::AudioSource> target(source);
    eng::AudioTweens::Fade(*source, 0.0f, dx).OnComplete([target] {
        if (eng::AudioSource* s = target.Get()) s->Stop();
    });
}

}  // namespace Tarnwick
