/*
 * Makes the game's sounds from code instead of recordings. A request goes through one switch to a
 * function that lays noise, chirps and chimes over each other in a buffer, shapes the ends where
 * needed and sets the peak level; the result becomes a named clip. Helpers mix into the buffer
 * they are given, so layers can be added in sequence, but fades, loop joining and normalizing must
 * follow the last layer. Noise is started from fixed seeds, and no state is kept between requests.
 */
#include "game/content/sound_synth.h"

#include <algorithm>
#include <array>

#include "engine/audio/synth_dsp.h"
#include "game/content/weapon_sounds.h"

namespace Tarnwick {

using namespace eng;

using synth::AddChirp;
using synth::AddNoiseBurst;
using synth::AddPluck;
using synth::AttackDecay;
using synth::Bell;
using synth::Biquad;
using synth::Buffer;
using synth::Decay;
using synth::Noise;
using synth::OnePoleLowpass;
using synth::Oscillator;

namespace {
// Buffers and filters must use the same rate, or cutoffs and pitches would shift.
constexpr int kRate = SoundSynth::kSampleRate;

// Loudness targets: UI sounds sit under the world, music under both.
constexpr float kPeakUi = 0.45f;
// For sounds in the world that need no level of their own; several quieter ones pass a figure
// directly to Normalize.
constexpr float kPeakWorld = 0.8f;
// Used for the bite and the gun shot.
constexpr float kPeakLoud = 0.9f;

// A low, damped knock: the body of anything wooden.
void AddKnock(Buffer& b, float start, float hz, float gain, float tau) {
    // The pitch drops from 1.4 times hz to hz, which gives the thump. Six time constants leave
    // about 0.25% of the level, so the cut is not heard; a tau of 0.05 lasts 0.3 s, and from about
    // 0.067 the 0.4 s cap takes over.
    AddChirp(b, start, std::min(0.4f, tau * 6.0f), hz * 1.4f, hz, gain, tau);
}

// Bubbles: short rising chirps scattered over [from, to).
void AddBubbles(Buffer& b, float from, float to, int count, float gain, uint64_t seed) {
    // Start, pitch and gain come from one stream in this order, so adding a draw changes the
    // bubbles after it.
    Noise n(seed);
    for (int i = 0; i < count; ++i) {
        const float at = n.Uniform(from, to);
        const float hz = n.Uniform(350.0f, 900.0f);
        // Each rises by 1.8 times, for example 500 to 900 Hz. One that starts just before the end
        // of the range rings up to 0.05 s past it.
        AddChirp(b, at, 0.05f, hz, hz * 1.8f, gain * n.Uniform(0.4f, 1.0f), 0.015f);
    }
}

// Noise through a low-pass whose cutoff falls: water thrown up, then settling.
void AddWash(Buffer& b, float start, float seconds, float fromHz, float toHz, float gain, float tau,
             uint64_t seed) {
    Noise n(seed);
    Biquad lp = Biquad::Lowpass(fromHz, 0.7f, kRate);
    const size_t begin = b.IndexAt(start), end = b.IndexAt(start + seconds);
    for (size_t i = begin; i < end; ++i) {
        const float t = b.TimeAt(i - begin);
        // The cutoff moves by equal ratios, not equal steps: 3500 to 500 Hz passes about 1323 Hz
        // halfway. Updating once per 32 samples saves most of the coefficient work. Both
        // frequencies and the length must be above zero.
        if ((i - begin) % 32 == 0) lp.SetLowpass(fromHz * std::pow(toHz / fromHz, t / seconds), 0.7f, kRate);
        // Adds to what is already there, so a wash can lie over other layers.
        b[i] += gain * lp.Process(n.White()) * AttackDecay(t, 0.01f, tau);
    }
}

// Band-passed noise swept from -> peak -> to under a swell: air moving.
void AddWhoosh(Buffer& b, float start, float seconds, float fromHz, float peakHz, float toHz, float gain,
               uint64_t seed) {
    Noise n(seed);
    Biquad band = Biquad::Bandpass(fromHz, 1.2f, kRate);
    const size_t begin = b.IndexAt(start), end = b.IndexAt(start + seconds);
    for (size_t i = begin; i < end; ++i) {
        const float t = b.TimeAt(i - begin), k = t / seconds;
        // Time is measured from the layer's own start, so the first sample sets the filter before
        // any noise passes through it.
        if ((i - begin) % 32 == 0) {
            // Two straight ramps that meet at the middle. With 400, 2200 and 700 Hz, a quarter of
            // the way gives 1300 and three quarters gives 1450.
            const float hz = k < 0.5f ? fromHz + (peakHz - fromHz) * k * 2.0f
                                      : peakHz + (toHz - peakHz) * (k - 0.5f) * 2.0f;
            band.SetBandpass(hz, 1.2f, kRate);
        }
        b[i] += gain * band.Process(n.White()) * Bell(t, seconds);
    }
}

// Struck metal: inharmonic partials that ring on.
void AddRing(Buffer& b, float start, float hz, float gain, float tau) {
    // The ratios are not whole numbers, which makes the tone sound like metal and not like a
    // string. Higher partials are quieter and die sooner: at 1650 Hz the second is 4554 Hz with
    // half the gain and half the tau.
    constexpr std::array<float, 4> kPartials{1.0f, 2.76f, 5.40f, 8.93f};
    for (size_t p = 0; p < kPartials.size(); ++p)
        AddChirp(b, start, tau * 5.0f, hz * kPartials[p], hz * kPartials[p], gain / static_cast<float>(p + 1),
                 tau / static_cast<float>(p + 1));
}

// A soft bell-like tone for chimes and jingles.
void AddChime(Buffer& b, float start, int note, float gain, float tau) {
    // Two overtones at lower gain and shorter decay brighten the attack, then leave the plain note
    // ringing. The upper one sits at 3.01 times the note, just off a true harmonic.
    const float hz = synth::NoteHz(note);
    AddChirp(b, start, tau * 5.0f, hz, hz, gain, tau);
    AddChirp(b, start, tau * 3.0f, hz * 2.0f, hz * 2.0f, gain * 0.3f, tau * 0.5f);
    AddChirp(b, start, tau * 2.0f, hz * 3.01f, hz * 3.01f, gain * 0.12f, tau * 0.3f);
}

// A bright wash, a darker one 50 ms later, a low thump and late bubbles. Different seeds keep the
// two washes from being the same noise twice.
Buffer Splash() {
    Buffer b(1.0f, kRate);
    AddWash(b, 0.0f, 1.0f, 3500.0f, 500.0f, 1.0f, 0.22f, 11);
    AddWash(b, 0.05f, 0.6f, 1200.0f, 300.0f, 0.6f, 0.12f, 12);
    AddKnock(b, 0.0f, 70.0f, 0.5f, 0.05f);
    AddBubbles(b, 0.12f, 0.7f, 9, 0.25f, 13);
    b.FadeEdges(0.002f, 0.1f);
    // Normalizing comes after the fade because the fade can lower the peak; the other sounds here
    // keep that order too.
    b.Normalize(kPeakWorld);
    return b;
}

// A bed of water with slow swells; every modulation fits the loop length.
Buffer WaterAmbience() {
    // One extra second is rendered so that MakeLoopable has material to blend across the join.
    constexpr float kLoop = 8.0f, kOverlap = 1.0f;
    Buffer b(kLoop + kOverlap, kRate);
    Noise n(21);
    OnePoleLowpass deep(450.0f, kRate);
    Biquad lap = Biquad::Bandpass(1100.0f, 0.8f, kRate);
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = b.TimeAt(i);
        // Two full swells fit in 8 s, so the level at the end meets the level at the start. The
        // factor runs from 0.2 to 1.
        const float swell = 0.6f + 0.4f * std::sin(synth::kTwoPi * t / 4.0f);
        // Cubing narrows the crests: a half-way value of 0.5 becomes 0.125, so laps come as
        // separate washes with calm between. The 2 s period also fits the loop.
        const float lapping = std::pow(0.5f + 0.5f * std::sin(synth::kTwoPi * t / 2.0f + 1.3f), 3.0f);
        b[i] = deep.Process(n.Brown()) * swell + 0.25f * lap.Process(n.White()) * lapping;
    }
    AddBubbles(b, 0.5f, kLoop, 6, 0.05f, 22);
    // Done after the last layer, so the bubbles are part of the join. There is no edge fade here,
    // as it would be heard as a dip on each pass.
    b.MakeLoopable(kOverlap);
    b.Normalize(0.5f);
    return b;
}

// Built like the surface ambience, but darker and with a single slow swell per loop.
Buffer UnderwaterLoop() {
    constexpr float kLoop = 8.0f, kOverlap = 1.0f;
    Buffer b(kLoop + kOverlap, kRate);
    Noise n(31);
    Biquad muffle = Biquad::Lowpass(220.0f, 0.9f, kRate);
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = b.TimeAt(i);
        // One cycle in 8 s, between 0.5 and 1, so it meets itself at the loop point.
        const float pressure = 0.75f + 0.25f * std::sin(synth::kTwoPi * t / 8.0f);
        b[i] = muffle.Process(n.Brown() + 0.3f * n.White()) * pressure;
    }
    // Far-off bubbles, muffled.
    Buffer bubbles(b.Seconds(), kRate);
    // Rendered into a buffer of their own so that the low-pass dulls them without touching the
    // bed. Their chirps can climb to 1620 Hz, well over the 900 Hz cutoff.
    AddBubbles(bubbles, 0.3f, kLoop, 14, 0.2f, 32);
    OnePoleLowpass dull(900.0f, kRate);
    for (size_t i = 0; i < b.Size(); ++i) b[i] += dull.Process(bubbles[i]);
    b.MakeLoopable(kOverlap);
    b.Normalize(0.5f);
    return b;
}

