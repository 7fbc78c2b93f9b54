/*
 * Fades a source's volume by giving the tween engine a getter and a setter that share a raw
 * pointer, with the source set as the tween's target.
 */
#include "engine/audio/audio_tweens.h"

#include "engine/tween/tween.h"

namespace eng {

TweenHandle AudioTweens::Fade(TweenEngine& engine, AudioSource& source, float end, float duration) {
    AudioSource* s = &source;
    return engine.Float([s] { return s->Volume(); }, [s](float v) { s->SetVolume(v); }, end, duration)
        .SetTarget(source);
}

TweenHandle AudioTweens::Fade(AudioSource& source, float end, float duration) {
    return Fade(Tween::Engine(), source, end, duration);
}

}  // namespace eng
