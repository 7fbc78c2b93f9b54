/*
 * Loads the whole file into memory and walks its chunks from byte 12, taking the format from "fmt
 * " and converting the samples when it meets "data", where the walk ends. The format chunk has to
 * come first, because the conversion is chosen by it. Failure shows only in `ok`.
 */
#pragma once
// Reads the samples of a RIFF/WAVE file as floats in [-1, 1] (8/16-bit PCM,
// 32-bit float, plain or extensible headers). Data runs to the end of the
// file, so a writer that never patched its sizes still reads.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace audio_test {

struct WavData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  // interleaved
    // Set once the data chunk has been read and the channel count is not zero.
    bool ok = false;
};

inline WavData ReadWav(const std::string& path) {
    WavData out;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size test comes first so that the comparisons stay in bounds. A file that cannot be
    // opened gives no bytes and returns here.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4))
        return out;
    // Little-endian reads without a bounds check: the caller makes sure the bytes exist.
    auto u16 = [&](size_t at) { return static_cast<uint32_t>(bytes[at] | bytes[at + 1] << 8); };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    int format = 0, bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = u32(at + 4);
        const size_t body = at + 8;
        if (!std::memcmp(bytes.data() + at, "fmt ", 4) && body + 16 <= bytes.size()) {
            format = static_cast<int>(u16(body));
            out.channels = static_cast<int>(u16(body + 2));
            out.sampleRate = static_cast<int>(u32(body + 4));
            bits = static_cast<int>(u16(body + 14));
            // An extensible header keeps the real format code in the first two bytes of its
            // sub-format GUID, 24 bytes into the chunk.
            if (format == 0xFFFE && body + 26 <= bytes.size()) format = static_cast<int>(u16(body + 24));
        } else if (!std::memcmp(bytes.data() + at, "data", 4)) {
            // Trailing bytes too few for a sample are dropped. Without a format chunk `bits` is 0,
            // and the first pass takes the last branch and returns, so the zero step does not
            // loop.
            for (size_t i = body; i + bits / 8 <= bytes.size(); i += static_cast<size_t>(bits / 8)) {
                if (format == 3 && bits == 32) {
                    float f;
                    uint32_t v = u32(i);
                    std::memcpy(&f, &v, 4);
                    out.samples.push_back(f);
                } else if (format == 1 && bits == 16) {
                    out.samples.push_back(static_cast<int16_t>(u16(i)) / 32768.0f);
                } else if (format == 1 && bits == 8) {
                    // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives
                    // about 0.992.
                    out.samples.push_back((static_cast<float>(bytes[i]) - 128.0f) / 128.0f);
                } else {
                    return out;
                }
            }
            out.ok = out.channels > 0;
            return out;
        }
        // Chunks are padded to an even length, so a size of 5 moves on by 8 + 5 + 1 bytes.
        at = body + size + (size & 1);
    }
    return out;
}

}  // namespace audio_test
