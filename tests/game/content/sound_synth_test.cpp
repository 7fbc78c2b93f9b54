/*
 * Measures the synthesised clips in numbers: length, peak, the level at both ends, repeatability,
 * and the steadiness of the music. Sample and Rms read the 16-bit data and divide by 32768, so
 * their limits are fractions of full scale. Sample looks at single points, such as the ends of a
 * clip, while Rms gives the loudness of a whole stretch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "game/content/sound_synth.h"

namespace {

using Tarnwick::SoundSynth;
using Tarnwick::SynthSound;

// The range is half-open and must not be empty, since the sum is divided by its length. A stretch
// held at 16384 gives 0.5.
float Rms(std::span<const int16_t> pcm, size_t begin, size_t end) {
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin)) / 32768.0);
}

float Sample(const eng::AudioClip& clip, size_t i) {
    return clip.Pcm16()[i] / 32768.0f;
}

TEST(SoundSynth, EverySoundIsAudibleUnclippedAndClickFree) {
    // Count is one past the last sound, so the loop also takes in sounds added before it.
    for (int i = 0; i < static_cast<int>(SynthSound::Count); ++i) {
        const auto sound = static_cast<SynthSound>(i);
        SCOPED_TRACE(SoundSynth::Name(sound));
        auto clip = SoundSynth::Make(sound);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), SoundSynth::Name(sound));
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->SampleRate(), SoundSynth::kSampleRate);
        EXPECT_GT(clip->Length(), 0.03f);
        EXPECT_LT(clip->Length(), 10.0f);
        EXPECT_GT(clip->Peak(), 0.3f);
        EXPECT_LT(clip->Peak(), 0.95f);
        // A frame index can serve as a sample index because the clip was just checked to be mono.
        const size_t last = static_cast<size_t>(clip->Frames()) - 1;
        if (SoundSynth::Loops(sound)) {
            // The end runs on into the start without a jump.
            EXPECT_LT(std::abs(Sample(*clip, last) - Sample(*clip, 0)), 0.05f);
        } else {
            // A one-shot has silence on both sides, so a first or last sample far from zero would
            // be heard as a click. A loop may start at any level as long as its ends meet.
            EXPECT_LT(std::abs(Sample(*clip, 0)), 0.02f);
            EXPECT_LT(std::abs(Sample(*clip, last)), 0.02f);
        }
    }
}

TEST(SoundSynth, SameSoundSameSamplesDifferentSoundsDiffer) {
    auto a = SoundSynth::Make(SynthSound::WoodBreak), b = SoundSynth::Make(SynthSound::WoodBreak);
    auto c = SoundSynth::Make(SynthSound::Chop);
    ASSERT_TRUE(a && b && c);
    // Each call makes a new clip with its own id, yet the samples must match exactly, so any noise
    // in a sound has to be repeatable.
    EXPECT_NE(a->Id(), b->Id());
    EXPECT_TRUE(std::ranges::equal(a->Pcm16(), b->Pcm16()));
    EXPECT_FALSE(std::ranges::equal(a->Pcm16(), c->Pcm16()));
    EXPECT_EQ(SoundSynth::Make(SynthSound::Count), nullptr);
}

TEST(SoundSynth, MusicTracksAreLongSteadyAndDistinct) {
    std::vector<eng::AudioClipPtr> tracks;
    for (int t = 0; t < SoundSynth::kMusicTracks; ++t) {
        SCOPED_TRACE(t);
        auto clip = SoundSynth::MakeMusic(t);
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->Length(), 45.0f);
        EXPECT_LT(clip->Peak(), 0.95f);
        // No stretch of the track drops out, fade-in and fade-out aside.
        const size_t window = 5 * SoundSynth::kSampleRate;
        // Starts one window in and stops while at least another window remains. A 48 s track is
        // measured from 5 s to 40 s, the last stretch starting at 35 because 40 + 10 is past the
        // end.
        for (size_t at = window; at + 2 * window < static_cast<size_t>(clip->Frames()); at += window)
            EXPECT_GT(Rms(clip->Pcm16(), at, at + window), 0.03f)
                << "at " << at / SoundSynth::kSampleRate << " s";
        for (const auto& other : tracks) EXPECT_FALSE(std::ranges::equal(clip->Pcm16(), other->Pcm16()));
        tracks.push_back(clip);
    }
    // An index one past the last track wraps round to the first instead of returning null.
    EXPECT_TRUE(
        std::ranges::equal(SoundSynth::MakeMusic(SoundSynth::kMusicTracks)->Pcm16(), tracks[0]->Pcm16()));
}

}  // namespace
