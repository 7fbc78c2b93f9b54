/*
 * Turns JSON text into clips and controllers, collecting mistakes instead of stopping at the
 * first. LoadDirectory gathers the file texts and hands them to Load, which reads the clips of all
 * sources, adds them to the library and only then reads the controllers, whose states look clips
 * up there. A Reader walks one source and appends to the issue list its caller passed in; clips,
 * tracks and controllers count as good when that list has not grown while they were read. If
 * either pass adds an issue, Load takes the new clips out again and keeps no controller.
 */
#include "engine/animation/animation_library.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_hash.h"

namespace eng {

// Drops the field part when it is empty, so such an issue reads "arms.json: is not valid JSON"
// with no stray colon.
std::string AnimationAssetIssue::Text() const {
    return field.empty() ? file + ": " + reason : file + ": " + field + ": " + reason;
}

namespace {

using nlohmann::json;

// Stream formatting gives up to six significant digits and no trailing zeros, so 1.4 prints as
// "1.4" where std::to_string would give "1.400000".
std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// At the top of a document the path is empty and the key stands alone: "" and "clips" give
// "clips", while "clips[2]" and "tracks" give "clips[2].tracks".
std::string At(const std::string& at, std::string_view key) {
    return at.empty() ? std::string(key) : at + "." + std::string(key);
}

std::string Index(const std::string& at, size_t i) {
    return at + "[" + std::to_string(i) + "]";
}

// The field readers share one contract: on a missing or wrong value they return false and leave
// out as it was, so the defaults of the structs survive and reading can go on to find more
// mistakes. The issue list is held by reference and must outlive the Reader.
class Reader {
public:
    Reader(std::string file, std::vector<AnimationAssetIssue>& issues)
        : m_File(std::move(file)), m_Issues(issues) {}

    void Issue(const std::string& field, std::string reason) {
        m_Issues.push_back({m_File, field, std::move(reason)});
    }

