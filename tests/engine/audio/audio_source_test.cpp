// Playback bookkeeping of sources on a silent audio system: what plays, for
// how long, how loud, as tests and the game's logic see it.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "tests/engine/audio/audio_test_support.h"

namespace {

using audio_test::SilentWorld;
using audio_test::Tone;

// `w` must be declared before `source`, which is created in its world. `second` is a clip that
// lasts one second.
class AudioSourceTest : public testing::Test {
protected:
    SilentWorld w;
    eng::AudioSource* source = w.AddSource();
    eng::AudioClipPtr second = Tone("second", 1.0f);
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOnTheUnscaledClock) {
    source->SetClip(second);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    w.world.Time().timeScale = 0.0f;  // a paused game keeps its sound going
    w.Run(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    // The tolerance is one 0.02 s frame plus rounding, as the frame in which playback starts may
    // not count.
    EXPECT_NEAR(source->Time(), 0.5f, 0.021f);
    // 1.06 s in total, past the 1 s clip even if the start frame does not count.
    w.Run(0.56f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlayCount(), 1);
}

TEST_F(AudioSourceTest, LoopPitchPauseAndStop) {
    source->SetClip(second);
    source->SetLoop(true);
    source->SetPitch(2.0f);
    source->Play();
    w.Run(0.72f);  // 0.7 s after the start frame at double speed wraps once
    EXPECT_TRUE(source->IsPlaying());
    // 0.7 s at pitch 2 is 1.4 s of clip time, which wraps to 0.4 in a 1 s clip.
    EXPECT_NEAR(source->Time(), 0.4f, 0.05f);

    source->Pause();
    const float pausedAt = source->Time();
    w.Run(0.3f);
    // A paused source does not count as playing; IsPaused() tells it apart from a stopped one, and
    // its position is kept. Stop() below returns the position to 0.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    EXPECT_FLOAT_EQ(source->Time(), pausedAt);

    source->UnPause();
    w.Run(0.1f);
    EXPECT_GT(source->Time(), pausedAt);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
    source->SetClip(Tone("music", 10.0f));
    source->Play();
    source->PlayOneShot(second, 0.5f);
    w.Run(0.4f);
    source->PlayOneShot(second);
    source->PlayOneShot(Tone("short", 0.2f));
    // Only one-shots are counted here, not the music started by Play().
    EXPECT_EQ(source->ActiveOneShots(), 3);
    w.Run(0.3f);  // the short one is over
    // 0.7 s after the start the first one-shot still has 0.3 s to go and the second 0.6 s; the 0.2
    // s clip has ended.
    EXPECT_EQ(source->ActiveOneShots(), 2);
    EXPECT_TRUE(source->IsPlaying());
    // A running total of plays: it does not drop when a one-shot ends.
    EXPECT_EQ(source->OneShotCount(), 3);

    source->Stop();
    EXPECT_EQ(source->ActiveOneShots(), 0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TooManyOneShotsReplaceTheOldest) {
    for (int i = 0; i < eng::AudioSource::kMaxOneShots + 4; ++i) {
        source->PlayOneShot(second);
        // Ticking between plays gives them different start times, so that one of them is the
        // oldest.
        w.world.Tick(0.01);
    }
    // A play beyond the limit is accepted, not refused: the active number stays at the limit while
    // the total goes on by four.
    EXPECT_EQ(source->ActiveOneShots(), eng::AudioSource::kMaxOneShots);
    EXPECT_EQ(source->OneShotCount(), eng::AudioSource::kMaxOneShots + 4);
}

TEST_F(AudioSourceTest, PlayLogRecordsEveryPlay) {
    source->SetVolume(0.8f);
    source->SetClip(second);
    source->Play();
    source->PlayOneShot(Tone("pop", 0.1f), 0.5f);
    source->PlayOneShot(Tone("pop", 0.1f));
    source->PlayOneShot(nullptr);  // nothing to play: not a play

    const eng::AudioPlayLog& log = w.audio.PlayLog();
    ASSERT_EQ(log.Size(), 3u);
    EXPECT_EQ(log[0].clip, second);
    EXPECT_FALSE(log[0].oneShot);
    EXPECT_FLOAT_EQ(log[0].volume, 0.8f);
    EXPECT_TRUE(log[1].oneShot);
    // The logged volume is the source's volume times the one-shot's scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(log[1].volume, 0.4f);
    EXPECT_EQ(log[1].source.Get(), source);
    // The two "pop" clips are separate objects, so the log counts by clip name.
    EXPECT_EQ(log.Count("pop"), 2);
    EXPECT_EQ(log.Count("nothing"), 0);
}

TEST_F(AudioSourceTest, PlayLogKeepsTheNewestWhenFull) {
    auto clip = Tone("pop", 0.1f);
    const size_t total = eng::AudioPlayLog::kCapacity + 10;
    for (size_t i = 0; i < total; ++i) {
        // The volume marks the play: number i is logged with (i % 100) / 100, which lets the
        // checks below tell which entries were kept. No frame runs in between, so plays made
        // within a single frame are logged one by one.
        source->SetVolume(static_cast<float>(i % 100) / 100.0f);
        source->PlayOneShot(clip);
    }
    const eng::AudioPlayLog& log = w.audio.PlayLog();
    EXPECT_EQ(log.Size(), eng::AudioPlayLog::kCapacity);
    EXPECT_EQ(log.TotalCount(), static_cast<int64_t>(total));
    EXPECT_FLOAT_EQ(log[0].volume, 0.10f);  // play number 10 is the oldest kept
    // Index 0 is the oldest entry and Last() the newest.
    EXPECT_FLOAT_EQ(log.Last()->volume, static_cast<float>((total - 1) % 100) / 100.0f);
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndDisablingStopsIt) {
    source->SetClip(second);
    source->Play();
    source->PlayOneShot(second);
    source->GetGameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->ActiveOneShots(), 0);
    source->Play();
    source->PlayOneShot(second);
    // PlayCount() counts Play() and not one-shots. The log holds one entry of each kind from
    // before the object was switched off; the two calls made while it was inactive add nothing.
    EXPECT_EQ(source->PlayCount(), 1);
    EXPECT_EQ(w.audio.PlayLog().Size(), 2u);

    source->GetGameObject().SetActive(true);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    source->SetClip(second);
    source->Play();
    source->SetClip(Tone("other", 1.0f));
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, GainFollowsVolumeMuteMasterAndDistance) {
    auto* ears = w.world.CreateObject("ears")->AddComponent<eng::AudioListener>();
    ears->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    source->SetClip(second);
    source->SetLoop(true);
    source->SetMinDistance(2.0f);
    source->SetMaxDistance(20.0f);
    source->Play();

    struct Case {
        float volume, master, blend;
        bool mute;
        float gain;
    };
    // The listener is 10 m away and the minimum distance is 2 m, so the fully spatial gain is 2 /
    // 10 = 0.2. A blend of 0.5 lies halfway between 1 and 0.2, which is 0.6. Volume and master
    // multiply: 0.5 * 0.5 = 0.25.
    const Case cases[] = {
        {1.0f, 1.0f, 0.0f, false, 1.0f},  {0.5f, 1.0f, 0.0f, false, 0.5f},
        {0.5f, 0.5f, 0.0f, false, 0.25f}, {1.0f, 1.0f, 1.0f, false, 0.2f},  // 10 m away, min 2 m
        {1.0f, 1.0f, 0.5f, false, 0.6f},  {1.0f, 1.0f, 1.0f, true, 0.0f},
    };
    // The cases share one looping source, and each sets all four inputs so that nothing carries
    // over. A frame runs before the gain is read, so the value belongs to these settings.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "volume " << c.volume << " master " << c.master << " blend " << c.blend);
        source->SetVolume(c.volume);
        w.audio.SetMasterVolume(c.master);
        source->SetSpatialBlend(c.blend);
        source->SetMute(c.mute);
        w.world.Tick(0.02);
        EXPECT_NEAR(source->Gain(), c.gain, 1e-5f);
    }
}

TEST_F(AudioSourceTest, SettersKeepValuesInRange) {
    source->SetVolume(3.0f);
    source->SetPitch(-1.0f);
    source->SetSpatialBlend(NAN);
    // The order matters: the maximum is 5 when the minimum of 9 arrives, so the minimum is cut to
    // 5. Volume is held to at most 1, a negative pitch becomes 0, and a NaN blend becomes 0.
    source->SetMaxDistance(5.0f);
    source->SetMinDistance(9.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->Pitch(), 0.0f);
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(source->MinDistance(), 5.0f);
}

TEST_F(AudioSourceTest, ClipAtPointPlaysPositionedThenCleansUp) {
    auto* ears = w.world.CreateObject("ears")->AddComponent<eng::AudioListener>();
    ears->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    eng::AudioSource* shot = eng::AudioSource::PlayClipAtPoint(w.world, second, {0.0f, 0.0f, 4.0f}, 0.5f);
    ASSERT_NE(shot, nullptr);
    // Taken while the object is alive. The Ref reads as null once the object is destroyed, whereas
    // the raw `shot` pointer must not be used after that.
    eng::Ref<eng::GameObject> object(&shot->GetGameObject());
    EXPECT_EQ(object->Name(), "One shot audio");
    EXPECT_TRUE(shot->IsPlaying());
    w.world.Tick(0.02);
    EXPECT_NEAR(shot->Gain(), 0.5f * 0.25f, 1e-5f);  // 4 m away, min distance 1 m
    // Longer than the 1 s clip, so the object must have removed itself by the end.
    w.Run(1.2f);
    EXPECT_FALSE(object.Get());
    EXPECT_EQ(eng::AudioSource::PlayClipAtPoint(w.world, nullptr, {}, 1.0f), nullptr);
}

// This world has no AudioSystem, so Play() must be refused and not counted.
TEST(AudioSourceWithoutSystem, PlaysNothing) {
    eng::World world;
    auto* source = world.CreateObject("s")->AddComponent<eng::AudioSource>();
    source->SetClip(Tone("t", 1.0f));
    source->Play();
    source->PlayOneShot(Tone("t", 1.0f));
    world.Tick(0.02);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlayCount(), 0);
}

