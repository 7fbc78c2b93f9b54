/*
 * Reads the hand-held items and the shared item and camera motion from a JSON document into a
 * HandItemsConfig. LoadHandItemsConfig fetches the document and ReadHandItemsConfig walks it, with
 * one small reader for each kind of nested object. Problems are added to a list of issues and
 * reading goes on, so one pass can show many of them. The readers may therefore leave half-filled
 * values behind, and the loader hands out a config only when the list is empty.
 */
#include "game/equipment/hand_items_config.h"

#include <array>
#include <string_view>

#include "engine/animation/animation_library.h"
#include "engine/core/asset_directory.h"
#include "game/content/sound_synth.h"
#include "game/core/config/config_document.h"
#include "game/core/config/json_object_reader.h"

namespace Tarnwick {

namespace {

using namespace Vornholt::Equipment;
using Vornholt::CameraPhysicsPreset;
using Vornholt::CameraMotionState;
using Vornholt::CameraShakeSettings;
using Vornholt::RecoilForce;
using Vornholt::SpringForce;
using Vornholt::SpringSettings;
using Vornholt::SoundPlayer;
using Vornholt::ItemSelection::Method;

// Turns a name in the file into an enum value. A missing or empty name leaves out at its default;
// an unknown one leaves it too, but reports the names that would do, as in "Loud" is none of
// Random, RandomExcludeLast, Sequence.
template <typename E, size_t N>
void ReadNamed(JsonObjectReader& r, std::string_view key, E& out,
               const std::array<std::pair<std::string_view, E>, N>& names, Presence presence = Presence::Optional) {
    std::string text;
    r.Read(key, text, presence);
    if (text.empty()) return;
    std::string list;
    for (const auto& [name, value] : names) {
        if (name == text) {
            out = value;
            return;
        }
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    r.Report(key, "\"" + text + "\" is none of " + list);
}

// The file must spell the names exactly as they stand here. The count is part of the array's type
// and has to change with the list.
constexpr std::array<std::pair<std::string_view, SurfaceEffects>, 6> kEffects{{
    {"SoftFootstep", SurfaceEffects::SoftFootstep},
    {"HardFootstep", SurfaceEffects::HardFootstep},
    {"BulletHit", SurfaceEffects::BulletHit},
    {"Slash", SurfaceEffects::Slash},
    {"Stab", SurfaceEffects::Stab},
    {"Hit", SurfaceEffects::Hit},
}};
constexpr std::array<std::pair<std::string_view, Method>, 3> kSelections{{
    {"Random", Method::Random},
    {"RandomExcludeLast", Method::RandomExcludeLast},
    {"Sequence", Method::Sequence},
}};

// Writes to out only when the list has exactly n numbers, so a wrong length keeps the default
// whole: [1, 2] for a three-part vector is reported and changes nothing. The callers pass the
// address of x and rely on the vector's floats lying side by side.
void ReadVec(JsonObjectReader& r, std::string_view key, float* out, size_t n, Presence presence) {
    if (!r.Array(key, presence)) return;
    std::vector<float> v;
    r.Read(key, v);
    if (v.size() != n) {
        r.Report(key, "needs " + std::to_string(n) + " numbers, but has " + std::to_string(v.size()));
        return;
    }
    for (size_t i = 0; i < n; ++i) out[i] = v[i];
}
void ReadVec3(JsonObjectReader& r, std::string_view key, glm::vec3& out, Presence presence = Presence::Optional) {
    ReadVec(r, key, &out.x, 3, presence);
}
void ReadVec2(JsonObjectReader& r, std::string_view key, glm::vec2& out, Presence presence = Presence::Optional) {
    ReadVec(r, key, &out.x, 2, presence);
}

// {"clips": ["Chop"], "volume": [0.5, 0.6], "pitch": [0.9, 1.1], "delay": 0.05}
void ReadSound(JsonObjectReader& r, DelayedSound& out) {
    std::vector<std::string> names;
    r.Read("clips", names);
    if (names.empty()) r.Report("clips", "needs at least one sound");
    std::vector<eng::AudioClipPtr> clips;
    // An unknown name is reported under its own index and left out, so the later names are still
    // checked.
    for (size_t i = 0; i < names.size(); ++i) {
        bool found = false;
        for (int s = 0; s < static_cast<int>(SynthSound::Count) && !found; ++s)
            if (names[i] == SoundSynth::Name(static_cast<SynthSound>(s))) {
                clips.push_back(SoundSynth::Make(static_cast<SynthSound>(s)));
                found = true;
            }
        if (!found) r.Report(JsonObjectReader::ElementPath("clips", i), "\"" + names[i] + "\" is no sound of the game");
    }
    // These ranges hold when the file gives none; they are checked below in either case.
    glm::vec2 volume{0.5f, 0.75f}, pitch{0.9f, 1.1f};
    ReadVec2(r, "volume", volume);
    ReadVec2(r, "pitch", pitch);
    // Equal ends are allowed and give a fixed value. [0.6, 0.5] is reported, and so is a pitch
    // that starts at 0, though a volume may start there.
    if (volume.x < 0.0f || volume.y < volume.x) r.Report("volume", "needs 0 <= least <= most");
    if (pitch.x <= 0.0f || pitch.y < pitch.x) r.Report("pitch", "needs 0 < least <= most");
    r.Read("delay", out.Delay, NumberRule::NonNegative, Presence::Optional);
    // The player is built even after a report; the loader drops the whole config in that case.
    out.Sound = SoundPlayer(std::move(clips), volume, pitch);
}

void ReadSoundAt(JsonObjectReader& r, std::string_view key, DelayedSound& out) {
    r.ReadObject(key, [&](JsonObjectReader& s) { ReadSound(s, out); }, Presence::Optional);
}

// {"force": [x, y, z], "distribution": 3}
void ReadForce(JsonObjectReader& r, std::string_view key, SpringForce& out) {
    r.ReadObject(
        key,
        [&](JsonObjectReader& f) {
            // The force is gathered in locals and stored in one go, because SpringForce takes both
            // parts in its constructor. Without "distribution" it is 1.
            glm::vec3 force{0.0f};
            int32_t spread = 1;
            ReadVec3(f, "force", force, Presence::Required);
            f.Read("distribution", spread, CountRange{1, 100}, Presence::Optional);
            out = SpringForce(force, spread);
        },
        Presence::Optional);
}

void ReadKick(JsonObjectReader& r, std::string_view key, ForceModule& out) {
    r.ReadObject(
        key,
        [&](JsonObjectReader& k) {
            // Being present is what turns the kick on: "jump": {} enables it with the forces out
            // already holds, and leaving the key out keeps it as it was.
            out.Enabled = true;
            ReadForce(k, "position", out.PositionForce);
            ReadForce(k, "rotation", out.RotationForce);
        },
        Presence::Optional);
}

// A swing's kick: rotation in degrees, position in hundredths.
void ReadRecoil(JsonObjectReader& r, std::string_view key, RecoilForce& out) {
    r.ReadObject(
        key,
        [&](JsonObjectReader& k) {
            ReadVec3(k, "rotation", out.m_RotForce);
            ReadVec3(k, "position", out.m_PosForce);
            k.Read("distribution", out.Distribution, CountRange{1, 100}, Presence::Optional);
            // A kick that is present but names no jitter gets this one, in place of whatever the
            // type itself starts with.
            glm::vec3 jitter{0.2f, 0.3f, 0.2f};
            ReadVec3(k, "jitter", jitter);
            out.JitterForce = {jitter.x, jitter.y, jitter.z};
        },
        Presence::Optional);
}

void ReadSprings(JsonObjectReader& r, SpringSettings& out) {
    r.ReadObject(
        "springs",
        [&](JsonObjectReader& s) {
            // Each key is paired with a pointer into out, so one body fills both springs. A spring
            // that is named must give stiffness and damping together; one that is left out keeps
            // its settings.
            for (auto [key, data] : {std::pair{"position", &out.Position}, {"rotation", &out.Rotation}})
                s.ReadObject(
                    key,
                    [&](JsonObjectReader& d) {
                        ReadVec3(d, "stiffness", data->Stiffness, Presence::Required);
                        ReadVec3(d, "damping", data->Damping, Presence::Required);
                    },
                    Presence::Optional);
        },
        Presence::Optional);
}

void ReadBob(JsonObjectReader& r, BobModule& out) {
    r.ReadObject(
        "bob",
        [&](JsonObjectReader& b) {
            // As with kicks, an empty "bob" object is enough to switch the bob on.
            out.Enabled = true;
            b.Read("speed", out.BobSpeed, NumberRule::Positive, Presence::Optional);
            ReadVec3(b, "position", out.PositionAmplitude);
            ReadVec3(b, "rotation", out.RotationAmplitude);
        },
        Presence::Optional);
}

// Sway has no switch to set here: each field left out simply keeps its value.
void ReadSway(JsonObjectReader& r, SwayModule& out) {
    r.ReadObject(
        "sway",
        [&](JsonObjectReader& s) {
            s.Read("maxLookInput", out.MaxLookInput, NumberRule::Positive, Presence::Optional);
            ReadVec3(s, "lookPosition", out.LookPositionSway);
            ReadVec3(s, "lookRotation", out.LookRotationSway);
            ReadVec3(s, "strafePosition", out.StrafePositionSway);
            ReadVec3(s, "strafeRotation", out.StrafeRotationSway);
            ReadVec3(s, "fall", out.FallSway);
        },
        Presence::Optional);
}

void ReadItemMotion(JsonObjectReader& r, EquipmentPhysicsInfo& out) {
    ReadSway(r, out.Sway);
    ReadKick(r, "jump", out.Jump);
    ReadKick(r, "step", out.WalkStepForce);
    // Only the springs, the bob and the enter kick on position come from the file. The states'
    // offsets, noise, exit forces and rotation kick keep the defaults of their types, and the
    // crouch state is not read at all.
    for (auto [key, state] :
         {std::pair{"idle", &out.IdleState}, {"walk", &out.WalkState}, {"aim", &out.AimState}})
        r.ReadObject(
            key,
            [&](JsonObjectReader& s) {
                ReadSprings(s, state->SpringSettings);
                ReadBob(s, state->Bob);
                ReadForce(s, "enterPosition", state->PosEnterForce);
            },
            Presence::Optional);
}

void ReadCameraMotion(JsonObjectReader& r, CameraPhysicsPreset& out) {
    ReadSway(r, out.Sway);
    ReadKick(r, "jump", out.Jump);
    r.ReadObject(
        "landing",
        [&](JsonObjectReader& l) {
            ReadVec2(l, "speedRange", out.FallImpact.FallImpactRange, Presence::Required);
            // Equal speeds are refused too: [4, 4] is reported, [4, 12] passes.
            if (out.FallImpact.FallImpactRange.y <= out.FallImpact.FallImpactRange.x)
                l.Report("speedRange", "the full-effect speed must be above the least one");
            ReadForce(l, "position", out.FallImpact.PosForce);
            ReadForce(l, "rotation", out.FallImpact.RotForce);
        },
        Presence::Optional);
    r.ReadObject(
        "shakes",
        [&](JsonObjectReader& s) {
            ReadSprings(s, out.CameraShakes.ShakeSpringSettings);
            s.ReadObject(
                "explosion",
                [&](JsonObjectReader& e) {
                    // A reference into out, so fields the file leaves out keep their defaults. The
                    // decay is not a field of the file; it is set below whenever an explosion is
                    // given.
                    CameraShakeSettings& shake = out.CameraShakes.ExplosionShake;
                    ReadVec3(e, "position", shake.PositionAmplitude);
                    ReadVec3(e, "rotation", shake.RotationAmplitude);
                    e.Read("duration", shake.Duration, NumberRule::Positive, Presence::Optional);
                    e.Read("speed", shake.Speed, NumberRule::Positive, Presence::Optional);
                    // Fades out over the shake.
                    shake.Decay = eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
                },
                Presence::Optional);
        },
        Presence::Optional);
    for (auto [key, state] : {std::pair{"idle", &out.IdleState}, {"walk", &out.WalkState}})
        r.ReadObject(
            key,
            [&](JsonObjectReader& s) {
                ReadSprings(s, state->SpringSettings);
                ReadBob(s, state->Bob);
                ReadKick(s, "step", state->StepForce);
            },
            Presence::Optional);
    // Aim takes a bob alone; springs or a step kick written under it are not read.
    r.ReadObject("aim", [&](JsonObjectReader& s) { ReadBob(s, out.AimState.Bob); }, Presence::Optional);
}

void ReadToggle(JsonObjectReader& r, std::string_view key, EquipmentItemInfo::ToggleWeaponStateModule& out) {
    r.ReadObject(
        key,
        [&](JsonObjectReader& t) {
            t.Read("duration", out.Duration, NumberRule::NonNegative, Presence::Optional);
            t.Read("animationSpeed", out.AnimationSpeed, NumberRule::Positive, Presence::Optional);
            t.ReadObjects("sounds", out.Audio, ReadSound, Presence::Optional);
            t.ReadObjects(
                "cameraForces", out.CameraForces,
                [](JsonObjectReader& f, DelayedCameraForce& force) {
                    // Delay and force sit side by side in the file, while the struct nests the
                    // force, so it is built from locals as in ReadForce.
                    f.Read("delay", force.Delay, NumberRule::NonNegative, Presence::Optional);
                    glm::vec3 v{0.0f};
                    int32_t spread = 1;
                    ReadVec3(f, "force", v, Presence::Required);
                    f.Read("distribution", spread, CountRange{1, 100}, Presence::Optional);
                    force.Force = SpringForce(v, spread);
                },
                Presence::Optional);
        },
        Presence::Optional);
}

void ReadSwing(JsonObjectReader& r, MeleeWeaponInfo::SwingData& out) {
    // The range allows two values, 0 and 1; another index is reported.
    r.Read("animation", out.AnimationIndex, CountRange{0, 1}, Presence::Optional);
    r.Read("cooldown", out.Cooldown, NumberRule::Positive);
    r.Read("castDelay", out.CastDelay, NumberRule::NonNegative);
    // The two may be equal: with a cooldown of 0.8, a delay of 0.8 passes and 0.9 is reported.
    if (out.CastDelay > out.Cooldown) r.Report("castDelay", "must not be longer than the cooldown");
    r.Read("speed", out.AnimationSpeed, NumberRule::Positive, Presence::Optional);
    ReadSoundAt(r, "swingSound", out.SwingAudio);
    ReadSoundAt(r, "hitSound", out.HitAudio);
    ReadRecoil(r, "swingKick", out.SwingCamForces);
    ReadRecoil(r, "hitKick", out.HitCamForces);
}

void ReadMelee(JsonObjectReader& r, MeleeWeaponInfo& out) {
    auto& m = out.MeleeSettings;
    ReadNamed(r, "impactEffect", m.ImpactEffect, kEffects);
    r.Read("resetSwingsIfNotUsed", m.ResetSwingsIfNotUsed, Presence::Optional);
    ReadNamed(r, "swingSelection", m.SwingSelection, kSelections);
    r.ReadObjects("swings", m.Swings, ReadSwing);
    // Catches an empty list as well as one that could not be read, so a config that loads has a
    // first swing for each item with melee settings.
    if (m.Swings.empty()) r.Report("swings", "needs at least one swing");
}

// Holds one replacement while it is read, since the list reader fills objects and HandItemClips
// keeps pairs.
struct ClipSwapSpec {
    std::string clip, with;
};

void ReadClips(JsonObjectReader& r, std::string_view key, HandItemClips& out, const eng::AnimationLibrary* library) {
    r.ReadObject(
        key,
        [&](JsonObjectReader& c) {
            c.ReadName("controller", out.controller);
            // Without a library the names are read but not looked up. An empty name is skipped, as
            // there is nothing to find.
            if (library && !out.controller.empty() && !library->FindController(out.controller))
                c.Report("controller", "\"" + out.controller + "\" is no state machine in animation/");
            std::vector<ClipSwapSpec> swaps;
            c.ReadObjects(
                "replace", swaps,
                [library](JsonObjectReader& w, ClipSwapSpec& swap) {
                    w.ReadName("clip", swap.clip);
                    w.ReadName("with", swap.with);
                    for (auto [field, name] : {std::pair{"clip", &swap.clip}, {"with", &swap.with}})
                        if (library && !name->empty() && !library->FindClip(*name))
                            w.Report(field, "\"" + *name + "\" is no clip in animation/");
                },
                Presence::Optional);
            // Kept in the file's order; the strings are moved, so swaps is spent after this loop.
            for (ClipSwapSpec& swap : swaps) out.replace.emplace_back(std::move(swap.clip), std::move(swap.with));
        },
        Presence::Required);
}

void ReadItem(JsonObjectReader& r, HandItemConfig& out, const eng::AnimationLibrary* library) {
    r.ReadName("name", out.name);
    r.Read("kind", out.kind);
    // Bare hands may go without a mesh and have no "tool" machine; the other kinds need a mesh
    // name and read both "arms" and "tool".
    const bool hands = out.kind == WeaponType::Unarmed;
    if (hands)
        r.Read("mesh", out.mesh, Presence::Optional);
    else
        r.ReadName("mesh", out.mesh);
    ReadVec3(r, "grip", out.grip);
    r.Read("scale", out.scale, NumberRule::Positive, Presence::Optional);
    r.Read("damage", out.damage, NumberRule::NonNegative, Presence::Optional);
    r.Read("reach", out.reach, NumberRule::Positive, Presence::Optional);
    r.Read("castRadius", out.castRadius, NumberRule::Positive, Presence::Optional);
    r.Read("handOverSeconds", out.delayEquip, NumberRule::NonNegative, Presence::Optional);
    ReadClips(r, "arms", out.arms, library);
    if (!hands) ReadClips(r, "tool", out.tool, library);

    // The settings the item's kind reads; every kind has the hand-over.
    EquipmentItemInfo* info = nullptr;
    // Each accepted kind makes its own info type, keeps a plain pointer to its base in info and
    // moves the ownership to out.info. The move leaves the object where it is, so the pointer
    // still holds for the two toggles after the switch.
    switch (out.kind) {
        case WeaponType::Unarmed: {
            auto u = std::make_unique<UnarmedInfo>();
            ReadMelee(r, *u);
            r.ReadObject(
                "unarmed",
                [&](JsonObjectReader& a) {
                    a.Read("alwaysShowArms", u->UnarmedSettings.AlwaysShowArms, Presence::Optional);
                    a.Read("armsShowSeconds", u->UnarmedSettings.ArmsShowDuration, NumberRule::Positive,
                           Presence::Optional);
                    ReadSoundAt(a, "showArmsSound", u->UnarmedSettings.ShowArmsAudio);
                },
                Presence::Optional);
            info = u.get();
            out.info = std::move(u);
            break;
        }
        // These three kinds differ in play but read the same settings, so a hook or hammer needs
        // its swings too.
        case WeaponType::Melee:
        case WeaponType::Hook:
        case WeaponType::Hammer: {
            auto m = std::make_unique<MeleeWeaponInfo>();
            ReadMelee(r, *m);
            info = m.get();
            out.info = std::move(m);
            break;
        }
        case WeaponType::Throwable: {
            auto t = std::make_unique<ThrowingWeaponInfo>();
            // Thrown items have no swings; their cooldown, sounds and impact effect come from
            // "throw" instead.
            r.ReadObject("throw", [&](JsonObjectReader& w) {
                w.Read("animationSpeed", t->Throwing.AnimThrowSpeed, NumberRule::Positive, Presence::Optional);
                w.Read("cooldown", t->Throwing.Cooldown, NumberRule::Positive);
                w.ReadObjects("sounds", t->Throwing.ThrowAudio, ReadSound, Presence::Optional);
                ReadSoundAt(w, "hitSound", t->Throwing.HitAudio);
                ReadNamed(w, "impactEffect", t->Throwing.ImpactEffect, kEffects);
            });
            info = t.get();
            out.info = std::move(t);
            break;
        }
        case WeaponType::Projectile:
        case WeaponType::Bow:
            // Returning here matters: info is still null, and the lines after the switch use it.
            r.Report("kind", "guns and bows are built with the ranged weapons, not from this file");
            return;
    }
    ReadToggle(r, "equip", info->Equipping);
    ReadToggle(r, "unequip", info->Unequipping);
}

}  // namespace

// Gives the first exact match, or null. The pointer leads into items and holds only while that
// list is not changed.
const HandItemConfig* HandItemsConfig::Find(std::string_view name) const {
    for (const HandItemConfig& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

// Adds to issues without clearing it, so the caller can gather problems from several steps in one
// list.
void ReadHandItemsConfig(const nlohmann::json& document, const std::string& file, const eng::AnimationLibrary* library,
                         HandItemsConfig& out, std::vector<ConfigIssue>& issues) {
    IssueCollector collector{file, issues};
    JsonObjectReader root(document, "", collector);
    if (!root.IsObject()) return;
    root.AllowDoc();
    root.ReadObjects("items", out.items,
                     [library](JsonObjectReader& r, HandItemConfig& item) { ReadItem(r, item, library); });
    if (out.items.empty()) root.Report("items", "needs at least one item (the bare hands come first)");
    // Each item is compared with those before it, so the later one gets the blame. Three items of
    // one name give three reports: item 1 against 0, and item 2 against 0 and 1. Nameless items
    // are not counted as duplicates of each other.
    for (size_t i = 0; i < out.items.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (!out.items[i].name.empty() && out.items[i].name == out.items[j].name)
                collector.Report(JsonObjectReader::ElementPath("items", i) + ".name",
                                 "\"" + out.items[i].name + "\" is already item " + std::to_string(j));
    root.ReadObject("itemMotion", [&](JsonObjectReader& r) { ReadItemMotion(r, out.itemMotion); });
    root.ReadObject("cameraMotion", [&](JsonObjectReader& r) { ReadCameraMotion(r, out.cameraMotion); });
    // Has to come after the reads above, since a field not yet asked for would count as unknown.
    root.ReportUnknownFields();
}

HandItemsLoadResult LoadHandItemsConfig(const eng::AnimationLibrary* library) {
    HandItemsLoadResult result;
    // Shares its list with the call to ReadHandItemsConfig below, so trouble with the file and
    // trouble with its fields end up together in the result.
    IssueCollector collector{kHandItemsFile, result.issues};
    const std::optional<nlohmann::json> document =
        ReadConfigDocument(eng::AssetDirectory() / "config" / kHandItemsFile, collector);
    if (!document) return result;
    auto config = std::make_shared<HandItemsConfig>();
    ReadHandItemsConfig(*document, kHandItemsFile, library, *config, result.issues);
    // All or nothing: a single issue leaves config unset, and the caller finds the reasons in
    // issues.
    if (result.issues.empty()) result.config = std::move(config);
    return result;
}

}  // namespace Tarnwick
