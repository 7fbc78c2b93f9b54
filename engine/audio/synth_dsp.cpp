/*
 * Mixes generated sounds into mono float buffers, shapes them and converts them to 16-bit clips.
 * AddPluck, AddChirp and AddNoiseBurst add to what the buffer already holds, so sounds can overlap
 * and their sum can pass 1. They turn start and length into indices through IndexAt, which cuts a
 * sound off at the buffer's end and never grows it. ToPcm16 clamps, so Normalize has to run after
 * mixing and before conversion if loud peaks are to keep their shape. A Biquad remembers past
 * samples, so each signal needs its own.
 */
#include "engine/audio/synth_dsp.h"

#include <algorithm>

namespace eng::synth {

Buffer::Buffer(float seconds, int sampleRate)
    : m_Samples(SizeFor(seconds, sampleRate), 0.0f), m_Rate(sampleRate) {}

size_t Buffer::SizeFor(float seconds, int sampleRate) {
    return static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
}

size_t Buffer::IndexAt(float seconds) const {
    if (!(seconds > 0.0f)) return 0;
    return std::min(m_Samples.size(), static_cast<size_t>(seconds * static_cast<float>(m_Rate)));
}

void Buffer::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : m_Samples) loudest = std::max(loudest, std::abs(s));
    if (loudest < 1e-9f) return;
    const float k = peak / loudest;
    for (float& s : m_Samples) s *= k;
}

void Buffer::FadeEdges(float inSeconds, float outSeconds) {
    const size_t in = IndexAt(inSeconds), out = IndexAt(outSeconds), n = m_Samples.size();
    for (size_t i = 0; i < in && i < n; ++i) m_Samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out && i < n; ++i)
        m_Samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void Buffer::MakeLoopable(float overlapSeconds) {
    const size_t overlap = std::min(IndexAt(overlapSeconds), m_Samples.size() / 2);
    if (overlap == 0) return;
    // With 1000 samples and an overlap of 100, samples 900 to 999 are mixed into 0 to 99 and the
    // length becomes 900. After the jump from 899 to 0 comes almost pure old sample 900, so the
    // wave carries on.
    const size_t tail = m_Samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        // Equal-power blend: the tail fades out over the start fading in.
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(overlap);
        const float in = std::sin(0.5f * std::numbers::pi_v<float> * x);
        const float out = std::cos(0.5f * std::numbers::pi_v<float> * x);
        m_Samples[i] = m_Samples[i] * in + m_Samples[tail + i] * out;
    }
    m_Samples.resize(tail);
}

