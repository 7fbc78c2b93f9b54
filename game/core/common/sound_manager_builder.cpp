/*
 * Assembles the sound manager on a new object, with one child object per audio source, and fills
 * its tables from the bank. The world owns the objects; the returned pointer is for access.
 */
#include "game/core/common/sound_manager_builder.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/core/common/sound_bank.h"
#include "game/core/common/sound_manager.h"

namespace Tarnwick {

namespace {
eng::AudioSource* AddSource(eng::World& world, eng::GameObject& owner, const char* name) {
    auto* source = world.CreateObject(name, &owner.GetTransform())->AddComponent<eng::AudioSource>();
    // Blend 0 makes the source 2-D, so the distance to the listener doesn't change its loudness.
    source->SetSpatialBlend(0.0f);
    // A track must end by itself, as the manager times the silence and the next track.
    source->SetLoop(false);
    return source;
}
}  // namespace

SoundManager* BuildSoundManager(eng::World& world) {
    // Declared first so that it lasts until the function returns, with the sources and clip lists
    // already in place.
    eng::World::DeferAwakeScope wireFirst(world);
    eng::GameObject* go = world.CreateObject(SoundManager::kObjectName);
    auto* manager = go->AddComponent<SoundManager>();
    manager->sourceOther = AddSource(world, *go, "SourceOther");
    manager->sourceUI = AddSource(world, *go, "SourceUI");
    manager->sourceMusic = AddSource(world, *go, "SourceMusic");
    SoundBank::Fill(*manager);
    return manager;
}

}  // namespace Tarnwick
