// The sound manager headless: registration, the sounds the game plays, and
// the music cycle of tracks and silences.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/core/common/sound_bank.h"
#include "game/core/common/sound_manager.h"
#include "game/core/common/sound_manager_builder.h"

namespace {

using Tarnwick::SoundManager;

// Mono clip sampled at 1 kHz, so lengths are exact.
eng::AudioClipPtr Tone(const std::string& name, float seconds) {
    // At 1000 samples a second, a 20 s track is 20,000 samples of one constant value.
    return eng::AudioClip::FromPcm16(name, 1, 1000,
                                     std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 100));
}

// World with audio and tweens but no sound device. The world has to be declared first, since the
// two systems below are installed into it as the members initialise.
struct HeadlessWorld {
    eng::World world;
    eng::AudioSystem& audio = world.AddSystem<eng::AudioSystem>(eng::AudioOptions{.headless = true});
    eng::TweenSystem& tweens = eng::TweenSystem::Install(world);

    void Run(double seconds, double dt = 0.1) {
        for (double t = 0.0; t < seconds - 1e-6; t += dt) world.Tick(dt);
    }
};

// A manager with its own three sources and the given music tracks.
SoundManager* AddManager(eng::World& world, const std::vector<float>& trackLengths) {
    // Held until the function returns, so the manager wakes with its sources and clips already in
    // place.
    eng::World::DeferAwakeScope wireFirst(world);
    eng::GameObject* go = world.CreateObject(SoundManager::kObjectName);
    auto* m = go->AddComponent<SoundManager>();
    auto source = [&](const char* name) {
        return world.CreateObject(name, &go->GetTransform())->AddComponent<eng::AudioSource>();
    };
    m->sourceOther = source("other");
    m->sourceUI = source("ui");
    m->sourceMusic = source("music");
    for (size_t i = 0; i < trackLengths.size(); ++i) {
        m->clipsMusic.push_back(Tone("track" + std::to_string(i), trackLengths[i]));
        // Volumes run parallel to the clips by index: 0.2, 0.3, 0.4 for three tracks.
        m->volumeMusic.push_back(0.2f + 0.1f * static_cast<float>(i));
    }
    // The index tests rely on these counts: 5 is the first UI index past the end, 8 the first for
    // the others.
    for (int i = 0; i < 5; ++i) m->clipsUI.push_back(Tone("ui" + std::to_string(i), 0.1f));
    for (int i = 0; i < 8; ++i) m->clipsOther.push_back(Tone("other" + std::to_string(i), 0.1f));
    return m;
}

struct TrackStart {
    std::string track;
    double time;
};

// Picks the music starts out of the log in play order; one-shots and other sources are skipped, so
// sound effects do not count as tracks.
std::vector<TrackStart> MusicStarts(const eng::AudioPlayLog& log, const eng::AudioSource* music) {
    std::vector<TrackStart> starts;
    for (size_t i = 0; i < log.Size(); ++i)
        if (log[i].source.Get() == music && !log[i].oneShot)
            starts.push_back({log[i].clip->Name(), log[i].time});
    return starts;
}

TEST(SoundManagerRegistration, FirstRegistersALaterOneRemovesItself) {
    HeadlessWorld w;
    SoundManager* first = AddManager(w.world, {});
    EXPECT_EQ(SoundManager::Instance(), first);

    w.world.Tick(0.02);
    SoundManager* second = nullptr;
    // Makes the second manager from inside a tick, and just once: after that *out is set and
    // Update returns early.
    struct Spawner : eng::Component {
        SoundManager** out;
        void Update() override {
            if (*out) return;
            *out = GetWorld().CreateObject(SoundManager::kObjectName)->AddComponent<SoundManager>();
        }
    };
    w.world.CreateObject("spawner")->AddComponent<Spawner>()->out = &second;
    w.world.Tick(0.02);
    ASSERT_NE(second, nullptr);
    // One more tick lets the duplicate's removal go through; from here on second is not used, as
    // its object is gone.
    w.world.Tick(0.02);
    EXPECT_EQ(SoundManager::Instance(), first);
    std::vector<SoundManager*> all;
    w.world.FindObjectsOfType(all, true);
    EXPECT_EQ(all, std::vector<SoundManager*>{first});
}

TEST(SoundManagerRegistration, InstanceMakesAnEmptyManagerWhenThereIsNone) {
    HeadlessWorld w;
    // Nothing was added to the world, so this first call has to create the manager.
    SoundManager* made = SoundManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "SoundManager");
    EXPECT_EQ(SoundManager::Instance(), made);
    made->PlaySoundOther(0, 1.0f);  // no sources, no clips: nothing, no crash
    made->PlaySoundUI(0, 1.0f, true);
    w.Run(5.0);
    EXPECT_EQ(w.audio.PlayLog().Size(), 0u);
}