    // Catches misspelled optional keys, which would otherwise be ignored and leave the default in
    // force. The value must already be known to be an object, because key() throws for other JSON
    // types.
    void RejectUnknown(const json& object, const std::string& at,
                       std::initializer_list<std::string_view> known) {
        for (auto it = object.begin(); it != object.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                Issue(At(at, it.key()), "unknown field");
    }

    // False does not always mean an issue: an absent optional field returns false quietly, while
    // one that is present but empty or of another type is reported even when optional.
    bool String(const json& o, std::string_view key, const std::string& at, std::string& out,
                bool required = true) {
        const auto it = o.find(key);
        if (it == o.end()) {
            if (required) Issue(At(at, key), "missing");
            return false;
        }
        if (!it->is_string() || it->get<std::string>().empty()) {
            Issue(At(at, key), "must be a non-empty string");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // Accepts whole numbers as well as decimals, so 2 and 2.0 read alike. Ranges are left to the
    // callers, who test the result.
    bool Number(const json& o, std::string_view key, const std::string& at, float& out, bool required) {
        const auto it = o.find(key);
        if (it == o.end()) {
            if (required) Issue(At(at, key), "missing");
            return false;
        }
        if (!it->is_number()) {
            Issue(At(at, key), "must be a number");
            return false;
        }
        out = it->get<float>();
        return true;
    }

    bool Bool(const json& o, std::string_view key, const std::string& at, bool& out) {
        const auto it = o.find(key);
        if (it == o.end()) return false;
        if (!it->is_boolean()) {
            Issue(At(at, key), "must be true or false");
            return false;
        }
        out = it->get<bool>();
        return true;
    }

    // An array field; absent is an empty list unless required.
    const json* Array(const json& o, std::string_view key, const std::string& at, bool required) {
        const auto it = o.find(key);
        if (it == o.end()) {
            if (required) Issue(At(at, key), "missing");
            return nullptr;
        }
        if (!it->is_array()) {
            Issue(At(at, key), "must be an array");
            return nullptr;
        }
        // Points into the parsed document, so it is usable only while that document lives; Load
        // keeps its documents through both passes.
        return &*it;
    }

    bool Object(const json& o, const std::string& at) {
        if (o.is_object()) return true;
        Issue(at, "must be an object");
        return false;
    }

    // The array and size tests come first in the chain, because v[0] throws on a const value that
    // is not an array and an index past the end is not checked.
    bool Vec3(const json& v, const std::string& at, glm::vec3& out) {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            Issue(at, "must be [x, y, z]");
            return false;
        }
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
        return true;
    }

    // known holds the clips of earlier loads, and clips the batch so far, shared by all sources,
    // so a name repeated in another file is caught too. A clip with an issue is left out, so a
    // controller that uses it also reports "no clip".
    void ReadClips(const json& root, std::deque<AnimationClip>& clips,
                   const std::deque<AnimationClip>& known) {
        const json* list = Array(root, "clips", "", false);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = Index("clips", i);
            AnimationClip clip;
            if (ReadClip((*list)[i], at, clip)) {
                const auto same = [&](const AnimationClip& c) { return c.name == clip.name; };
                if (std::any_of(known.begin(), known.end(), same) ||
                    std::any_of(clips.begin(), clips.end(), same))
                    Issue(At(at, "name"), "clip \"" + clip.name + "\" is defined twice");
                else
                    clips.push_back(std::move(clip));
            }
        }
    }

    // Names are compared with this batch in out and with earlier loads through lib, since new
    // controllers do not enter the library until the whole batch has passed.
    void ReadControllers(const json& root, const AnimationLibrary& lib, std::deque<AnimatorController>& out) {
        const json* list = Array(root, "controllers", "", false);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = Index("controllers", i);
            AnimatorController c;
            if (!ReadController((*list)[i], at, lib, c)) continue;
            const auto same = [&](const AnimatorController& o) { return o.name == c.name; };
            if (std::any_of(out.begin(), out.end(), same) || lib.FindController(c.name))
                Issue(At(at, "name"), "controller \"" + c.name + "\" is defined twice");
            else
                out.push_back(std::move(c));
        }
    }

private:
    bool ReadClip(const json& o, const std::string& at, AnimationClip& clip) {
        if (!Object(o, at)) return false;
        // Remembering the count lets one comparison at the end cover everything reported below,
        // nested tracks and events included.
        const size_t before = m_Issues.size();
        RejectUnknown(o, at, {"name", "length", "loop", "tracks", "events"});
        String(o, "name", at, clip.name);
        // The length comes before tracks and events because their times are checked against it. A
        // missing one leaves the default of 1 second, so a key at 1.5 then gives a second issue.
        if (Number(o, "length", at, clip.length, true) && !(clip.length > 0.0f))
            Issue(At(at, "length"), "must be above 0");
        Bool(o, "loop", at, clip.loop);
        if (const json* tracks = Array(o, "tracks", at, true))
            for (size_t i = 0; i < tracks->size(); ++i) {
                AnimationTrack track;
                if (ReadTrack((*tracks)[i], Index(At(at, "tracks"), i), clip.length, track))
                    clip.tracks.push_back(std::move(track));
            }
        if (const json* events = Array(o, "events", at, false))
            for (size_t i = 0; i < events->size(); ++i) {
                const std::string eat = Index(At(at, "events"), i);
                const json& e = (*events)[i];
                if (!Object(e, eat)) continue;
                RejectUnknown(e, eat, {"time", "name"});
                AnimationEvent ev;
                // The || stops at the first failure, so an event lacking both fields reports only
                // its time.
                if (!Number(e, "time", eat, ev.time, true) || !String(e, "name", eat, ev.name)) continue;
                // Both ends count as inside: with a length of 1.2, events at 0 and 1.2 pass and
                // one at 1.4 is reported.
                if (ev.time < 0.0f || ev.time > clip.length)
                    Issue(At(eat, "time"),
                          "time " + Num(ev.time) + " is outside the clip's length " + Num(clip.length));
                ev.hash = AnimationHash(ev.name);
                clip.events.push_back(std::move(ev));
            }
        // Events may stand in any order in the file. The stable sort keeps those with equal times
        // in file order, which is also the order Animator fires them in.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        return m_Issues.size() == before;
    }

