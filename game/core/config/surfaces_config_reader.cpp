/*
 * Turns a folder of surface files into one SurfacesConfig, gathering the problems it meets rather
 * than stopping at the first. Each file becomes one SurfaceDef, and the tag owners and the default
 * surface are carried from file to file, so clashes between files are found. The config is handed
 * out only if the issue list stays empty; otherwise the caller gets the issues and a null config.
 */
#include <algorithm>
#include <map>
#include <system_error>

#include "engine/core/asset_directory.h"
#include "game/content/particle_presets.h"
#include "game/content/sound_synth.h"
#include "game/core/config/config_document.h"
#include "game/core/config/json_object_reader.h"
#include "game/core/config/surfaces_config.h"

namespace Tarnwick {

namespace {

bool IsSoundName(const std::string& name) {
    for (int i = 0; i < static_cast<int>(SynthSound::Count); ++i)
        if (name == SoundSynth::Name(static_cast<SynthSound>(i))) return true;
    return false;
}

// A list that is not two numbers in rising order leaves `out` as it was, so the struct's default
// range stays. [0.9, 1.1] and [1, 1] are accepted, [1.1, 0.9] is reported.
void ReadRange(JsonObjectReader& r, std::string_view key, glm::vec2& out) {
    std::vector<float> v;
    r.Read(key, v, NumberRule::NonNegative);
    if (v.size() != 2 || v[0] > v[1]) {
        r.Report(key, "needs [least, most] with least <= most");
        return;
    }
    out = {v[0], v[1]};
}

void ReadEffect(JsonObjectReader& r, SurfaceEffectDef& out) {
    r.Read("sounds", out.sounds);
    for (size_t i = 0; i < out.sounds.size(); ++i)
        if (!IsSoundName(out.sounds[i]))
            r.Report(JsonObjectReader::ElementPath("sounds", i), "\"" + out.sounds[i] + "\" is no synthesised sound");
    ReadRange(r, "volume", out.volume);
    ReadRange(r, "pitch", out.pitch);
    r.Read("particles", out.particles, Presence::Optional);
    if (!out.particles.empty() && !ParticlePresets::Find(out.particles))
        r.Report("particles", "\"" + out.particles + "\" is no particle look");
}

// One surface's file; `tagOwner` holds the tags of the surfaces read before it.
void ReadSurface(JsonObjectReader& root, SurfaceDef& s, SurfacesConfig& config,
                 std::map<std::string, std::string>& tagOwner) {
    root.Read("registeredTags", s.registeredTags);
    for (size_t i = 0; i < s.registeredTags.size(); ++i) {
        const std::string& tag = s.registeredTags[i];
        const std::string path = JsonObjectReader::ElementPath("registeredTags", i);
        // An empty string has no such character either, so it counts as blank. Other tags go to
        // the first surface that lists them; a repeat is reported, also within one file.
        if (tag.find_first_not_of(" \t") == std::string::npos) {
            root.Report(path, "a tag must not be blank");
        } else if (auto [it, added] = tagOwner.emplace(tag, s.name); !added) {
            root.Report(path, "\"" + tag + "\" already belongs to the surface " + it->second);
        }
    }
    bool isDefault = false;
    root.Read("isDefault", isDefault, Presence::Optional);
    if (isDefault) {
        if (!config.defaultSurface.empty())
            root.Report("isDefault", "the surface " + config.defaultSurface + " is the default already");
        else
            config.defaultSurface = s.name;
    }
    // Without these objects the effects keep their defaults: no sounds, no particles.
    root.ReadObject(
        "softFootstep", [&s](JsonObjectReader& r) { ReadEffect(r, s.softFootstep); }, Presence::Optional);
    root.ReadObject(
        "fallImpact", [&s](JsonObjectReader& r) { ReadEffect(r, s.fallImpact); }, Presence::Optional);
    root.ReadObject("bulletHit", [&s](JsonObjectReader& r) { ReadEffect(r, s.bulletHit); });
}

}  // namespace

std::filesystem::path DefaultSurfacesDir() {
    return eng::AssetDirectory() / "surfaces";
}

SurfacesLoadResult LoadSurfacesConfig(const std::filesystem::path& dir) {
    SurfacesLoadResult result;
    auto config = std::make_shared<SurfacesConfig>();
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // If the folder cannot be opened, the error code overload yields an end iterator, so the loop
    // is skipped and the empty list is reported below.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting fixes which surface owns a doubled tag or default
    // and which one is blamed.
    std::sort(files.begin(), files.end());
    IssueCollector folder{"surfaces/", result.issues};
    if (files.empty()) folder.Report("", "no surface definitions (*.json) in " + dir.string());

    std::map<std::string, std::string> tagOwner;
    for (const auto& file : files) {
        IssueCollector collector{"surfaces/" + file.filename().string(), result.issues};
        ReadConfigFile(file, collector, [&](JsonObjectReader& root) {
            // The reference holds for this callback alone: the next file's emplace_back may move
            // the vector's elements.
            SurfaceDef& s = config->surfaces.emplace_back();
            s.name = file.stem().string();
            ReadSurface(root, s, *config, tagOwner);
        });
    }
    // An empty folder has its own issue already.
    if (!files.empty() && config->defaultSurface.empty())
        folder.Report("", "no surface is marked \"isDefault\": untagged objects would show nothing");
    if (result.issues.empty()) result.config = std::move(config);
    return result;
}

}  // namespace Tarnwick
