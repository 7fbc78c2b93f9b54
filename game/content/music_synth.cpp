// Calm background tracks: a slow pad, a soft bass, a plucked pentatonic
// melody with an echo, and the sea underneath.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/synth_dsp.h"
#include "game/content/sound_synth.h"

namespace Tarnwick {

using namespace eng;

namespace {
using synth::Buffer;

constexpr int kRate = SoundSynth::kSampleRate;
// Eight spans of two bars, so the four chords of a sheet play through twice. Keep this a multiple
// of kBarsPerChord: AddPad divides the two as integers and would leave the remainder without a
// pad.
constexpr int kBars = 16;
constexpr int kBarsPerChord = 2;
constexpr float kTail = 4.0f;

struct Chord {
    int bass;
    std::array<int, 3> pad;
};

struct TrackSheet {
    float bpm;
    std::array<Chord, 4> chords;
    std::array<int, 6> scale;  // pentatonic, low to high
    uint64_t seed;
};

constexpr std::array<TrackSheet, SoundSynth::kMusicTracks> kSheets{{
    {66.0f,
     {{{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}}},
     {72, 74, 76, 79, 81, 84},
     1001},
    {62.0f,
     {{{38, {57, 62, 65}}, {36, {55, 60, 64}}, {34, {58, 62, 65}}, {41, {57, 60, 65}}}},
     {74, 77, 79, 81, 84, 86},
     2002},
    {70.0f,
     {{{43, {59, 62, 67}}, {40, {59, 64, 67}}, {36, {60, 64, 67}}, {38, {57, 62, 66}}}},
     {71, 74, 76, 79, 81, 83},
     3003},
}};

// Rhythms of one bar in eighth notes; -1 ends a pattern.
constexpr std::array<std::array<int, 5>, 6> kRhythms{{
    {0, 3, 4, 6, -1},
    {0, 2, 4, -1, -1},
    {0, 4, 5, -1, -1},
    {2, 4, 6, 7, -1},
    {0, 6, -1, -1, -1},
    {0, 2, 3, 4, 6},
}};

// A soft, round note: fundamental with a little octave and twelfth.
void AddSoftNote(Buffer& out, float start, float hz, float gain, float tau) {
    // Start and end pitch are equal, so each chirp holds one note. The higher partials get a
    // smaller tau and stop sooner, leaving a plain tone: with tau 1.1 the three last 4.4, 2.2 and
    // 1.65 seconds.
    synth::AddChirp(out, start, tau * 4.0f, hz, hz, gain, tau);
    synth::AddChirp(out, start, tau * 2.0f, hz * 2.0f, hz * 2.0f, gain * 0.18f, tau * 0.4f);
    synth::AddChirp(out, start, tau * 1.5f, hz * 3.0f, hz * 3.0f, gain * 0.06f, tau * 0.25f);
}

void AddPad(Buffer& out, const TrackSheet& sheet, float bar) {
    const float chordSeconds = bar * kBarsPerChord;
    const int segments = kBars / kBarsPerChord;
    for (int s = 0; s < segments; ++s) {
        const Chord& chord = sheet.chords[static_cast<size_t>(s) % sheet.chords.size()];
        const float start = static_cast<float>(s) * chordSeconds;
        // A chord rings up to 2.5 seconds into the next one, whose attack takes 2 seconds, so the
        // two cross over without a gap. The last has no successor and gets the whole tail.
        const float release = s + 1 == segments ? kTail : 2.5f;
        const size_t begin = out.IndexAt(start), end = out.IndexAt(start + chordSeconds + release);
        for (size_t n = 0; n < chord.pad.size(); ++n) {
            const float hz = synth::NoteHz(chord.pad[n]);
            // Two sines 0.3% apart beat slowly against each other: around 200 Hz they swell about
            // 0.6 times a second. The third argument differs with n so the notes do not pulse in
            // step.
            synth::SteadySine a(hz * 0.9985f, kRate),
                b(hz * 1.0015f, kRate, 2.3f * static_cast<float>(n + 1));
            synth::SteadySine tremolo(0.23f, kRate, static_cast<float>(n));
            for (size_t i = begin; i < end; ++i) {
                const float t = out.TimeAt(i - begin);
                const float env = synth::Trapezoid(t, 2.0f, chordSeconds - 2.0f + 0.5f, release);
                out[i] += 0.11f * env * (0.85f + 0.15f * tremolo.Next()) * (a.Next() + b.Next());
            }
        }
    }
}

void AddBass(Buffer& out, const TrackSheet& sheet, float bar) {
    for (int b = 0; b < kBars; ++b) {
        const Chord& chord = sheet.chords[static_cast<size_t>(b / kBarsPerChord) % sheet.chords.size()];
        const float start = static_cast<float>(b) * bar;
        AddSoftNote(out, start, synth::NoteHz(chord.bass), 0.28f, 1.1f);
        if (b % 2 == 1) AddSoftNote(out, start + bar * 0.5f, synth::NoteHz(chord.bass + 7), 0.14f, 0.8f);
    }
}

void AddMelody(Buffer& out, const TrackSheet& sheet, float bar) {
    synth::Noise dice(sheet.seed);
    const float eighth = bar / 8.0f;
    int degree = 2;
    // The first bar and the last two are pad only: the track breathes in and out.
    for (int b = 1; b < kBars - 2; ++b) {
        if (dice.Uniform(0.0f, 1.0f) < 0.2f) continue;  // a resting bar
        // Pick has to leave out its upper bound, or it could index past the six rhythms. The
        // melody step from Pick(-2, 3) therefore runs from -2 to 2.
        const auto& rhythm = kRhythms[static_cast<size_t>(dice.Pick(0, static_cast<int>(kRhythms.size())))];
        for (int slot : rhythm) {
            if (slot < 0) break;
            // A random walk over the scale, clamped at both ends: from degree 5 a step of +2 stays
            // at 5. The degree carries over between bars, and adding or reordering draws changes
            // the rest of the tune.
            degree = std::clamp(degree + dice.Pick(-2, 3), 0, static_cast<int>(sheet.scale.size()) - 1);
            const float start = static_cast<float>(b) * bar + static_cast<float>(slot) * eighth;
            const float gain = dice.Uniform(0.22f, 0.3f) * (slot == 0 ? 1.15f : 1.0f);
            AddSoftNote(out, start, synth::NoteHz(sheet.scale[static_cast<size_t>(degree)]), gain, 0.55f);
        }
    }
}

// Feedback delay with a darkening repeat, mixed back into the buffer.
void AddEcho(Buffer& dry, float delaySeconds, float feedback, float mix) {
    const size_t delay = dry.IndexAt(delaySeconds);
    // The delay line would be empty, and the wrap below would divide by zero.
    if (delay == 0) return;
    std::vector<float> line(delay, 0.0f);
    synth::OnePoleLowpass darken(2500.0f, kRate);
    size_t pos = 0;
    for (size_t i = 0; i < dry.Size(); ++i) {
        const float echoed = line[pos];
        // The slot is read before it is overwritten, so it holds the sound from one delay ago. The
        // line takes the sample before the echo is mixed in; the other order would add mix to the
        // feedback, 0.35 + 0.45 as RenderTrack calls it, and repeats would fade far more slowly.
        line[pos] = darken.Process(dry[i] + echoed * feedback);
        pos = (pos + 1) % delay;
        dry[i] += echoed * mix;
    }
}

void AddSea(Buffer& out, uint64_t seed) {
    synth::Noise n(seed);
    synth::OnePoleLowpass deep(380.0f, kRate);
    for (size_t i = 0; i < out.Size(); ++i) {
        const float t = out.TimeAt(i);
        const float swell = 0.55f + 0.45f * std::sin(synth::kTwoPi * t / 7.0f);
        out[i] += 0.12f * deep.Process(n.Brown()) * swell;
    }
}
}  // namespace

namespace {
Buffer RenderTrack(const TrackSheet& sheet, float bar, float seconds) {
    Buffer mix(seconds, kRate);
    AddPad(mix, sheet, bar);
    AddBass(mix, sheet, bar);
    AddSea(mix, sheet.seed + 7);
    // The melody has its own buffer so that the echo repeats it alone, not the pad, bass or sea.
    // Both buffers have the same length, which lets one index add them.
    Buffer melody(seconds, kRate);
    AddMelody(melody, sheet, bar);
    AddEcho(melody, bar * 3.0f / 8.0f, 0.35f, 0.45f);
    for (size_t i = 0; i < mix.Size(); ++i) mix[i] += melody[i];

    mix.FadeEdges(2.0f, 3.0f);
    mix.Normalize(0.6f);
    return mix;
}
}  // namespace

AudioClipPtr SoundSynth::MakeMusic(int track) {
    // Wraps the track number into range, negative ones too: with three tracks, -1 becomes 2.
    const int index = ((track % kMusicTracks) + kMusicTracks) % kMusicTracks;
    const TrackSheet& sheet = kSheets[static_cast<size_t>(index)];
    // Four beats to the bar: 66 bpm gives 3.64 seconds, and 16 bars plus the tail about 62.2.
    const float bar = 4.0f * 60.0f / sheet.bpm;
    const float seconds = bar * kBars + kTail;
    // A track takes longer to make than the whole start-up should: it is
    // made on a worker and waited for only if it is played before it is done.
    const auto frames = static_cast<int64_t>(Buffer::SizeFor(seconds, kRate));
    // The frame count is given before rendering, so it must come from the same seconds and rate as
    // the buffer in RenderTrack. The sheet is captured by reference, which holds because kSheets
    // has static storage; bar and seconds are locals and must be copied.
    return AudioClip::Deferred("music_" + std::to_string(index), kRate, frames,
                               [&sheet, bar, seconds] { return RenderTrack(sheet, bar, seconds).ToPcm16(); });
}

}  // namespace Tarnwick