    // Unlike events, keys are not sorted here: the file must give them in strictly rising order,
    // which the binary search in AnimationTrack::Sample depends on.
    bool ReadTrack(const json& o, const std::string& at, float length, AnimationTrack& track) {
        if (!Object(o, at)) return false;
        const size_t before = m_Issues.size();
        RejectUnknown(o, at, {"part", "property", "interpolation", "keys"});
        String(o, "part", at, track.part);
        std::string property;
        if (String(o, "property", at, property)) {
            if (property == "position")
                track.property = TrackProperty::Position;
            else if (property == "rotation")
                track.property = TrackProperty::Rotation;
            else if (property == "scale")
                track.property = TrackProperty::Scale;
            else
                Issue(At(at, "property"), "\"" + property + "\" is not position, rotation or scale");
        }
        std::string interp;
        if (String(o, "interpolation", at, interp, false)) {
            if (interp == "linear")
                track.interpolation = TrackInterpolation::Linear;
            else if (interp == "smooth")
                track.interpolation = TrackInterpolation::Smooth;
            else if (interp == "step")
                track.interpolation = TrackInterpolation::Step;
            else
                Issue(At(at, "interpolation"), "\"" + interp + "\" is not linear, smooth or step");
        }
        const json* keys = Array(o, "keys", at, true);
        // Sample returns zero for a track without keys, which would move a part to its parent's
        // origin or shrink it to nothing, so an empty list is refused.
        if (keys && keys->empty()) Issue(At(at, "keys"), "needs at least one key");
        if (keys)
            for (size_t i = 0; i < keys->size(); ++i) {
                const std::string kat = Index(At(at, "keys"), i);
                const json& k = (*keys)[i];
                TrackKey key;
                if (!k.is_array() || k.size() != 2 || !k[0].is_number()) {
                    Issue(kat, "must be [time, [x, y, z]]");
                    continue;
                }
                key.time = k[0].get<float>();
                if (!Vec3(k[1], kat, key.value)) continue;
                // Order is tested against the last stored key: with times 0, 0.5 and 0.5 the third
                // reports "time 0.5 does not follow 0.5". A key outside the clip gets only the
                // first message.
                if (key.time < 0.0f || key.time > length)
                    Issue(kat, "time " + Num(key.time) + " is outside the clip's length " + Num(length));
                else if (!track.keys.empty() && key.time <= track.keys.back().time)
                    Issue(kat, "time " + Num(key.time) + " does not follow " + Num(track.keys.back().time));
                // Stored even after a time issue, so the next key is compared with its neighbour
                // in the file; the count below still refuses the track.
                track.keys.push_back(key);
            }
        return m_Issues.size() == before;
    }

    // Matches exact lower-case names and leaves type alone on false, so the caller can word the
    // issue with the field's path.
    static bool ParseType(const std::string& s, ParameterType& type) {
        if (s == "float")
            type = ParameterType::Float;
        else if (s == "int")
            type = ParameterType::Int;
        else if (s == "bool")
            type = ParameterType::Bool;
        else if (s == "trigger")
            type = ParameterType::Trigger;
        else
            return false;
        return true;
    }

    static bool ParseMode(const std::string& s, ConditionMode& mode) {
        if (s == "if")
            mode = ConditionMode::If;
        else if (s == "ifNot")
            mode = ConditionMode::IfNot;
        else if (s == "greater")
            mode = ConditionMode::Greater;
        else if (s == "less")
            mode = ConditionMode::Less;
        else if (s == "equals")
            mode = ConditionMode::Equals;
        else if (s == "notEqual")
            mode = ConditionMode::NotEqual;
        else
            return false;
        return true;
    }

