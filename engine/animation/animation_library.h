#pragma once
// Clips and controllers read from JSON files (assets/animation/*.json):
//   { "clips": [ { "name", "length", "loop"?, "tracks": [ { "part",
//       "property": "position"|"rotation"|"scale", "interpolation"?:
//       "linear"|"smooth"|"step", "keys": [[time, [x, y, z]], ...] } ],
//       "events"?: [ { "time", "name" } ] } ],
//     "controllers": [ { "name", "parameters": [ { "name", "type":
//       "float"|"int"|"bool"|"trigger", "default"? } ], "defaultState",
//       "states": [ { "name", "clip", "speed"?, "speedParameter"? } ],
//       "transitions": [ { "from": state|"Any", "to", "conditions"?: [
//       { "parameter", "mode": "if"|"ifNot"|"greater"|"less"|"equals"|
//       "notEqual", "threshold"? } ], "exitTime"?, "duration"? } ] } ] }
// Controllers may use clips of any file. Every mistake is reported with its
// file, field and reason; a library with mistakes keeps nothing.
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"

namespace eng {

struct AnimationAssetIssue {
    std::string file;    // "arms.json"
    std::string field;   // "clips[2].tracks[0].keys[3]"; empty for the whole file
    std::string reason;  // "time 1.4 is past the clip's length 1.2"

    std::string Text() const;  // "file: field: reason"
};

class AnimationLibrary {
public:
    struct Source {
        std::string file;
        std::string text;
    };

    // Every *.json of the folder, in name order.
    bool LoadDirectory(const std::filesystem::path& dir, std::vector<AnimationAssetIssue>& issues);
    bool Load(const std::vector<Source>& sources, std::vector<AnimationAssetIssue>& issues);

    const AnimationClip* FindClip(std::string_view name) const;
    const AnimatorController* FindController(std::string_view name) const;
    size_t ClipCount() const { return m_Clips.size(); }
    size_t ControllerCount() const { return m_Controllers.size(); }

private:
    // Deques keep addresses stable: states and animators point at clips.
    std::deque<AnimationClip> m_Clips;
    std::deque<AnimatorController> m_Controllers;
};

}  // namespace eng
