#pragma once
// A world with a silent audio system and helpers to make clips of a known length.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace audio_test {

// Mono 16-bit clip of `seconds` at 1 kHz sampling: easy arithmetic on lengths.
inline eng::AudioClipPtr Tone(const std::string& name, float seconds) {
    std::vector<int16_t> pcm(static_cast<size_t>(seconds * 1000.0f), 1000);
    return eng::AudioClip::FromPcm16(name, 1, 1000, std::move(pcm));
}

struct SilentWorld {
    eng::World world;
    eng::AudioSystem& audio = world.AddSystem<eng::AudioSystem>(eng::AudioOptions{.headless = true});

    eng::AudioSource* AddSource(const std::string& name = "source") {
        return world.CreateObject(name)->AddComponent<eng::AudioSource>();
    }
    void Run(float seconds, float dt = 0.02f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) world.Tick(dt);
    }
};

}  // namespace audio_test