TEST(SoundManagerRegistration, ADuplicateBuiltWithTheSceneIsRemoved) {
    HeadlessWorld w;
    std::vector<SoundManager*> made;
    eng::SceneRegistry::Register("SoundManagerTwice", [&made](eng::SceneSteps& steps) {
        steps.Add("managers", [&made](eng::World& world) {
            made.push_back(AddManager(world, {30.0f}));
            made.push_back(AddManager(world, {30.0f}));
        });
    });
    ASSERT_TRUE(w.world.LoadScene("SoundManagerTwice"));
    ASSERT_EQ(made.size(), 2u);
    eng::AudioSource* firstMusic = made[0]->sourceMusic.Get();
    // A Ref can still be asked after the object is destroyed, unlike the raw pointer in made[1].
    eng::Ref<eng::GameObject> duplicate(&made[1]->GetGameObject());
    w.Run(5.0);
    EXPECT_FALSE(duplicate.Get());
    EXPECT_EQ(SoundManager::Instance(), made[0]);
    const auto starts = MusicStarts(w.audio.PlayLog(), firstMusic);
    // The first start comes about 2 s in and the one track lasts 30 s, so 5 s holds exactly one
    // start.
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(w.audio.PlayLog().Size(), 1u) << "only the registered manager starts a track";
}

TEST(SoundManagerSounds, TheGamesSoundsTable) {
    HeadlessWorld w;
    SoundManager* m = Tarnwick::BuildSoundManager(w.world);
    struct Row {
        bool ui;
        int clip;
        float vol;
        const char* sound;
    };
    const Row rows[] = {
        {false, 0, 0.5f, "splash"},      {false, 1, 1.0f, "door_open"}, {false, 3, 1.0f, "wood_break"},
        {false, 4, 1.0f, "place_piece"}, {false, 5, 1.0f, "shark_hit"}, {false, 6, 1.0f, "pickup"},
        {false, 7, 1.0f, "bite"},        {true, 0, 1.0f, "ui_open"},    {true, 3, 1.0f, "ui_paper"},
        {true, 4, 1.0f, "ui_bag"},
    };
    const eng::AudioPlayLog& log = w.audio.PlayLog();
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.ui ? "UI " : "other ") << r.clip);
        if (r.ui)
            m->PlaySoundUI(r.clip, r.vol, false);
        else
            m->PlaySoundOther(r.clip, r.vol);
        ASSERT_NE(log.Last(), nullptr);
        EXPECT_EQ(log.Last()->clip->Name(), r.sound);
        EXPECT_EQ(log.Last()->source.Get(), r.ui ? m->sourceUI.Get() : m->sourceOther.Get());
        EXPECT_TRUE(log.Last()->oneShot);
        EXPECT_FLOAT_EQ(log.Last()->volume, r.vol);
    }
    EXPECT_EQ(log.Size(), std::size(rows));
    // Several at once overlap on the one source.
    EXPECT_GE(m->sourceOther->ActiveOneShots(), 5);
}

TEST(SoundManagerSounds, IndicesWithoutAClipPlayNothing) {
    HeadlessWorld w;
    SoundManager* m = AddManager(w.world, {});
    m->clipsOther[2] = nullptr;
    // Below the range, the slot emptied above, the first past the end, and far past it.
    for (int clip : {-1, 2, 8, 1000}) m->PlaySoundOther(clip, 1.0f);
    for (int clip : {-1, 5, 9}) m->PlaySoundUI(clip, 1.0f, false);
    m->PlaySoundUI(7, 1.0f, true);  // a random pick from past the end stays past the end
    m->sourceUI = nullptr;
    m->PlaySoundUI(0, 1.0f, false);
    EXPECT_EQ(w.audio.PlayLog().Size(), 0u);
}

TEST(SoundManagerSounds, RandomUiClipComesFromTheIndexToTheEnd) {
    HeadlessWorld w;
    SoundManager* m = AddManager(w.world, {});
    std::set<std::string> heard;
    for (int i = 0; i < 200; ++i) {
        m->PlaySoundUI(3, 1.0f, true);
        heard.insert(w.audio.PlayLog().Last()->clip->Name());
    }
    EXPECT_EQ(heard, (std::set<std::string>{"ui3", "ui4"}));
}

class SoundManagerMusic : public testing::Test {
protected:
    HeadlessWorld w;
    SoundManager* m = AddManager(w.world, {20.0f, 30.0f, 40.0f});
    eng::AudioSource* music = m->sourceMusic.Get();

    // Start has drawn the first track; make it track 2.
    void StartAtTrack(int track) {
        // The tick has to come first: Start draws a track and would overwrite the choice. At 0.1 s
        // the music has not begun, so the new index still decides the first track.
        w.world.Tick(0.1);
        m->idTrack = track;
    }
};

