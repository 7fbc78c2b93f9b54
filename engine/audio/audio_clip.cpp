/*
 * Builds clips through factories that validate the format before constructing, then move the
 * samples into the buffer matching it. A deferred clip holds a future instead, and AwaitSamples
 * moves its result into the 16-bit buffer on the first read, which is why that buffer is mutable
 * behind const readers. Code that reads the samples must call AwaitSamples first.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

namespace {
std::atomic<uint64_t> g_NextClipId{1};

int16_t FloatToPcm16(float v) {
    if (!(v == v)) return 0;  // NaN
    v = std::clamp(v, -1.0f, 1.0f);
    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767 and -1.0 gives -32767. A value of
    // 0.5 gives 16383.5, which lround takes away from zero to 16384.
    return static_cast<int16_t>(std::lround(v * 32767.0f));
}
}  // namespace

// Divides by the sample rate, so the factories run Validate first.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, SampleFormat format, int64_t frames)
    : m_Name(std::move(name)),
      m_Channels(channels),
      m_SampleRate(sampleRate),
      m_Format(format),
      m_Frames(frames),
      m_Length(static_cast<float>(static_cast<double>(frames) / sampleRate)),
      m_Id(g_NextClipId.fetch_add(1)) {}

bool AudioClip::Validate(const std::string& name, int channels, int sampleRate, size_t sampleCount) {
    // The channel test comes first so that 0 channels never reaches the modulo. Five stereo
    // samples leave 5 % 2 = 1 and are rejected.
    if (channels < 1 || channels > 2 || sampleRate <= 0 || sampleCount % static_cast<size_t>(channels) != 0) {
        Log::Format(LogLevel::Error, "Audio: clip \"%s\" rejected (%d channels, %d Hz, %zu samples)",
                    name.c_str(), channels, sampleRate, sampleCount);
        return false;
    }
    return true;
}

AudioClipPtr AudioClip::FromPcm16(std::string name, int channels, int sampleRate,
                                  std::vector<int16_t> samples) {
    if (!Validate(name, channels, sampleRate, samples.size())) return nullptr;
    const auto frames = static_cast<int64_t>(samples.size() / static_cast<size_t>(channels));
    std::shared_ptr<AudioClip> clip(
        new AudioClip(std::move(name), channels, sampleRate, SampleFormat::Int16, frames));
    clip->m_Pcm16 = std::move(samples);
    return clip;
}

AudioClipPtr AudioClip::FromFloat(std::string name, int channels, int sampleRate,
                                  std::vector<float> samples) {
    if (!Validate(name, channels, sampleRate, samples.size())) return nullptr;
    const auto frames = static_cast<int64_t>(samples.size() / static_cast<size_t>(channels));
    std::shared_ptr<AudioClip> clip(
        new AudioClip(std::move(name), channels, sampleRate, SampleFormat::Float32, frames));
    // Non-finite samples would poison the mixer; they become silence.
    for (float& s : samples)
        if (!std::isfinite(s)) s = 0.0f;
    clip->m_Float = std::move(samples);
    return clip;
}

AudioClipPtr AudioClip::Deferred(std::string name, int sampleRate, int64_t frames,
                                 std::function<std::vector<int16_t>()> make) {
    // There are no samples to count yet; passing 0 satisfies the whole-frame test, leaving the
    // sample rate to be checked.
    if (!make || frames < 0 || !Validate(name, 1, sampleRate, 0)) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), 1, sampleRate, SampleFormat::Int16, frames));
    // The async policy starts the maker at once on its own thread. Destroying the clip before its
    // samples are taken waits for that thread to finish.
    clip->m_Pending = std::async(std::launch::async, std::move(make));
    return clip;
}

void AudioClip::AwaitSamples() const {
    if (!m_Pending.valid()) return;
    std::call_once(m_Taken, [this] {
        // A future gives up its result once and is invalid afterwards, so later reads return at
        // the check above.
        m_Pcm16 = m_Pending.get();
        // The promised length stands; a maker that missed it is cut or padded with silence.
        m_Pcm16.resize(static_cast<size_t>(m_Frames), 0);
    });
}

std::vector<int16_t> AudioClip::ToPcm16() const {
    AwaitSamples();
    if (m_Format == SampleFormat::Int16) return m_Pcm16;
    std::vector<int16_t> out(m_Float.size());
    std::transform(m_Float.begin(), m_Float.end(), out.begin(), FloatToPcm16);
    return out;
}

float AudioClip::Peak() const {
    AwaitSamples();
    float peak = 0.0f;
    // Dividing by 32768 maps the lowest sample, -32768, to exactly 1. The buffer the format does
    // not use is empty, so its loop does nothing.
    for (int16_t s : m_Pcm16) peak = std::max(peak, std::abs(static_cast<float>(s)) / 32768.0f);
    for (float s : m_Float) peak = std::max(peak, std::abs(s));
    return std::min(peak, 1.0f);
}

}  // namespace eng
