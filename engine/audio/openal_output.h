#pragma once
// The OpenAL Soft device and context, a fixed pool of OpenAL sources and the
// buffers uploaded from clips. Sources are heard relative to a listener at
// the origin; the audio system works out gains and directions itself.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"

namespace eng {

class OpenAlOutput {
public:
    // nullptr when no device opens or the only device outputs nothing;
    // `reason` then says why.
    static std::unique_ptr<OpenAlOutput> Open(std::string& reason);
    ~OpenAlOutput();
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    const std::string& DeviceName() const { return m_DeviceName; }
    size_t FreeVoices() const { return m_Free.size(); }

    // 0 when every pooled source is busy.
    uint32_t Acquire();
    void Release(uint32_t voice);
    void Start(uint32_t voice, const AudioClipPtr& clip, double offsetSeconds, bool loop);
    void Apply(uint32_t voice, float gain, float pitch, const glm::vec3& position);
    void SetLoop(uint32_t voice, bool loop);
    void Pause(uint32_t voice);
    void Resume(uint32_t voice);

private:
    OpenAlOutput() = default;
    uint32_t BufferFor(const AudioClipPtr& clip);
    void DropDeadBuffers();

    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        uint32_t name = 0;
    };
    void* m_Device = nullptr;
    void* m_Context = nullptr;
    std::string m_DeviceName;
    bool m_FloatSamples = false;
    std::vector<uint32_t> m_Sources;
    std::vector<uint32_t> m_Free;
    std::unordered_map<uint64_t, Buffer> m_Buffers;  // by clip id
};

}  // namespace eng
