/*
 * Checks how an AudioClip is built from raw samples: the length it derives, the input it refuses
 * with a null result and a log line, and the conversion of floats to 16-bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace {

TEST(AudioClip, ReportsFormatAndLength) {
    auto mono = eng::AudioClip::FromPcm16("m", 1, 22050, std::vector<int16_t>(22050));
    auto stereo = eng::AudioClip::FromFloat("s", 2, 48000, std::vector<float>(48000));
    ASSERT_TRUE(mono && stereo);
    EXPECT_FLOAT_EQ(mono->Length(), 1.0f);
    EXPECT_EQ(mono->Frames(), 22050);
    EXPECT_FLOAT_EQ(stereo->Length(), 0.5f);  // 24000 frames of two samples
    EXPECT_EQ(stereo->Format(), eng::SampleFormat::Float32);
    EXPECT_NE(mono->Id(), stereo->Id());
}

TEST(AudioClip, RejectsMalformedData) {
    struct Case {
        int channels, rate;
        size_t samples;
    };
    // Nine samples divide evenly by three channels, so that case is refused for its channel count
    // alone. Eleven samples do not fill whole stereo frames.
    const Case cases[] = {{0, 22050, 10}, {3, 22050, 9}, {1, 0, 10}, {1, -5, 10}, {2, 22050, 11}};
    eng::ScopedLogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " ch, " << c.rate << " Hz, " << c.samples);
        EXPECT_EQ(eng::AudioClip::FromPcm16("bad", c.channels, c.rate, std::vector<int16_t>(c.samples)),
                  nullptr);
        EXPECT_EQ(eng::AudioClip::FromFloat("bad", c.channels, c.rate, std::vector<float>(c.samples)),
                  nullptr);
    }
    // Five cases through two factories, with one message each.
    EXPECT_EQ(log.sink.Count("rejected"), 10);
}

TEST(AudioClip, FloatSamplesBecomeSafePcm) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    auto clip = eng::AudioClip::FromFloat("f", 1, 100, {0.5f, -2.0f, 2.0f, nan, inf, -1.0f});
    ASSERT_TRUE(clip);
    // Values are clamped to [-1, 1] and scaled by 32767, so -32768 does not occur; 0.5 gives
    // 16383.5, rounded to 16384. NaN and infinity become 0 and are not clamped.
    EXPECT_EQ(clip->ToPcm16(), (std::vector<int16_t>{16384, -32767, 32767, 0, 0, -32767}));
    EXPECT_FLOAT_EQ(clip->Peak(), 1.0f);
}

}  // namespace
