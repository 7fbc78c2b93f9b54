// Real output through OpenAL Soft: its wave-file backend writes what the
// mixer produced, and the file must carry the sound that was played.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_synth.h"
#include "engine/core/world.h"
#include "tests/engine/audio/wav_reader.h"

namespace {

namespace fs = std::filesystem;

float Peak(const std::vector<float>& s, size_t begin, size_t end) {
    float peak = 0.0f;
    for (size_t i = begin; i < std::min(end, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// Ticks the world at real-time pace, as the mixer runs on the wall clock.
void RunRealTime(eng::World& world, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    auto last = Clock::now();
    while (Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto now = Clock::now();
        world.Tick(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

TEST(WaveOutput, PlayedSoundReachesTheMixer) {
    const fs::path dir = fs::path(testing::TempDir()) / ("tarnwick_wave_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path wav = dir / "out.wav", conf = dir / "alsoft.conf";
    std::ofstream(conf)
        << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\n[wave]\nfile = "
        << wav.string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    unsetenv("TARNWICK_NO_AUDIO");

    {
        eng::World world;
        auto& audio = world.AddSystem<eng::AudioSystem>();
        if (!audio.HasDevice()) GTEST_SKIP() << "OpenAL Soft's wave-file backend is not available here";
        auto* source = world.CreateObject("speaker")->AddComponent<eng::AudioSource>();
        RunRealTime(world, 0.3);  // silence first
        source->PlayOneShot(eng::SoundSynth::Make(eng::SynthSound::LevelUp));
        RunRealTime(world, 0.8);
        EXPECT_EQ(source->OneShotCount(), 1);
    }  // closing the device finishes the file

    const audio_test::WavData out = audio_test::ReadWav(wav.string());
    ASSERT_TRUE(out.ok) << "no readable WAV at " << wav;
    const size_t frame = static_cast<size_t>(out.channels),
                 second = static_cast<size_t>(out.sampleRate) * frame;
    ASSERT_GT(out.samples.size(), second / 2);
    EXPECT_LT(Peak(out.samples, 0, second / 10), 1e-3f) << "sound before anything played";
    EXPECT_GT(Peak(out.samples, 0, out.samples.size()), 0.05f) << "the mixer wrote silence";
    fs::remove_all(dir);
}

}  // namespace