std::vector<int16_t> Buffer::ToPcm16() const {
    std::vector<int16_t> pcm(m_Samples.size());
    std::transform(m_Samples.begin(), m_Samples.end(), pcm.begin(), [](float s) {
        // Clamping first keeps the cast in range; full scale maps to 32767 and -32767.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

AudioClipPtr Buffer::ToClip(std::string name) const {
    return AudioClip::FromPcm16(std::move(name), 1, m_Rate, ToPcm16());
}

Biquad Biquad::Lowpass(float hz, float q, int rate) {
    Biquad b;
    b.SetLowpass(hz, q, rate);
    return b;
}

Biquad Biquad::Highpass(float hz, float q, int rate) {
    Biquad b;
    // The cutoff is held to 45% of the sample rate, 19845 Hz at 44100, which stays below half the
    // rate, where sin(w) and with it alpha would reach 0.
    const float w = kTwoPi * std::min(hz, 0.45f * rate) / static_cast<float>(rate);
    const float alpha = std::sin(w) / (2.0f * q), c = std::cos(w), a0 = 1.0f + alpha;
    b.m_B0 = (1.0f + c) / 2.0f / a0;
    b.m_B1 = -(1.0f + c) / a0;
    b.m_B2 = b.m_B0;
    b.m_A1 = -2.0f * c / a0;
    b.m_A2 = (1.0f - alpha) / a0;
    return b;
}

Biquad Biquad::Bandpass(float hz, float q, int rate) {
    Biquad b;
    b.SetBandpass(hz, q, rate);
    return b;
}

void Biquad::SetBandpass(float hz, float q, int rate) {
    const float w = kTwoPi * std::min(hz, 0.45f * rate) / static_cast<float>(rate);
    const float alpha = std::sin(w) / (2.0f * q), c = std::cos(w), a0 = 1.0f + alpha;
    m_B0 = alpha / a0;
    m_B1 = 0.0f;
    m_B2 = -alpha / a0;
    m_A1 = -2.0f * c / a0;
    m_A2 = (1.0f - alpha) / a0;
}

// At 0 Hz the gain is 1, because the three B terms and 1 + A1 + A2 both add up to 2 * (1 - c) /
// a0.
void Biquad::SetLowpass(float hz, float q, int rate) {
    const float w = kTwoPi * std::min(hz, 0.45f * rate) / static_cast<float>(rate);
    const float alpha = std::sin(w) / (2.0f * q), c = std::cos(w), a0 = 1.0f + alpha;
    m_B0 = (1.0f - c) / 2.0f / a0;
    m_B1 = (1.0f - c) / a0;
    m_B2 = m_B0;
    m_A1 = -2.0f * c / a0;
    m_A2 = (1.0f - alpha) / a0;
}

float Biquad::Process(float x) {
    const float y = m_B0 * x + m_B1 * m_X1 + m_B2 * m_X2 - m_A1 * m_Y1 - m_A2 * m_Y2;
    m_X2 = m_X1;
    m_X1 = x;
    m_Y2 = m_Y1;
    m_Y1 = y;
    return y;
}

// With attack 0.1, hold 0.5 and release 0.2, t = 0.7 lies 0.1 into the release and returns 0.5. A
// zero attack never divides, but t = 0 still returns 0.
float Trapezoid(float t, float attack, float hold, float release) {
    if (t <= 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    t -= attack;
    if (t < hold) return 1.0f;
    t -= hold;
    return t < release ? 1.0f - t / release : 0.0f;
}

void AddPluck(Buffer& out, float start, float hz, float seconds, float gain, float damping, uint64_t seed) {
    const int rate = out.Rate();
    // The line's length sets the pitch: 44100 Hz over 440 Hz gives 100 samples. At least two are
    // needed so that a sample has a different neighbour to average with.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(static_cast<float>(rate) / hz));
    std::vector<float> line(period);
    Noise noise(seed);
    // A soft excitation (low-passed noise) gives a round, mellow attack.
    OnePoleLowpass soften(2500.0f, rate);
    for (float& s : line) s = soften.Process(noise.White());
    const size_t begin = out.IndexAt(start), end = out.IndexAt(start + seconds);
    size_t pos = 0;
    for (size_t i = begin; i < end; ++i) {
        const size_t next = (pos + 1) % period;
        const float sample = line[pos];
        // Averaging neighbours wears down high frequencies fastest, and damping below 1 also
        // shortens the whole note.
        line[pos] = damping * 0.5f * (line[pos] + line[next]);
        pos = next;
        const float t = out.TimeAt(i - begin);
        // The three parts add up to seconds, so the fade reaches 0 as the note ends.
        out[i] += gain * sample * Trapezoid(t, 0.002f, seconds - 0.05f, 0.048f);
    }
}

void AddChirp(Buffer& out, float start, float seconds, float fromHz, float toHz, float gain, float tau) {
    // Runs over a minute of music, so pitch and decay step by multiplication.
    constexpr float kAttack = 0.003f;
    const size_t begin = out.IndexAt(start), end = out.IndexAt(start + seconds);
    const float total = std::max(1.0f, seconds * static_cast<float>(out.Rate()));
    // A constant ratio per sample arrives at toHz after total samples: from 400 to 200 Hz over
    // 1000 samples it is 0.5 to the power 1/1000.
    const float glide = fromHz == toHz ? 1.0f : std::pow(toHz / fromHz, 1.0f / total);
    const float fall = std::exp(-1.0f / (tau * static_cast<float>(out.Rate())));
    Oscillator osc;
    SteadySine steady(fromHz, out.Rate());
    float hz = fromHz, tail = 1.0f;
    for (size_t i = begin; i < end; ++i) {
        const float t = out.TimeAt(i - begin);
        float env = 1.0f;
        if (t < kAttack) {
            env = t / kAttack;
        } else {
            env = tail;
            // The decay starts only once the attack is over, and falls to about 0.37 after tau
            // seconds.
            tail *= fall;
        }
        const float wave = glide == 1.0f ? steady.Next() : osc.Sine(hz, out.Rate());
        out[i] += gain * wave * env * Trapezoid(t, 0.0f, seconds - 0.01f, 0.01f);
        hz *= glide;
    }
}

void AddNoiseBurst(Buffer& out, float start, float seconds, float centreHz, float q, float gain, float tau,
                   uint64_t seed) {
    Noise noise(seed);
    Biquad band = Biquad::Bandpass(centreHz, q, out.Rate());
    const size_t begin = out.IndexAt(start), end = out.IndexAt(start + seconds);
    for (size_t i = begin; i < end; ++i) {
        const float t = out.TimeAt(i - begin);
        // At t = 0 both envelopes are 0, so the burst starts from silence; the last 10 ms ramp
        // down however slow the decay is.
        out[i] += gain * band.Process(noise.White()) * AttackDecay(t, 0.001f, tau) *
                  Trapezoid(t, 0.0f, seconds - 0.01f, 0.01f);
    }
}

}  // namespace eng::synth