// The whoosh is the arm's pull; the quieter wash and bubbles come in behind it from 0.2 s.
Buffer SwimStroke() {
    Buffer b(0.6f, kRate);
    AddWhoosh(b, 0.0f, 0.5f, 300.0f, 1100.0f, 400.0f, 1.0f, 41);
    AddWash(b, 0.2f, 0.4f, 1500.0f, 400.0f, 0.4f, 0.1f, 42);
    AddBubbles(b, 0.25f, 0.5f, 4, 0.15f, 43);
    b.FadeEdges(0.01f, 0.05f);
    b.Normalize(0.6f);
    return b;
}

// The body pitch and click pitch tell one surface from another. The second burst is an octave
// lower, 4 ms later and longer, as the tail of the click. It takes seed + 1, so callers should
// leave a gap between their seeds.
Buffer Footstep(float bodyHz, float clickHz, float clickGain, uint64_t seed) {
    Buffer b(0.2f, kRate);
    AddKnock(b, 0.0f, bodyHz, 1.0f, 0.03f);
    AddNoiseBurst(b, 0.0f, 0.12f, clickHz, 1.5f, clickGain, 0.015f, seed);
    AddNoiseBurst(b, 0.004f, 0.15f, clickHz * 0.5f, 2.0f, clickGain * 0.6f, 0.03f, seed + 1);
    b.FadeEdges(0.001f, 0.03f);
    b.Normalize(0.6f);
    return b;
}