TEST_F(SoundManagerMusic, TracksFollowInOrderWithSilenceBetween) {
    StartAtTrack(2);
    // The gaps come to 187, 167 and 177 s, which puts the fourth start near 533 s; 700 s leaves
    // room for it.
    w.Run(700.0);
    const auto starts = MusicStarts(w.audio.PlayLog(), music);
    ASSERT_GE(starts.size(), 4u);
    const std::vector<std::string> order{starts[0].track, starts[1].track, starts[2].track, starts[3].track};
    EXPECT_EQ(order, (std::vector<std::string>{"track2", "track0", "track1", "track2"}));

    // The first about 2 s in: one frame to go negative, then a 2 s fade.
    EXPECT_NEAR(starts[0].time, 2.2, 0.25);
    // Each next one: the track up to 5 s before its end, 150 s of silence, a 2 s change.
    const float lengths[] = {40.0f, 20.0f, 30.0f};
    for (size_t i = 0; i + 1 < 4; ++i)
        EXPECT_NEAR(starts[i + 1].time - starts[i].time, lengths[i] - 5.0 + 150.0 + 2.0, 0.35) << "gap " << i;
}

TEST_F(SoundManagerMusic, VolumeFadesInOutAndStaysSilent) {
    StartAtTrack(0);  // 20 s track at volume 0.2
    w.Run(2.5);
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip()->Name(), "track0");
    w.Run(1.0);  // the 1 s fade-in is over
    EXPECT_NEAR(music->Volume(), 0.2f, 1e-4f);
    EXPECT_TRUE(m->isEmptyTrack);

    // The clock reads about 18.6 s. The track began near 2.2, its fade-out near 17.2, and the fade
    // takes 1 s.
    w.Run(15.0);  // 5 s before the end: the fade-out to silence has begun and ended
    EXPECT_NEAR(music->Volume(), 0.0f, 1e-4f);
    EXPECT_FALSE(m->isEmptyTrack);
    // curLength counts down the current stretch: 150 s of silence less the second or so already
    // gone.
    EXPECT_GT(m->curLength, 140.0f);

    // Ends near 158.6 s, still inside the silence, which lasts until about 167. idTrack already
    // names the track that comes next.
    w.Run(140.0);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    EXPECT_EQ(m->idTrack, 1);
}

TEST_F(SoundManagerMusic, ChangeFadesOutThenStartsTheTrack) {
    StartAtTrack(0);
    w.Run(3.5);
    m->isChange = true;  // the cycle holds while a change runs
    m->ChangeMusic(2, 1.0f);
    w.Run(0.5);
    EXPECT_EQ(music->Clip()->Name(), "track0");
    EXPECT_LT(music->Volume(), 0.2f);
    w.Run(0.7);
    EXPECT_EQ(music->Clip()->Name(), "track2");
    EXPECT_FALSE(m->isChange);
    // Starting track 2 moves the index on to 3, one past the last, so the wrap back to track 0
    // happens later, when the next track is picked.
    EXPECT_EQ(m->idTrack, 3);
    // 40 s less the 5 s kept for the ending gives 35, already counting down.
    EXPECT_NEAR(m->curLength, 35.0f, 0.5f);
}

TEST_F(SoundManagerMusic, StopMusicFadesThenStops) {
    StartAtTrack(1);
    w.Run(4.0);
    ASSERT_TRUE(music->IsPlaying());
    // The source keeps playing during the 1 s fade, so it is heard at 0.5 s and stopped by 1.2 s.
    m->StopMusic(1.0f);
    w.Run(0.5);
    EXPECT_TRUE(music->IsPlaying());
    w.Run(0.7);
    EXPECT_FALSE(music->IsPlaying());
}

TEST(SoundManagerMusicEdges, NoTracksOrNoMusicSourceKeepsTheGameRunning) {
    HeadlessWorld w;
    SoundManager* none = AddManager(w.world, {});
    w.Run(10.0);
    EXPECT_EQ(w.audio.PlayLog().Size(), 0u);
    // Makes room for the next manager, which would otherwise count as a duplicate and be removed.
    w.world.Destroy(&none->GetGameObject());

    SoundManager* silent = AddManager(w.world, {12.0f, 12.0f});
    silent->sourceMusic = nullptr;
    // A cycle here is 7 s of track, 150 of silence and 2 of change, 159 in all. At 400 s the third
    // track's silence is running, so no change is under way.
    w.Run(400.0);
    // The cycle ran on without a source: two tracks and their silences.
    EXPECT_FALSE(silent->isChange);
    EXPECT_GE(silent->idTrack, 1);
    EXPECT_EQ(w.audio.PlayLog().Size(), 0u);
}

}  // namespace