TEST(AudioSystemSilent, SaysOnceThatItRunsSilent) {
    struct Case {
        bool headless;
        const char* env;
    };
    // Two ways to run without a device: the headless option and the environment variable.
    for (const Case& c : {Case{true, nullptr}, Case{false, "1"}}) {
        // Set before the world is built, so that the system can see it when it is created.
        if (c.env) setenv("TARNWICK_NO_AUDIO", c.env, 1);
        eng::ScopedLogCapture log;
        {
            eng::World world;
            auto& audio = world.AddSystem<eng::AudioSystem>(eng::AudioOptions{.headless = c.headless});
            EXPECT_FALSE(audio.HasDevice());
            for (int i = 0; i < 10; ++i) world.Tick(0.02);
        }
        // Read after the world is gone, so a repeat of the message during the ten ticks or at
        // shutdown would be counted as well.
        EXPECT_EQ(log.sink.Count("Audio: no output device, running silent"), 1);
        // Keeps the variable from reaching later tests in this process.
        unsetenv("TARNWICK_NO_AUDIO");
    }
}

// Destroys and disables other sources from inside a frame.
struct SourceBreaker : eng::Component {
    eng::AudioSource* destroyMe = nullptr;
    eng::AudioSource* disableMe = nullptr;
    void Update() override {
        if (destroyMe) GetWorld().Destroy(&destroyMe->GetGameObject());
        if (disableMe) disableMe->SetEnabled(false);
        // Cleared so that the work is done in one frame only and the pointer to the destroyed
        // source is not used again.
        destroyMe = disableMe = nullptr;
    }
};

TEST(AudioSystemSilent, SourcesGoneMidFrameLeaveTheSystemClean) {
    SilentWorld w;
    std::vector<eng::AudioSource*> sources;
    for (int i = 0; i < 8; ++i) {
        sources.push_back(w.AddSource("s" + std::to_string(i)));
        // The 5 s clips outlast the 0.2 s run, so a source that falls silent was stopped and did
        // not simply finish.
        sources.back()->SetClip(Tone("t", 5.0f));
        sources.back()->Play();
    }
    auto* breaker = w.world.CreateObject("breaker")->AddComponent<SourceBreaker>();
    breaker->destroyMe = sources[5];
    breaker->disableMe = sources[6];
    w.Run(0.2f);
    // Eight sources less one destroyed and one disabled. Destroying another outside a frame,
    // below, lowers the count at once, with no tick in between.
    EXPECT_EQ(w.audio.SourceCount(), 6u);
    w.world.Destroy(&sources[2]->GetGameObject());
    EXPECT_EQ(w.audio.SourceCount(), 5u);
    EXPECT_TRUE(sources[3]->IsPlaying());
    // This source was disabled, not destroyed, so its pointer can still be read.
    EXPECT_FALSE(sources[6]->IsPlaying());
}

}  // namespace