// A short wash in place of the knock; its tau of 0.06 against the splash's 0.22 keeps it to a
// step.
Buffer FootstepWater() {
    Buffer b(0.3f, kRate);
    AddWash(b, 0.0f, 0.3f, 2200.0f, 600.0f, 1.0f, 0.06f, 51);
    AddBubbles(b, 0.03f, 0.15f, 2, 0.2f, 52);
    b.FadeEdges(0.002f, 0.05f);
    b.Normalize(0.55f);
    return b;
}

// A push off the deck, then air from 20 ms on.
Buffer Jump() {
    Buffer b(0.3f, kRate);
    AddKnock(b, 0.0f, 120.0f, 0.8f, 0.03f);
    AddWhoosh(b, 0.02f, 0.26f, 500.0f, 1400.0f, 800.0f, 0.7f, 61);
    b.FadeEdges(0.001f, 0.03f);
    b.Normalize(0.6f);
    return b;
}

// The deep knock carries the weight, and the higher one 5 ms later adds the boards' answer.
Buffer Land() {
    Buffer b(0.35f, kRate);
    AddKnock(b, 0.0f, 85.0f, 1.0f, 0.06f);
    AddKnock(b, 0.005f, 240.0f, 0.4f, 0.03f);
    AddNoiseBurst(b, 0.0f, 0.2f, 700.0f, 0.8f, 0.7f, 0.04f, 71);
    b.FadeEdges(0.001f, 0.05f);
    b.Normalize(0.7f);
    return b;
}

// Two overlapping sweeps, the second higher and fainter. Both end inside the buffer under their
// own swell, so there is no edge fade.
Buffer HookThrow() {
    Buffer b(0.5f, kRate);
    AddWhoosh(b, 0.0f, 0.48f, 400.0f, 2200.0f, 700.0f, 1.0f, 81);
    AddWhoosh(b, 0.06f, 0.36f, 900.0f, 3200.0f, 1200.0f, 0.4f, 82);
    b.Normalize(0.7f);
    return b;
}

