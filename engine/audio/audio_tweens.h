#pragma once
// Volume fades as tweens. A fade targets its source, so Tween::Kill(source)
// ends it and it stops by itself once the source is destroyed.
#include "engine/audio/audio_source.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tween_handle.h"

namespace eng {

class AudioTweens {
public:
    AudioTweens() = delete;

    // From the source's volume when the fade starts (after any delay) to end.
    static TweenHandle Fade(TweenEngine& engine, AudioSource& source, float end, float duration);
    // On the current world's tween system.
    static TweenHandle Fade(AudioSource& source, float end, float duration);
};

}  // namespace eng
