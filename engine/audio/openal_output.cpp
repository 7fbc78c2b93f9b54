/*
 * Turns voice requests into OpenAL calls on one device and context. Open builds the device,
 * context and source pool in that order and undoes the earlier steps when a later one fails. A
 * caller takes a source from the free list with Acquire, plays a clip on it with Start, adjusts it
 * with Apply, SetLoop, Pause and Resume, and hands it back with Release. Voice ids are the OpenAL
 * source names themselves, and 0 means none. Clip data is uploaded on first use and cached by clip
 * id through weak references, so the cache does not keep clips alive.
 */
#include "engine/audio/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

namespace {
constexpr int kPoolSize = 64;  // well below OpenAL Soft's default of 256 mono sources

ALCdevice* Dev(void* p) {
    return static_cast<ALCdevice*>(p);
}
ALCcontext* Ctx(void* p) {
    return static_cast<ALCcontext*>(p);
}

// Channel counts other than 1 are treated as stereo, and the float formats are valid only with the
// extension that Open checks for.
ALenum FormatOf(int channels, bool floatSamples) {
    if (floatSamples) return channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}
}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(std::string& reason) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        reason = "no device opened";
        return nullptr;
    }
    const char* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    std::string deviceName = name ? name : "";
    if (deviceName == "No Output") {  // OpenAL Soft's null backend
        alcCloseDevice(device);
        reason = "only the null device is available";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        // Teardown runs in reverse order, because a device cannot be closed while it still has a
        // context.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        reason = "no context could be created";
        return nullptr;
    }
    std::unique_ptr<OpenAlOutput> out(new OpenAlOutput());
    out->m_Device = device;
    out->m_Context = context;
    out->m_DeviceName = std::move(deviceName);
    out->m_FloatSamples = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;

    // The system computes attenuation; OpenAL only pans.
    alDistanceModel(AL_NONE);
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    out->m_Sources.resize(kPoolSize);
    // OpenAL keeps an error until it is read, so an older one is cleared here to make the next
    // check speak for alGenSources alone.
    alGetError();
    alGenSources(kPoolSize, out->m_Sources.data());
    if (alGetError() != AL_NO_ERROR) {
        // Fewer sources than asked for: take them one by one.
        out->m_Sources.clear();
        for (int i = 0; i < kPoolSize; ++i) {
            ALuint s = 0;
            alGenSources(1, &s);
            if (alGetError() != AL_NO_ERROR) break;
            out->m_Sources.push_back(s);
        }
    }
    for (ALuint s : out->m_Sources) alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    // Reversed because Acquire takes from the back: sources 1, 2, 3 are stored as 3, 2, 1, and 1
    // is handed out first.
    out->m_Free.assign(out->m_Sources.rbegin(), out->m_Sources.rend());
    return out;
}

OpenAlOutput::~OpenAlOutput() {
    alcMakeContextCurrent(Ctx(m_Context));
    for (ALuint s : m_Sources) {
        alSourceStop(s);
        // A buffer still attached to a source cannot be deleted, so the sources let go of theirs
        // first.
        alSourcei(s, AL_BUFFER, 0);
    }
    if (!m_Sources.empty()) alDeleteSources(static_cast<ALsizei>(m_Sources.size()), m_Sources.data());
    for (auto& [id, buffer] : m_Buffers) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(Ctx(m_Context));
    alcCloseDevice(Dev(m_Device));
}

uint32_t OpenAlOutput::Acquire() {
    if (m_Free.empty()) return 0;
    uint32_t s = m_Free.back();
    m_Free.pop_back();
    return s;
}

void OpenAlOutput::Release(uint32_t voice) {
    if (!voice) return;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    m_Free.push_back(voice);
}

void OpenAlOutput::DropDeadBuffers() {
    for (auto it = m_Buffers.begin(); it != m_Buffers.end();) {
        if (it->second.clip.expired()) {
            // A clip nobody holds is on no source any more.
            alDeleteBuffers(1, &it->second.name);
            it = m_Buffers.erase(it);
        } else {
            ++it;
        }
    }
}

uint32_t OpenAlOutput::BufferFor(const AudioClipPtr& clip) {
    if (auto it = m_Buffers.find(clip->Id()); it != m_Buffers.end()) return it->second.name;
    // Expired clips are swept only on a cache miss, so replaying a known clip costs one lookup.
    DropDeadBuffers();
    ALuint name = 0;
    alGetError();
    alGenBuffers(1, &name);
    if (alGetError() != AL_NO_ERROR) return 0;
    // A float clip on a device without float support falls through to the ToPcm16 branch.
    const bool useFloat = clip->Format() == SampleFormat::Float32 && m_FloatSamples;
    const ALenum format = FormatOf(clip->Channels(), useFloat);
    if (useFloat) {
        auto pcm = clip->PcmFloat();
        alBufferData(name, format, pcm.data(), static_cast<ALsizei>(pcm.size_bytes()), clip->SampleRate());
    } else if (clip->Format() == SampleFormat::Int16) {
        auto pcm = clip->Pcm16();
        alBufferData(name, format, pcm.data(), static_cast<ALsizei>(pcm.size_bytes()), clip->SampleRate());
    } else {
        std::vector<int16_t> pcm = clip->ToPcm16();
        alBufferData(name, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                     clip->SampleRate());
    }
    if (alGetError() != AL_NO_ERROR) {
        Log::Format(LogLevel::Warning, "Audio: clip \"%s\" could not be uploaded", clip->Name().c_str());
        alDeleteBuffers(1, &name);
        // Nothing is cached on failure, so the next Start with this clip tries the upload again.
        return 0;
    }
    m_Buffers[clip->Id()] = Buffer{clip, name};
    return name;
}

void OpenAlOutput::Start(uint32_t voice, const AudioClipPtr& clip, double offsetSeconds, bool loop) {
    if (!voice || !clip || clip->Frames() == 0) return;
    const uint32_t buffer = BufferFor(clip);
    // OpenAL rejects a buffer change on a playing or paused source, so the stop must come first.
    // After a failed upload, attaching buffer 0 takes the previous clip off the source.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    if (!buffer) return;
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(voice, AL_SEC_OFFSET, static_cast<ALfloat>(std::max(0.0, offsetSeconds)));
    alSourcePlay(voice);
}

void OpenAlOutput::Apply(uint32_t voice, float gain, float pitch, const glm::vec3& position) {
    if (!voice) return;
    alSourcef(voice, AL_GAIN, gain);
    alSourcef(voice, AL_PITCH, std::max(pitch, 0.001f));  // OpenAL refuses 0
    alSource3f(voice, AL_POSITION, position.x, position.y, position.z);
}

void OpenAlOutput::SetLoop(uint32_t voice, bool loop) {
    if (voice) alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlOutput::Pause(uint32_t voice) {
    if (voice) alSourcePause(voice);
}

void OpenAlOutput::Resume(uint32_t voice) {
    if (!voice) return;
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // Playing a source that is already playing rewinds it, and a stopped one would start over, so
    // only a paused source is resumed.
    if (state == AL_PAUSED) alSourcePlay(voice);
}

}  // namespace eng