// A falling chirp makes the plop, with the spray and a few bubbles over it.
Buffer HookEnd() {
    Buffer b(0.4f, kRate);
    AddChirp(b, 0.0f, 0.3f, 320.0f, 120.0f, 0.8f, 0.07f);
    AddWash(b, 0.0f, 0.35f, 2500.0f, 500.0f, 0.6f, 0.07f, 91);
    AddBubbles(b, 0.05f, 0.25f, 3, 0.25f, 92);
    b.FadeEdges(0.002f, 0.05f);
    b.Normalize(0.7f);
    return b;
}

// Noise centred at 1.6 times the pitch gives the snap, and a tone at half the gain gives it a
// note. At 2400 Hz the noise sits at 3840 Hz.
void AddClick(Buffer& b, float at, float hz, float gain, uint64_t seed) {
    AddNoiseBurst(b, at, 0.03f, hz * 1.6f, 2.0f, gain, 0.004f, seed);
    AddChirp(b, at, 0.03f, hz, hz, gain * 0.5f, 0.006f);
}

// The same click as the loop's, at a fixed pitch for a single notch.
Buffer ReelClick() {
    Buffer b(0.06f, kRate);
    AddClick(b, 0.0f, 2400.0f, 1.0f, 101);
    b.Normalize(0.5f);
    return b;
}

// Ratchet clicks at a steady rate that divides the loop exactly.
Buffer ReelLoop() {
    constexpr float kLoop = 1.0f;
    // Clicks fall about 71 ms apart. The last starts at 13/14 s, about 0.929, and is over by
    // 0.959, so nothing is cut at the join and no overlap is needed.
    constexpr int kClicks = 14;
    Buffer b(kLoop, kRate);
    // Varies pitch and gain from click to click so that the loop does not sound mechanical; the
    // burst seeds also step with the index.
    Noise n(111);
    for (int i = 0; i < kClicks; ++i)
        AddClick(b, static_cast<float>(i) * kLoop / kClicks, n.Uniform(2100.0f, 2600.0f),
                 n.Uniform(0.7f, 1.0f), 112 + static_cast<uint64_t>(i));
    b.Normalize(0.45f);
    return b;
}

// A rising sweep with a fainter copy an octave above, 960 to 2500 Hz over 480 to 1250.
Buffer Pickup() {
    Buffer b(0.2f, kRate);
    AddChirp(b, 0.0f, 0.16f, 480.0f, 1250.0f, 1.0f, 0.05f);
    AddChirp(b, 0.0f, 0.12f, 960.0f, 2500.0f, 0.25f, 0.03f);
    b.FadeEdges(0.001f, 0.02f);
    b.Normalize(0.6f);
    return b;
}

// A tone that hardly moves in pitch, with a very short noise tick for the edge.
Buffer UiClick() {
    Buffer b(0.08f, kRate);
    AddChirp(b, 0.0f, 0.07f, 1900.0f, 1700.0f, 1.0f, 0.012f);
    AddNoiseBurst(b, 0.0f, 0.02f, 4000.0f, 1.0f, 0.3f, 0.003f, 121);
    b.FadeEdges(0.0005f, 0.01f);
    b.Normalize(kPeakUi);
    return b;
}

// Two notes going up seven semitones; UiBack steps down by the same interval, so the pair sound
// like opposites.
Buffer UiOpen() {
    Buffer b(0.6f, kRate);
    AddChime(b, 0.0f, 76, 0.8f, 0.12f);   // E5
    AddChime(b, 0.08f, 83, 0.7f, 0.16f);  // B5
    b.FadeEdges(0.001f, 0.05f);
    b.Normalize(kPeakUi);
    return b;
}

// The answer to UiOpen: the higher note comes first and the lower one ends it.
Buffer UiBack() {
    Buffer b(0.5f, kRate);
    AddChime(b, 0.0f, 79, 0.7f, 0.1f);    // G5
    AddChime(b, 0.07f, 72, 0.8f, 0.14f);  // C5
    b.FadeEdges(0.001f, 0.05f);
    b.Normalize(kPeakUi);
    return b;
}

// Pages turning: fluttering bursts of bright noise.
Buffer UiPaper() {
    Buffer b(0.45f, kRate);
    Noise n(131);
    Biquad band = Biquad::Bandpass(3200.0f, 0.9f, kRate);
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = b.TimeAt(i);
        // The phase grows with t squared, so the flutter speeds up from 38 to about 72 beats a
        // second by 0.45 s. The factor runs from 0 to 1, which splits the noise into separate
        // bursts.
        const float flutter = 0.5f + 0.5f * std::sin(synth::kTwoPi * 38.0f * t * (1.0f + t));
        b[i] = band.Process(n.White()) * flutter * Bell(t, b.Seconds());
    }
    // Mixed in after the loop, because the loop assigns samples and would wipe out an earlier
    // layer.
    AddChime(b, 0.05f, 84, 0.15f, 0.1f);
    b.Normalize(kPeakUi);
    return b;
}

