#pragma once
// Decoded PCM sound data, shared by every source that plays it. Samples are
// interleaved; a clip is mono or stereo, 16-bit integer or 32-bit float.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace eng {

enum class SampleFormat : uint8_t { Int16, Float32 };

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // nullptr (and an error in the log) for 0 or more than 2 channels, a
    // sample rate of 0, or a sample count that is not a whole number of frames.
    static AudioClipPtr FromPcm16(std::string name, int channels, int sampleRate,
                                  std::vector<int16_t> samples);
    static AudioClipPtr FromFloat(std::string name, int channels, int sampleRate, std::vector<float> samples);
    // A mono 16-bit clip of `frames` frames whose samples `make` computes on a
    // worker thread, so a long synthesis (music) does not hold up start-up.
    // Everything but the samples is there at once; reading the samples waits
    // for them, so the clip plays the same whenever the worker finishes.
    static AudioClipPtr Deferred(std::string name, int sampleRate, int64_t frames,
                                 std::function<std::vector<int16_t>()> make);

    const std::string& Name() const { return m_Name; }
    int Channels() const { return m_Channels; }
    int SampleRate() const { return m_SampleRate; }
    SampleFormat Format() const { return m_Format; }
    int64_t Frames() const { return m_Frames; }
    float Length() const { return m_Length; }  // seconds
    // Unique per clip for the lifetime of the process; output caches key on it.
    uint64_t Id() const { return m_Id; }

    std::span<const int16_t> Pcm16() const {
        AwaitSamples();
        return m_Pcm16;
    }
    std::span<const float> PcmFloat() const {
        AwaitSamples();
        return m_Float;
    }
    // The samples as 16-bit integers (floats are clamped to [-1, 1] first).
    std::vector<int16_t> ToPcm16() const;
    // Largest absolute sample, 0..1.
    float Peak() const;

private:
    AudioClip(std::string name, int channels, int sampleRate, SampleFormat format, int64_t frames);
    static bool Validate(const std::string& name, int channels, int sampleRate, size_t sampleCount);
    void AwaitSamples() const;

    std::string m_Name;
    int m_Channels;
    int m_SampleRate;
    SampleFormat m_Format;
    int64_t m_Frames;
    float m_Length;
    uint64_t m_Id;
    mutable std::vector<int16_t> m_Pcm16;
    std::vector<float> m_Float;
    // Set for a deferred clip until its samples have been taken in.
    mutable std::future<std::vector<int16_t>> m_Pending;
    mutable std::once_flag m_Taken;
};

}  // namespace eng
