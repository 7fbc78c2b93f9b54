/*
 * Fades a source's volume with tweens in a silent world. The tests show that a fade follows the
 * scaled game clock, ends with its source and clamps its target.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "tests/engine/audio/audio_test_support.h"

namespace {

class AudioFadeTest : public testing::Test {
protected:
    audio_test::SilentWorld w;
    // Must come after `w`, since the tween system is installed into that world.
    eng::TweenSystem& tweens = eng::TweenSystem::Install(w.world);
    eng::AudioSource* source = w.AddSource();
};

TEST_F(AudioFadeTest, FadesOnTheGameClockThenCompletes) {
    int done = 0;
    eng::AudioTweens::Fade(*source, 0.0f, 1.0f).SetEase(eng::Ease::Linear).OnComplete([&] { ++done; });
    w.Run(0.5f);
    // Half of a linear fade from 1 to 0; the tolerance covers about one 0.02 s frame.
    EXPECT_NEAR(source->Volume(), 0.5f, 0.03f);
    w.world.Time().timeScale = 0.0f;  // the settings screen pauses fades with the game
    w.Run(1.0f);
    EXPECT_NEAR(source->Volume(), 0.5f, 0.03f);
    EXPECT_EQ(done, 0);
    w.world.Time().timeScale = 1.0f;
    w.Run(0.6f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(AudioFadeTest, BelongsToTheSource) {
    auto fade = eng::AudioTweens::Fade(tweens.Engine(), *source, 0.0f, 1.0f);
    EXPECT_TRUE(eng::Tween::IsTweening(source));
    w.Run(0.1f);
    w.world.Destroy(&source->GetGameObject());
    w.Run(0.1f);  // the fade stops without touching the destroyed source
    // The handle can still be asked after its target is destroyed.
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(AudioFadeTest, EndIsClampedLikeTheVolume) {
    // The target of 4 is outside the volume range, so the fade must finish at exactly 1.
    eng::AudioTweens::Fade(*source, 4.0f, 0.1f);
    source->SetVolume(0.2f);
    w.Run(0.2f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

}  // namespace