// A bag opened: a soft thump and cloth.
Buffer UiBag() {
    Buffer b(0.45f, kRate);
    // The low knock is the thump, and the sweep that starts with it is the cloth.
    AddKnock(b, 0.0f, 140.0f, 0.6f, 0.04f);
    AddWhoosh(b, 0.0f, 0.4f, 700.0f, 1800.0f, 900.0f, 0.8f, 141);
    b.FadeEdges(0.001f, 0.04f);
    b.Normalize(kPeakUi);
    return b;
}

// A noise snap, a wooden knock and a faint metallic ring, starting together so that they are heard
// as one blow.
Buffer HammerHit() {
    Buffer b(0.5f, kRate);
    AddNoiseBurst(b, 0.0f, 0.05f, 2500.0f, 0.7f, 1.0f, 0.006f, 151);
    AddKnock(b, 0.0f, 330.0f, 0.9f, 0.05f);
    AddRing(b, 0.0f, 1650.0f, 0.2f, 0.09f);
    b.FadeEdges(0.0005f, 0.05f);
    b.Normalize(kPeakWorld);
    return b;
}

// Lower and drier than the hammer: no ring, and a small knock 2 ms late for the split in the wood.
Buffer Chop() {
    Buffer b(0.35f, kRate);
    AddNoiseBurst(b, 0.0f, 0.1f, 1500.0f, 1.0f, 1.0f, 0.02f, 161);
    AddKnock(b, 0.0f, 180.0f, 0.9f, 0.05f);
    AddKnock(b, 0.002f, 520.0f, 0.4f, 0.02f);
    b.FadeEdges(0.0005f, 0.04f);
    b.Normalize(kPeakWorld);
    return b;
}

// A single sweep that ends 20 ms before the buffer does.
Buffer ToolSwing() {
    Buffer b(0.32f, kRate);
    AddWhoosh(b, 0.0f, 0.3f, 450.0f, 1700.0f, 600.0f, 1.0f, 171);
    b.Normalize(0.55f);
    return b;
}

// The piece lands and then settles: a second, quieter pair of knocks follows after 0.12 s. In both
// pairs the upper knock is four times the lower one's pitch.
Buffer PlacePiece() {
    Buffer b(0.5f, kRate);
    AddKnock(b, 0.0f, 150.0f, 1.0f, 0.05f);
    AddKnock(b, 0.0f, 600.0f, 0.35f, 0.02f);
    AddNoiseBurst(b, 0.0f, 0.08f, 1200.0f, 1.0f, 0.5f, 0.015f, 181);
    AddKnock(b, 0.12f, 170.0f, 0.7f, 0.04f);
    AddKnock(b, 0.12f, 680.0f, 0.25f, 0.02f);
    b.FadeEdges(0.0005f, 0.05f);
    b.Normalize(kPeakWorld);
    return b;
}

// Cracks, a thud, then splinters rattling down.
Buffer WoodBreak() {
    Buffer b(1.0f, kRate);
    // One stream feeds both the cracks and the splinters, so changing the number of cracks also
    // changes the splinters.
    Noise n(191);
    for (int i = 0; i < 5; ++i)
        AddNoiseBurst(b, n.Uniform(0.0f, 0.25f), 0.08f, n.Uniform(900.0f, 2200.0f), 1.5f,
                      n.Uniform(0.6f, 1.0f), 0.012f, 192 + static_cast<uint64_t>(i));
    AddKnock(b, 0.02f, 110.0f, 1.0f, 0.08f);
    for (int i = 0; i < 14; ++i) {
        // The power crowds the splinters toward the start: a draw of 0.5 lands near 0.45 s, not at
        // 0.55.
        const float at = 0.2f + 0.7f * std::pow(n.Uniform(0.0f, 1.0f), 1.5f);
        // Later splinters are quieter, from a gain of 0.225 at 0.2 s to 0.05 at 0.9 s. The latest
        // start is 0.9, so the factor stays above zero.
        AddKnock(b, at, n.Uniform(400.0f, 900.0f), 0.25f * (1.1f - at), 0.015f);
    }
    b.FadeEdges(0.0005f, 0.08f);
    b.Normalize(kPeakWorld);
    return b;
}

