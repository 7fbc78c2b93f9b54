/*
 * Renders the short weapon, reload and impact sounds as sample buffers. RenderWeaponSound picks a
 * recipe; the recipe layers noise bursts, pitch sweeps and filtered noise at offsets in seconds,
 * and Done then fades the edges and scales the result to a peak. Because of that last step, gains
 * inside a recipe only balance its layers, while the peak given to Done sets how loud the sound
 * is. Noise seeds are fixed numbers, different for each layer, so a sound renders the same on each
 * run.
 */
#include "game/content/weapon_sounds.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick {

using namespace eng::synth;

namespace {
constexpr int kRate = SoundSynth::kSampleRate;

// A damped body tone falling a little in pitch: what wood sounds like struck.
void Knock(Buffer& b, float at, float hz, float gain, float tau) {
    // The length is six time constants, by which an exponential decay is down to about 0.25%, but
    // at most 0.4 s. A tau of 0.05 gives 0.3 s; the cap applies from about 0.067 up.
    AddChirp(b, at, std::min(0.4f, tau * 6.0f), hz * 1.3f, hz, gain, tau);
}

void Click(Buffer& b, float at, float hz, float gain, uint64_t seed) {
    AddNoiseBurst(b, at, 0.012f, hz, 2.0f, gain, 0.003f, seed);
    Knock(b, at, hz * 0.25f, gain * 0.4f, 0.01f);
}

// A hit: a crack of band-passed noise and the knock of the body struck, both
// at the start.
struct Crack {
    // Recipes fill this by position in braces, so swapping two of the floats would change the
    // sounds without a compile error. Here seconds is the length of the noise, not of the whole
    // buffer.
    float seconds, hz, q, gain, tau;
    uint64_t seed;
};
struct Body {
    // The pitch the knock settles on; Knock starts it 1.3 times higher.
    float hz, gain, tau;
};

Buffer Struck(float seconds, const Crack& crack, const Body& body) {
    Buffer b(seconds, kRate);
    AddNoiseBurst(b, 0.0f, crack.seconds, crack.hz, crack.q, crack.gain, crack.tau, crack.seed);
    Knock(b, 0.0f, body.hz, body.gain, body.tau);
    return b;
}

Buffer Done(Buffer b, float peak) {
    // Fading comes before normalizing, so the peak is measured on the samples that remain. The
    // very short fade-in keeps the attack sharp, and the longer one at the end avoids a pop.
    b.FadeEdges(0.0005f, 0.04f);
    b.Normalize(peak);
    return b;
}

Buffer DryFire() {
    Buffer b(0.2f, kRate);
    Click(b, 0.0f, 3800.0f, 1.0f, 501);
    Click(b, 0.018f, 2200.0f, 0.5f, 502);
    return Done(std::move(b), 0.5f);
}

Buffer MagazineOut() {
    Buffer b(0.45f, kRate);
    Click(b, 0.0f, 2600.0f, 0.9f, 511);
    AddNoiseBurst(b, 0.03f, 0.18f, 1800.0f, 0.8f, 0.35f, 0.08f, 512);  // sliding out
    Knock(b, 0.3f, 260.0f, 0.5f, 0.03f);                                // into the palm
    return Done(std::move(b), 0.6f);
}

Buffer MagazineIn() {
    Buffer b(0.7f, kRate);
    // The slide lasts 0.12 s, exactly up to the click that seats the magazine. Changing either
    // time means changing the other.
    AddNoiseBurst(b, 0.0f, 0.12f, 1600.0f, 0.8f, 0.3f, 0.05f, 521);
    Click(b, 0.12f, 3000.0f, 1.0f, 522);  // home
    AddNoiseBurst(b, 0.38f, 0.08f, 2400.0f, 1.0f, 0.5f, 0.03f, 523);  // slide back
    Click(b, 0.48f, 3400.0f, 1.0f, 524);                              // and forward
    return Done(std::move(b), 0.65f);
}

Buffer AimRaise() {
    Buffer b(0.3f, kRate);
    AddNoiseBurst(b, 0.0f, 0.2f, 900.0f, 0.6f, 0.5f, 0.07f, 531);
    Click(b, 0.16f, 2000.0f, 0.35f, 532);
    return Done(std::move(b), 0.35f);
}

Buffer CasingDrop() {
    Buffer b(0.6f, kRate);
    for (int i = 0; i < 3; ++i) {
        // The bounces fall at 0, 0.117 and 0.288 s, so the gaps widen, while the gain drops to 1/2
        // and then 1/3.
        const float at = 0.09f * static_cast<float>(i) * (1.0f + 0.3f * static_cast<float>(i));
        const float gain = 1.0f / (1.0f + static_cast<float>(i));
        AddChirp(b, at, 0.12f, 5200.0f, 5000.0f, gain, 0.03f);
        AddChirp(b, at, 0.1f, 7900.0f, 7700.0f, gain * 0.5f, 0.02f);
    }
    return Done(std::move(b), 0.35f);
}

Buffer BowDraw() {
    Buffer b(0.6f, kRate);
    AddNoiseBurst(b, 0.0f, 0.5f, 700.0f, 1.5f, 0.4f, 0.3f, 541);
    // The creaks climb from 140 to 200 Hz as the draw goes on. The last starts at 0.43 s and lasts
    // 0.12 s, inside the buffer.
    for (int i = 0; i < 4; ++i) Knock(b, 0.1f + 0.11f * static_cast<float>(i), 140.0f + 20.0f * static_cast<float>(i), 0.25f, 0.02f);
    return Done(std::move(b), 0.4f);
}

Buffer ArrowWhoosh() {
    Buffer b(0.35f, kRate);
    Noise n(551);
    Biquad band = Biquad::Bandpass(900.0f, 1.4f, kRate);
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = b.TimeAt(i);
        // The filter is retuned every 32 samples, about 1.5 ms, rather than on each one. The
        // centre falls from 2200 to 1150 Hz over 0.35 s; beyond about 0.73 s it would turn
        // negative, so a longer sound needs a gentler slope.
        if (i % 32 == 0) band.SetBandpass(2200.0f - 3000.0f * t, 1.4f, kRate);
        b[i] = band.Process(n.White()) * Bell(t, 0.35f);
    }
    return Done(std::move(b), 0.45f);
}

