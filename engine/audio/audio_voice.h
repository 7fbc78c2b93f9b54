#pragma once
// One sounding clip of a source: the source's own clip or a one-shot. The
// time position is kept here whether or not a device plays it, so a silent
// run reports the same playback as a real one.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"

namespace eng {

struct AudioVoice {
    AudioClipPtr clip;
    double time = 0.0;  // seconds into the clip
    float volumeScale = 1.0f;
    bool active = false;
    bool loop = false;
    bool restart = false;  // the output has to (re)start it at `time`
    // Filled by the audio system each frame, then handed to the output.
    float gain = 0.0f;
    glm::vec3 outputPosition{0.0f, 0.0f, -1.0f};  // listener space, output axes
    uint32_t handle = 0;                          // the output's voice, 0 when none
    bool outputPaused = false;
};

}  // namespace eng