// A creak is a slowing train of tiny pulses through the wood's resonances.
Buffer DoorOpen() {
    Buffer b(0.9f, kRate);
    // Must live outside the loop, since it carries its phase from one sample to the next.
    Oscillator pulse;
    Noise n(201);
    Biquad body = Biquad::Bandpass(750.0f, 4.0f, kRate);
    Biquad grain = Biquad::Bandpass(1500.0f, 5.0f, kRate);
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = b.TimeAt(i);
        // The pulse rate swings between 30 and 80 a second, with a little noise so that the creak
        // is uneven.
        const float rate = 55.0f + 25.0f * std::sin(synth::kTwoPi * 1.3f * t) + 5.0f * n.White();
        const float p = pulse.Saw(rate, kRate);
        // Turns the top of each sawtooth ramp into a short pulse, which the two band-passes then
        // ring on.
        const float click = p > 0.92f ? 1.0f : 0.0f;
        const float x = click + 0.05f * n.White();
        b[i] = (body.Process(x) + 0.6f * grain.Process(x)) * synth::Trapezoid(t, 0.08f, 0.45f, 0.2f);
    }
    // The creak's envelope adds up to 0.73 s, so this knock comes just after it, as the door
    // stops.
    AddKnock(b, 0.78f, 120.0f, 0.3f, 0.03f);
    b.FadeEdges(0.005f, 0.03f);
    b.Normalize(0.7f);
    return b;
}

// A heavy thump under a run of crunches, with water stirred up behind them.
Buffer Bite() {
    Buffer b(0.5f, kRate);
    AddKnock(b, 0.0f, 70.0f, 1.0f, 0.1f);
    // Six bursts start 35 ms apart and last 50 ms, so they overlap into one tearing sound instead
    // of a rattle.
    Noise n(211);
    for (int i = 0; i < 6; ++i)
        AddNoiseBurst(b, 0.01f + 0.035f * static_cast<float>(i), 0.05f, n.Uniform(1200.0f, 2600.0f), 1.2f,
                      n.Uniform(0.5f, 0.9f), 0.01f, 212 + static_cast<uint64_t>(i));
    AddWash(b, 0.05f, 0.4f, 1800.0f, 400.0f, 0.4f, 0.1f, 219);
    b.FadeEdges(0.0005f, 0.06f);
    b.Normalize(kPeakLoud);
    return b;
}

// A dull body blow: low knock and muffled noise first, then the water 40 ms later.
Buffer SharkHit() {
    Buffer b(0.45f, kRate);
    AddKnock(b, 0.0f, 90.0f, 1.0f, 0.07f);
    AddNoiseBurst(b, 0.0f, 0.15f, 600.0f, 0.7f, 0.8f, 0.04f, 221);
    AddWash(b, 0.04f, 0.4f, 2500.0f, 500.0f, 0.5f, 0.09f, 222);
    b.FadeEdges(0.0005f, 0.05f);
    b.Normalize(kPeakWorld);
    return b;
}

Buffer SharkGrowl() {
    Buffer b(1.3f, kRate);
    // Two oscillators, because the growl and its wobble each need their own running phase.
    Oscillator saw, wobble;
    Noise n(231);
    Biquad lp = Biquad::Lowpass(320.0f, 1.2f, kRate);
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = b.TimeAt(i);
        // The pitch sinks as the growl goes on: the centre falls from 52 Hz to about 41.6 at 1.3
        // s, with a wobble of 6 Hz either way.
        const float hz = 52.0f + 6.0f * wobble.Sine(5.5f, kRate) - 8.0f * t;
        // Roughens the level sample by sample before the filter, so the low-pass rounds off the
        // grit as well.
        const float rough = 1.0f + 0.35f * n.White();
        b[i] = lp.Process(saw.Saw(hz, kRate) * rough) * synth::Trapezoid(t, 0.2f, 0.6f, 0.45f);
    }
    b.FadeEdges(0.01f, 0.05f);
    b.Normalize(kPeakWorld);
    return b;
}

// Three crunches 0.17 s apart. The seed steps with each, so the bites differ.
Buffer Eat() {
    Buffer b(0.6f, kRate);
    for (int i = 0; i < 3; ++i) {
        const float at = 0.17f * static_cast<float>(i);
        AddNoiseBurst(b, at, 0.1f, 2200.0f, 0.9f, 0.9f, 0.025f, 241 + static_cast<uint64_t>(i));
        AddKnock(b, at, 200.0f, 0.3f, 0.02f);
    }
    b.FadeEdges(0.001f, 0.05f);
    b.Normalize(0.6f);
    return b;
}

