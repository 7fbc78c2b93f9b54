#pragma once
// Building blocks for sounds made by code: a float sample buffer,
// oscillators, seeded noise, filters and envelopes. Everything is
// deterministic: the same calls give the same samples on every machine.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/random_generator.h"

namespace eng::synth {

inline constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

class Buffer {
public:
    Buffer(float seconds, int sampleRate);
    int Rate() const { return m_Rate; }
    size_t Size() const { return m_Samples.size(); }
    float Seconds() const { return static_cast<float>(m_Samples.size()) / m_Rate; }
    float TimeAt(size_t i) const { return static_cast<float>(i) / m_Rate; }
    size_t IndexAt(float seconds) const;  // clamped into the buffer
    float& operator[](size_t i) { return m_Samples[i]; }
    float operator[](size_t i) const { return m_Samples[i]; }
    std::vector<float>& Samples() { return m_Samples; }

    // Scales so the loudest sample is `peak`; silence stays silence.
    void Normalize(float peak);
    // Short linear ramps at both ends, so the clip starts and stops without a click.
    void FadeEdges(float inSeconds, float outSeconds);
    // Blends the last `overlap` seconds into the start and drops them, so the
    // buffer loops without a seam.
    void MakeLoopable(float overlapSeconds);
    AudioClipPtr ToClip(std::string name) const;  // 16-bit mono
    std::vector<int16_t> ToPcm16() const;
    // Samples a buffer of that length holds.
    static size_t SizeFor(float seconds, int sampleRate);

private:
    std::vector<float> m_Samples;
    int m_Rate;
};

// A phase accumulator; the frequency may change every sample.
class Oscillator {
public:
    float Sine(float hz, int rate) { return std::sin(kTwoPi * Advance(hz, rate)); }
    float Triangle(float hz, int rate) {
        const float p = Advance(hz, rate);
        return 4.0f * std::abs(p - 0.5f) - 1.0f;
    }
    float Saw(float hz, int rate) { return 2.0f * Advance(hz, rate) - 1.0f; }
    void Reset(float phase = 0.0f) { m_Phase = phase; }

private:
    float Advance(float hz, int rate) {
        const float p = m_Phase;
        m_Phase += hz / static_cast<float>(rate);
        m_Phase -= std::floor(m_Phase);
        return p;
    }
    float m_Phase = 0.0f;
};

// A sine of fixed frequency by recurrence: no sin() per sample, which adds
// up over a minute of music.
class SteadySine {
public:
    SteadySine(float hz, int rate, float phase = 0.0f) {
        const double w = static_cast<double>(kTwoPi) * hz / rate;
        m_K = 2.0 * std::cos(w);
        m_Y1 = std::sin(phase - w);
        m_Y2 = std::sin(phase - 2.0 * w);
    }
    float Next() {
        const double y = m_K * m_Y1 - m_Y2;
        m_Y2 = m_Y1;
        m_Y1 = y;
        return static_cast<float>(y);
    }

private:
    double m_K, m_Y1, m_Y2;
};

class Noise {
public:
    explicit Noise(uint64_t seed) : m_Rng(seed) {}
    float White() { return m_Rng.Range(-1.0f, 1.0f); }
    // Integrated white noise: deep and rumbling, like distant surf.
    float Brown() {
        m_Brown = (m_Brown + 0.02f * White()) * 0.995f;
        return m_Brown * 3.5f;
    }
    float Uniform(float min, float max) { return m_Rng.Range(min, max); }
    int Pick(int min, int maxExclusive) { return m_Rng.Range(min, maxExclusive); }

private:
    RandomGenerator m_Rng;
    float m_Brown = 0.0f;
};

class OnePoleLowpass {
public:
    OnePoleLowpass(float cutoffHz, int rate) { SetCutoff(cutoffHz, rate); }
    void SetCutoff(float cutoffHz, int rate) {
        m_A = 1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(rate));
    }
    float Process(float x) { return m_Z += m_A * (x - m_Z); }

private:
    float m_A = 1.0f;
    float m_Z = 0.0f;
};

// Second-order filter (the usual audio cookbook forms).
class Biquad {
public:
    static Biquad Lowpass(float hz, float q, int rate);
    static Biquad Highpass(float hz, float q, int rate);
    static Biquad Bandpass(float hz, float q, int rate);  // peak gain 1
    // Retunes a band-pass in place, keeping its state (for sweeps).
    void SetBandpass(float hz, float q, int rate);
    void SetLowpass(float hz, float q, int rate);
    float Process(float x);

private:
    float m_B0 = 1, m_B1 = 0, m_B2 = 0, m_A1 = 0, m_A2 = 0;
    float m_X1 = 0, m_X2 = 0, m_Y1 = 0, m_Y2 = 0;
};

// Envelopes over time t in seconds.
inline float Decay(float t, float tau) {
    return t < 0.0f ? 0.0f : std::exp(-t / tau);
}
inline float AttackDecay(float t, float attack, float tau) {
    if (t < 0.0f) return 0.0f;
    return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}
// 0 at both ends, 1 in the middle: a swell over `length` seconds.
inline float Bell(float t, float length) {
    if (t <= 0.0f || t >= length) return 0.0f;
    const float s = std::sin(std::numbers::pi_v<float> * t / length);
    return s * s;
}
// Linear in, flat, linear out.
float Trapezoid(float t, float attack, float hold, float release);

inline float NoteHz(int midiNote) {
    return 440.0f * std::exp2((static_cast<float>(midiNote) - 69.0f) / 12.0f);
}

// Adds a plucked string (Karplus-Strong) at `start` seconds.
void AddPluck(Buffer& out, float start, float hz, float seconds, float gain, float damping, uint64_t seed);
// Adds a decaying sine whose pitch glides from `fromHz` to `toHz`.
void AddChirp(Buffer& out, float start, float seconds, float fromHz, float toHz, float gain, float tau);
// Adds a burst of band-passed noise.
void AddNoiseBurst(Buffer& out, float start, float seconds, float centreHz, float q, float gain, float tau,
                   uint64_t seed);

}  // namespace eng::synth