    // Gives a state's index, kAnyState, or -2 once an issue has been reported. "Any" is special
    // only under "from"; under "to" it is looked up like another state name. The states must have
    // been read before.
    int StateIndex(const AnimatorController& c, const json& o, std::string_view key, const std::string& at) {
        std::string name;
        if (!String(o, key, at, name)) return -2;
        if (name == "Any" && key == "from") return AnimatorTransition::kAnyState;
        const int s = c.FindState(name);
        if (s < 0) Issue(At(at, key), "no state \"" + name + "\"");
        return s < 0 ? -2 : s;
    }

    // Sections are read in order of dependence, whatever their order in the file: parameters
    // first, since states and conditions store indices into them, then states, which the default
    // state and the transitions name.
    bool ReadController(const json& o, const std::string& at, const AnimationLibrary& lib,
                        AnimatorController& c) {
        if (!Object(o, at)) return false;
        const size_t before = m_Issues.size();
        RejectUnknown(o, at, {"name", "parameters", "defaultState", "states", "transitions"});
        String(o, "name", at, c.name);
        if (const json* params = Array(o, "parameters", at, false))
            for (size_t i = 0; i < params->size(); ++i) {
                const std::string pat = Index(At(at, "parameters"), i);
                const json& p = (*params)[i];
                if (!Object(p, pat)) continue;
                RejectUnknown(p, pat, {"name", "type", "default"});
                AnimatorParameter param;
                std::string type;
                if (!String(p, "name", pat, param.name)) continue;
                // A parameter with an unknown type is still added below, so later uses of it are
                // not reported as missing too.
                if (String(p, "type", pat, type) && !ParseType(type, param.type))
                    Issue(At(pat, "type"), "\"" + type + "\" is not float, int, bool or trigger");
                // Values of all types are kept as float, with true as 1 and false as 0, so either
                // form of default is accepted for any type.
                if (const auto d = p.find("default"); d != p.end()) {
                    if (d->is_boolean())
                        param.defaultValue = d->get<bool>() ? 1.0f : 0.0f;
                    else if (d->is_number())
                        param.defaultValue = d->get<float>();
                    else
                        Issue(At(pat, "default"), "must be a number or true/false");
                }
                param.hash = AnimationHash(param.name);
                // Looked up before it is added, or it would find itself. The test is on the hash,
                // so two different names that share one are refused as well; nothing could tell
                // them apart later.
                if (c.FindParameter(param.hash) >= 0)
                    Issue(At(pat, "name"), "parameter \"" + param.name + "\" is defined twice");
                c.parameters.push_back(std::move(param));
            }
        if (const json* states = Array(o, "states", at, true)) {
            if (states->empty()) Issue(At(at, "states"), "needs at least one state");
            for (size_t i = 0; i < states->size(); ++i) {
                const std::string sat = Index(At(at, "states"), i);
                const json& s = (*states)[i];
                if (!Object(s, sat)) continue;
                RejectUnknown(s, sat, {"name", "clip", "speed", "speedParameter"});
                AnimatorState state;
                if (!String(s, "name", sat, state.name)) continue;
                state.hash = AnimationHash(state.name);
                if (c.FindState(state.hash) >= 0)
                    Issue(At(sat, "name"), "state \"" + state.name + "\" is defined twice");
                std::string clip;
                if (String(s, "clip", sat, clip)) {
                    // The state keeps the clip's address inside the library and not a copy, so the
                    // clip has to stay there as long as the controller is used.
                    state.clip = lib.FindClip(clip);
                    if (!state.clip) Issue(At(sat, "clip"), "no clip \"" + clip + "\"");
                }
                // Zero is allowed: Animator then leaves the state's time where it is.
                if (Number(s, "speed", sat, state.speed, false) && state.speed < 0.0f)
                    Issue(At(sat, "speed"), "must not be negative");
                std::string speedParam;
                if (String(s, "speedParameter", sat, speedParam, false)) {
                    state.speedParameter = c.FindParameter(AnimationHash(speedParam));
                    // The sign is tested first, because -1 cast to size_t would index far outside
                    // the list.
                    if (state.speedParameter < 0 ||
                        c.parameters[static_cast<size_t>(state.speedParameter)].type !=
                            ParameterType::Float) {
                        Issue(At(sat, "speedParameter"), "no float parameter \"" + speedParam + "\"");
                        state.speedParameter = -1;
                    }
                }
                // Added even when its clip is missing, so transitions that name this state do not
                // report it as unknown.
                c.states.push_back(std::move(state));
            }
        }
        std::string def;
        if (String(o, "defaultState", at, def)) {
            c.defaultState = c.FindState(def);
            // The issue already rules the controller out; 0 just keeps the index from staying
            // negative.
            if (c.defaultState < 0) {
                Issue(At(at, "defaultState"), "no state \"" + def + "\"");
                c.defaultState = 0;
            }
        }
        if (const json* transitions = Array(o, "transitions", at, false))
            for (size_t i = 0; i < transitions->size(); ++i)
                ReadTransition((*transitions)[i], Index(At(at, "transitions"), i), c);
        return m_Issues.size() == before;
    }