// Three rising gulps, 0.2 s apart, over a faint wash at a tenth of their gain.
Buffer Drink() {
    Buffer b(0.7f, kRate);
    for (int i = 0; i < 3; ++i) AddChirp(b, 0.2f * static_cast<float>(i), 0.15f, 190.0f, 460.0f, 1.0f, 0.05f);
    AddWash(b, 0.0f, 0.7f, 900.0f, 500.0f, 0.1f, 0.3f, 251);
    b.FadeEdges(0.002f, 0.05f);
    b.Normalize(0.6f);
    return b;
}

Buffer LevelUp() {
    Buffer b(1.5f, kRate);
    // Climbs one octave in steps of 0.11 s, with the last note at 0.33 s.
    constexpr std::array<int, 4> kNotes{72, 76, 79, 84};  // C E G C
    for (size_t i = 0; i < kNotes.size(); ++i)
        AddChime(b, 0.11f * static_cast<float>(i), kNotes[i], 0.7f, 0.25f);
    // The three lower notes return together at 0.45 s, softer and longer, as a closing chord.
    for (int note : {72, 76, 79}) AddChime(b, 0.45f, note, 0.35f, 0.4f);
    b.FadeEdges(0.001f, 0.1f);
    b.Normalize(0.7f);
    return b;
}

// A small knock for the finished piece, then two rising chimes.
Buffer CraftDone() {
    Buffer b(0.8f, kRate);
    AddKnock(b, 0.0f, 220.0f, 0.4f, 0.03f);
    AddChime(b, 0.04f, 79, 0.7f, 0.18f);  // G5
    AddChime(b, 0.16f, 84, 0.8f, 0.25f);  // C6
    b.FadeEdges(0.001f, 0.08f);
    b.Normalize(0.65f);
    return b;
}

// The plucked string carries the sound; the short, faint whoosh is the arrow leaving.
Buffer BowTwang() {
    Buffer b(0.6f, kRate);
    AddPluck(b, 0.0f, 98.0f, 0.6f, 1.0f, 0.996f, 261);
    AddWhoosh(b, 0.0f, 0.15f, 1200.0f, 2500.0f, 1500.0f, 0.2f, 262);
    b.FadeEdges(0.0005f, 0.06f);
    b.Normalize(kPeakWorld);
    return b;
}

Buffer GunShot() {
    Buffer b(1.0f, kRate);
    Noise n(271);
    Biquad crack = Biquad::Lowpass(5000.0f, 0.7f, kRate);
    Biquad tail = Biquad::Lowpass(700.0f, 0.7f, kRate);
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = b.TimeAt(i);
        // One noise sample feeds both filters, so the crack and the rumble belong to the same
        // blast. Drawing twice would make them two unrelated noises.
        const float w = n.White();
        // The bright part dies with a tau of 0.03 s and the dark part with 0.3 s, so the shot
        // starts sharp and rolls away.
        b[i] = crack.Process(w) * AttackDecay(t, 0.001f, 0.03f) +
               0.6f * tail.Process(w) * AttackDecay(t, 0.01f, 0.3f);
    }
    // Added after the loop, which assigns samples. Six time constants would be 0.84 s, so the
    // knock is held to its 0.4 s cap.
    AddKnock(b, 0.0f, 55.0f, 1.2f, 0.14f);
    b.FadeEdges(0.0003f, 0.1f);
    b.Normalize(kPeakLoud);
    return b;
}