Buffer ArrowThunk() {
    Buffer b = Struck(0.6f, {0.04f, 1200.0f, 1.0f, 0.8f, 0.01f, 561}, {150.0f, 1.0f, 0.05f});
    AddPluck(b, 0.01f, 180.0f, 0.5f, 0.35f, 0.993f, 562);  // the shaft quivering
    return Done(std::move(b), 0.75f);
}

Buffer HitWood() {
    return Done(Struck(0.35f, {0.06f, 2800.0f, 0.8f, 1.0f, 0.012f, 571}, {240.0f, 0.8f, 0.04f}), 0.7f);
}

Buffer HitWater() {
    Buffer b(0.6f, kRate);
    Noise n(581);
    Biquad lp = Biquad::Lowpass(4000.0f, 0.7f, kRate);
    for (size_t i = 0; i < b.Size(); ++i) {
        const float t = b.TimeAt(i);
        // The cutoff starts at 4300 Hz and sinks toward 300, about 2775 at 0.12 s, so the splash
        // grows duller as it fades.
        if (i % 32 == 0) lp.SetLowpass(4000.0f * std::exp(-t * 4.0f) + 300.0f, 0.7f, kRate);
        b[i] = lp.Process(n.White()) * AttackDecay(t, 0.004f, 0.12f);
    }
    AddChirp(b, 0.02f, 0.08f, 500.0f, 1100.0f, 0.4f, 0.03f);  // the plop
    return Done(std::move(b), 0.6f);
}

Buffer HitMetal() {
    Buffer b(0.7f, kRate);
    AddNoiseBurst(b, 0.0f, 0.02f, 5000.0f, 1.0f, 0.8f, 0.004f, 591);
    AddChirp(b, 0.0f, 0.5f, 3400.0f, 2300.0f, 0.6f, 0.12f);  // the whine of a ricochet
    AddChirp(b, 0.0f, 0.3f, 1900.0f, 1850.0f, 0.4f, 0.08f);
    return Done(std::move(b), 0.6f);
}

Buffer HitFlesh() {
    return Done(Struck(0.35f, {0.08f, 500.0f, 0.7f, 1.0f, 0.03f, 601}, {90.0f, 0.8f, 0.05f}), 0.7f);
}

Buffer HitDull() {
    return Done(Struck(0.3f, {0.05f, 1500.0f, 0.7f, 0.8f, 0.015f, 611}, {320.0f, 0.5f, 0.025f}), 0.55f);
}

}  // namespace

Buffer RenderWeaponSound(SynthSound sound) {
    switch (sound) {
        case SynthSound::DryFire: return DryFire();
        case SynthSound::MagazineOut: return MagazineOut();
        case SynthSound::MagazineIn: return MagazineIn();
        case SynthSound::AimRaise: return AimRaise();
        case SynthSound::CasingDrop: return CasingDrop();
        case SynthSound::BowDraw: return BowDraw();
        case SynthSound::ArrowWhoosh: return ArrowWhoosh();
        case SynthSound::ArrowThunk: return ArrowThunk();
        case SynthSound::HitWood: return HitWood();
        case SynthSound::HitWater: return HitWater();
        case SynthSound::HitMetal: return HitMetal();
        case SynthSound::HitFlesh: return HitFlesh();
        case SynthSound::HitDull: return HitDull();
        // A sound without a case here gives a zero-length buffer, so a new recipe is heard only
        // once it is added to this switch.
        default: return Buffer(0.0f, kRate);
    }
}

}  // namespace Tarnwick
