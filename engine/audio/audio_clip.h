#pragma once
// Decoded PCM sound data, shared by every source that plays it. Samples are
// interleaved; a clip is mono or stereo, 16-bit integer or 32-bit float.
#include <cstdint>
#include <memory>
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

    const std::string& Name() const { return m_Name; }
    int Channels() const { return m_Channels; }
    int SampleRate() const { return m_SampleRate; }
    SampleFormat Format() const { return m_Format; }
    int64_t Frames() const { return m_Frames; }
    float Length() const { return m_Length; }  // seconds
    // Unique per clip for the lifetime of the process; output caches key on it.
    uint64_t Id() const { return m_Id; }

    std::span<const int16_t> Pcm16() const { return m_Pcm16; }
    std::span<const float> PcmFloat() const { return m_Float; }
    // The samples as 16-bit integers (floats are clamped to [-1, 1] first).
    std::vector<int16_t> ToPcm16() const;
    // Largest absolute sample, 0..1.
    float Peak() const;

private:
    AudioClip(std::string name, int channels, int sampleRate, SampleFormat format, int64_t frames);
    static bool Validate(const std::string& name, int channels, int sampleRate, size_t sampleCount);

    std::string m_Name;
    int m_Channels;
    int m_SampleRate;
    SampleFormat m_Format;
    int64_t m_Frames;
    float m_Length;
    uint64_t m_Id;
    std::vector<int16_t> m_Pcm16;
    std::vector<float> m_Float;
};

}  // namespace eng