// Chooses the recipe for a sound. The two hard-surface footsteps share one recipe and differ by
// its arguments.
Buffer Render(SynthSound sound) {
    switch (sound) {
        case SynthSound::Splash:
            return Splash();
        case SynthSound::WaterAmbience:
            return WaterAmbience();
        case SynthSound::UnderwaterLoop:
            return UnderwaterLoop();
        case SynthSound::SwimStroke:
            return SwimStroke();
        case SynthSound::FootstepWood:
            return Footstep(110.0f, 900.0f, 0.6f, 301);
        case SynthSound::FootstepPlastic:
            return Footstep(260.0f, 2600.0f, 0.8f, 311);
        case SynthSound::FootstepWater:
            return FootstepWater();
        case SynthSound::Jump:
            return Jump();
        case SynthSound::Land:
            return Land();
        case SynthSound::HookThrow:
            return HookThrow();
        case SynthSound::HookEnd:
            return HookEnd();
        case SynthSound::ReelClick:
            return ReelClick();
        case SynthSound::ReelLoop:
            return ReelLoop();
        case SynthSound::Pickup:
            return Pickup();
        case SynthSound::UiClick:
            return UiClick();
        case SynthSound::UiOpen:
            return UiOpen();
        case SynthSound::UiBack:
            return UiBack();
        case SynthSound::UiPaper:
            return UiPaper();
        case SynthSound::UiBag:
            return UiBag();
        case SynthSound::HammerHit:
            return HammerHit();
        case SynthSound::Chop:
            return Chop();
        case SynthSound::ToolSwing:
            return ToolSwing();
        case SynthSound::PlacePiece:
            return PlacePiece();
        case SynthSound::WoodBreak:
            return WoodBreak();
        case SynthSound::DoorOpen:
            return DoorOpen();
        case SynthSound::Bite:
            return Bite();
        case SynthSound::SharkHit:
            return SharkHit();
        case SynthSound::SharkGrowl:
            return SharkGrowl();
        case SynthSound::Eat:
            return Eat();
        case SynthSound::Drink:
            return Drink();
        case SynthSound::LevelUp:
            return LevelUp();
        case SynthSound::CraftDone:
            return CraftDone();
        case SynthSound::BowTwang:
            return BowTwang();
        case SynthSound::GunShot:
            return GunShot();
        case SynthSound::Count:
            break;
        // Sounds without a case above are handed to the weapon set. A new sound of another kind
        // therefore needs its own case, and the compiler won't point out that one is absent.
        default:
            return RenderWeaponSound(sound);
    }
    // Reached for Count, which is no sound, and gives a buffer of zero length.
    return Buffer(0.0f, kRate);
}

// Indexed by the enum's value, so the order must follow SynthSound exactly. The size comes from
// Count: one name too many fails to compile, but one too few leaves a null pointer at the end.
constexpr std::array<const char*, static_cast<size_t>(SynthSound::Count)> kNames{"splash",
                                                                                 "water_ambience",
                                                                                 "underwater_loop",
                                                                                 "swim_stroke",
                                                                                 "footstep_wood",
                                                                                 "footstep_plastic",
                                                                                 "footstep_water",
                                                                                 "jump",
                                                                                 "land",
                                                                                 "hook_throw",
                                                                                 "hook_end",
                                                                                 "reel_click",
                                                                                 "reel_loop",
                                                                                 "pickup",
                                                                                 "ui_click",
                                                                                 "ui_open",
                                                                                 "ui_back",
                                                                                 "ui_paper",
                                                                                 "ui_bag",
                                                                                 "hammer_hit",
                                                                                 "chop",
                                                                                 "tool_swing",
                                                                                 "place_piece",
                                                                                 "wood_break",
                                                                                 "door_open",
                                                                                 "bite",
                                                                                 "shark_hit",
                                                                                 "shark_growl",
                                                                                 "eat",
                                                                                 "drink",
                                                                                 "level_up",
                                                                                 "craft_done",
                                                                                 "bow_twang",
                                                                                 "gun_shot",
                                                                                 "dry_fire",
                                                                                 "magazine_out",
                                                                                 "magazine_in",
                                                                                 "aim_raise",
                                                                                 "casing_drop",
                                                                                 "bow_draw",
                                                                                 "arrow_whoosh",
                                                                                 "arrow_thunk",
                                                                                 "hit_wood",
                                                                                 "hit_water",
                                                                                 "hit_metal",
                                                                                 "hit_flesh",
                                                                                 "hit_dull"};
}  // namespace

// Renders afresh on every call and keeps no copy, so callers that replay a sound should hold on to
// the clip.
AudioClipPtr SoundSynth::Make(SynthSound sound) {
    // Count and anything above it give a null clip, before any rendering or lookup of a name.
    if (sound >= SynthSound::Count) return nullptr;
    return Render(sound).ToClip(Name(sound));
}

const char* SoundSynth::Name(SynthSound sound) {
    const auto i = static_cast<size_t>(sound);
    // A value outside the table gives an empty name and not a read past its end.
    return i < kNames.size() ? kNames[i] : "";
}

// Must agree with how the sounds are built: the two ambiences are blended at the join and the
// reel's clicks divide its length evenly. Another sound put on repeat would need the same care
// before being listed here.
bool SoundSynth::Loops(SynthSound sound) {
    return sound == SynthSound::WaterAmbience || sound == SynthSound::UnderwaterLoop ||
           sound == SynthSound::ReelLoop;
}

}  // namespace Tarnwick
