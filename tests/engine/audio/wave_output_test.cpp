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

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "tests/engine/audio/wav_reader.h"

namespace {

namespace fs = std::filesystem;

float Peak(const std::vector<float>& s, size_t begin, size_t end) {
    float peak = 0.0f;
    for (size_t i = begin; i < std::min(end, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// Energy of one channel of interleaved stereo between two times.
double Energy(const audio_test::WavData& wav, int channel, double from, double to) {
    const auto frame = [&](double t) { return static_cast<size_t>(t * wav.sampleRate) * 2; };
    double sum = 0.0;
    for (size_t i = frame(from) + static_cast<size_t>(channel); i < std::min(frame(to), wav.samples.size());
         i += 2)
        sum += static_cast<double>(wav.samples[i]) * wav.samples[i];
    return sum;
}

eng::AudioClipPtr Beep(double seconds = 0.3) {
    std::vector<float> pcm(static_cast<size_t>(seconds * 22050));
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = 0.5f * std::sin(0.1254f * static_cast<float>(i));
    return eng::AudioClip::FromFloat("beep", 1, 22050, std::move(pcm));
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

    double rightAt = 0.0, leftAt = 0.0;  // seconds into the file
    {
        using Clock = std::chrono::steady_clock;
        eng::World world;
        auto& audio = world.AddSystem<eng::AudioSystem>();
        const auto opened = Clock::now();
        if (!audio.HasDevice()) GTEST_SKIP() << "OpenAL Soft's wave-file backend is not available here";
        auto since = [&] { return std::chrono::duration<double>(Clock::now() - opened).count(); };
        auto* source = world.CreateObject("speaker")->AddComponent<eng::AudioSource>();
        // The listener faces +z; +x is its right.
        world.CreateObject("ears")->AddComponent<eng::AudioListener>();
        RunRealTime(world, 0.3);  // silence first
        source->PlayOneShot(Beep(1.0));
        RunRealTime(world, 1.6);
        EXPECT_EQ(source->OneShotCount(), 1);

        source->SetSpatialBlend(1.0f);
        source->GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
        source->PlayOneShot(Beep());
        rightAt = since();
        RunRealTime(world, 0.6);
        source->GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
        world.Tick(0.0);  // positions reach the device at the end of a frame
        source->PlayOneShot(Beep());
        leftAt = since();
        RunRealTime(world, 0.6);
    }  // closing the device finishes the file

    const audio_test::WavData out = audio_test::ReadWav(wav.string());
    ASSERT_TRUE(out.ok) << "no readable WAV at " << wav;
    const size_t frame = static_cast<size_t>(out.channels),
                 second = static_cast<size_t>(out.sampleRate) * frame;
    ASSERT_GT(out.samples.size(), second / 2);
    EXPECT_LT(Peak(out.samples, 0, second / 10), 1e-3f) << "sound before anything played";
    EXPECT_GT(Peak(out.samples, 0, out.samples.size()), 0.05f) << "the mixer wrote silence";
    ASSERT_EQ(out.channels, 2);
    // Generous windows: the mixer runs a few tens of milliseconds behind.
    EXPECT_GT(Energy(out, 1, rightAt + 0.05, rightAt + 0.35),
              2.0 * Energy(out, 0, rightAt + 0.05, rightAt + 0.35))
        << "a sound on the right must be louder on the right";
    EXPECT_GT(Energy(out, 0, leftAt + 0.05, leftAt + 0.35),
              2.0 * Energy(out, 1, leftAt + 0.05, leftAt + 0.35))
        << "a sound on the left must be louder on the left";
    fs::remove_all(dir);
}

}  // namespace