    // Returns nothing, because ReadController learns of a failure from the issue count.
    void ReadTransition(const json& o, const std::string& at, AnimatorController& c) {
        if (!Object(o, at)) return;
        RejectUnknown(o, at, {"from", "to", "conditions", "exitTime", "duration"});
        AnimatorTransition t;
        // Both ends are resolved before either is judged, so a wrong "from" and a wrong "to" show
        // up in the same run.
        t.from = StateIndex(c, o, "from", at);
        t.to = StateIndex(c, o, "to", at);
        // Presence of the field turns the exit time on, so a written 0 differs from no exit time
        // at all.
        t.hasExitTime = Number(o, "exitTime", at, t.exitTime, false);
        if (t.hasExitTime && t.exitTime < 0.0f) Issue(At(at, "exitTime"), "must not be negative");
        if (Number(o, "duration", at, t.duration, false) && t.duration < 0.0f)
            Issue(At(at, "duration"), "must not be negative");
        if (const json* conds = Array(o, "conditions", at, false))
            for (size_t i = 0; i < conds->size(); ++i) {
                const std::string cat = Index(At(at, "conditions"), i);
                const json& co = (*conds)[i];
                if (!Object(co, cat)) continue;
                RejectUnknown(co, cat, {"parameter", "mode", "threshold"});
                TransitionCondition cond;
                std::string param, mode;
                if (!String(co, "parameter", cat, param) || !String(co, "mode", cat, mode)) continue;
                cond.parameter = c.FindParameter(AnimationHash(param));
                if (cond.parameter < 0) {
                    Issue(At(cat, "parameter"), "no parameter \"" + param + "\"");
                    continue;
                }
                if (!ParseMode(mode, cond.mode)) {
                    Issue(At(cat, "mode"),
                          "\"" + mode + "\" is not if, ifNot, greater, less, equals or notEqual");
                    continue;
                }
                const ParameterType type = c.parameters[static_cast<size_t>(cond.parameter)].type;
                const bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
                const bool flagMode = cond.mode == ConditionMode::If || cond.mode == ConditionMode::IfNot;
                // A bool with "greater" gives true against false and is reported, and so is an int
                // with "if"; fitting pairs give equal values.
                if (flag != flagMode)
                    Issue(At(cat, "mode"), flag ? "a bool or trigger takes if or ifNot"
                                                : "a number takes greater, less, equals or notEqual");
                // Only number parameters need a threshold, since if and ifNot compare with zero.
                // One given for a flag must still be a number.
                Number(co, "threshold", cat, cond.threshold, !flag);
                t.conditions.push_back(cond);
            }
        // With neither, Animator would find the transition open at its first test. Conditions
        // skipped above are not counted, so a transition whose only condition failed gets this
        // issue too.
        if (!t.hasExitTime && t.conditions.empty())
            Issue(at, "needs a condition or an exit time, or it fires at once");
        // Drops a transition with an unresolved end, so -2 is not stored as a state index.
        if (t.from != -2 && t.to != -2) c.transitions.push_back(std::move(t));
    }

