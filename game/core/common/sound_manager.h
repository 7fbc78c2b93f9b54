#pragma once
// Plays the game's short sounds on two sources (world events and the user
// interface) and runs the background music: tracks one after another, each
// fading out 5 s before its end, then 150 s of silence before the next.
// One per scene; a later duplicate destroys itself.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace Tarnwick {

class SoundManager : public eng::Component,
                     public eng::Singleton<SoundManager, eng::DuplicatePolicy::DestroyDuplicate> {
public:
    static constexpr const char* kObjectName = "SoundManager";
    static constexpr float kSilenceSeconds = 150.0f;
    static constexpr float kEarlyFadeSeconds = 5.0f;  // a track fades out this long before its end

    eng::Ref<eng::AudioSource> sourceOther;
    eng::Ref<eng::AudioSource> sourceUI;
    eng::Ref<eng::AudioSource> sourceMusic;
    std::vector<float> volumeMusic;  // parallel to clipsMusic
    std::vector<eng::AudioClipPtr> clipsUI;
    std::vector<eng::AudioClipPtr> clipsMusic;
    std::vector<eng::AudioClipPtr> clipsOther;
    int32_t idTrack = 0;
    float curLength = 0.0f;
    bool isChange = false;
    bool isEmptyTrack = false;
    int32_t nextTrack = 0;  // played when the fade-out of ChangeMusic ends

    // One-shots: they overlap whatever the source is playing. An index
    // without a clip plays nothing.
    void PlaySoundOther(int clip, float vol);
    void PlaySoundUI(int clip, float vol, bool isRandom);

    void PlayMusic(int clip);
    void ChangeMusic(int clip, float dx);
    void StopMusic(float dx);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsRegistered() const { return Existing() == this; }
    static const eng::AudioClipPtr* ClipAt(const std::vector<eng::AudioClipPtr>& clips, int index);
};

}  // namespace Tarnwick