    std::string m_File;
    std::vector<AnimationAssetIssue>& m_Issues;
};

}  // namespace

// All files are read before any is parsed, so an unreadable folder or file returns false with the
// library unchanged.
bool AnimationLibrary::LoadDirectory(const std::filesystem::path& dir,
                                     std::vector<AnimationAssetIssue>& issues) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error-code overloads turn a missing folder into an issue instead of an exception.
    // Subfolders are not entered, and the extension must match exactly.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) {
        issues.push_back({dir.string(), "", "cannot read the folder: " + ec.message()});
        return false;
    }
    // Folder iteration has no fixed order; sorting makes the order of issues, and which of two
    // clips with one name is reported, the same on each run.
    std::sort(files.begin(), files.end());
    std::vector<Source> sources;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Catches a file that could not be opened. An empty one passes with empty text, which Load
        // then reports as invalid JSON.
        if (!in) {
            issues.push_back({f.filename().string(), "", "cannot be read"});
            return false;
        }
        sources.push_back({f.filename().string(), text.str()});
    }
    return Load(sources, issues);
}

bool AnimationLibrary::Load(const std::vector<Source>& sources, std::vector<AnimationAssetIssue>& issues) {
    // The caller's list may already hold issues of earlier calls, so only growth from here on
    // counts as failure.
    const size_t before = issues.size();
    const size_t clipsBefore = m_Clips.size();
    std::vector<json> docs(sources.size());
    std::deque<AnimationClip> clips;
    for (size_t i = 0; i < sources.size(); ++i) {
        Reader r(sources[i].file, issues);
        // The false argument makes a parse error return a discarded value instead of throwing.
        // is_object is false for it, so the controller pass skips that document.
        docs[i] = json::parse(sources[i].text, nullptr, false);
        if (docs[i].is_discarded()) {
            r.Issue("", "is not valid JSON");
            continue;
        }
        if (!docs[i].is_object()) {
            r.Issue("", "must be a JSON object");
            continue;
        }
        r.RejectUnknown(docs[i], "", {"clips", "controllers"});
        r.ReadClips(docs[i], clips, m_Clips);
    }
    // Clips first, so a controller can use a clip of any file.
    for (auto& c : clips) m_Clips.push_back(std::move(c));
    std::deque<AnimatorController> controllers;
    for (size_t i = 0; i < sources.size(); ++i)
        if (docs[i].is_object()) Reader(sources[i].file, issues).ReadControllers(docs[i], *this, controllers);
    if (issues.size() != before) {
        // New clips were appended at the end, so cutting back to the old size removes exactly
        // those: 4 clips plus 3 new ones go from 7 back to 4. The controllers that point at them
        // are local and go too.
        m_Clips.resize(clipsBefore);
        return false;
    }
    // Moving a controller leaves its states' clip pointers valid, because they aim at elements of
    // m_Clips.
    for (auto& c : controllers) m_Controllers.push_back(std::move(c));
    return true;
}

// Compares names one by one and gives null when none matches. Load refuses repeated names, so the
// first match is the only one.
const AnimationClip* AnimationLibrary::FindClip(std::string_view name) const {
    for (const AnimationClip& c : m_Clips)
        if (c.name == name) return &c;
    return nullptr;
}

const AnimatorController* AnimationLibrary::FindController(std::string_view name) const {
    for (const AnimatorController& c : m_Controllers)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace eng
