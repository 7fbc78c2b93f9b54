#pragma once
// Plays an AnimatorController on the named parts of the model under this
// object. Setting a controller binds each animated part (found by object
// name, depth-first from this object) and records its rest pose; a channel
// that a state's clip does not animate rests there. Each Update advances the
// state machine by the frame's scaled time and writes the pose; Step does the
// same for a given time. Set parameters by the hash of their name
// (AnimationHash); unknown hashes are ignored. Triggers stay set until a
// transition consumes them. Disabling the component freezes the pose.
//
// Nothing here allocates after SetController.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {

class Animator : public Component {
public:
    // Both keep a pointer to the base controller and its clips, which must
    // outlive this component (the library does). nullptr clears.
    void SetController(const AnimatorController* controller);
    void SetController(const AnimatorOverrideController& overrides);
    const AnimatorController* Controller() const { return m_Controller; }

    void SetTrigger(uint32_t hash);
    void ResetTrigger(uint32_t hash);
    void SetBool(uint32_t hash, bool value);
    void SetFloat(uint32_t hash, float value);
    void SetInteger(uint32_t hash, int value);
    bool GetBool(uint32_t hash) const;
    float GetFloat(uint32_t hash) const;
    int GetInteger(uint32_t hash) const;

    // Jumps to the state at once (no fade); false if there is none.
    bool Play(uint32_t stateHash);

    // The state playing; during a cross-fade, the one fading out.
    const AnimatorState* CurrentState() const;
    // The state fading in, or nullptr.
    const AnimatorState* NextState() const;
    float NormalizedTime() const;  // of the current state; grows past 1 on loops
    float TransitionWeight() const { return m_Next >= 0 ? m_Fade : 0.0f; }
    bool InTransition() const { return m_Next >= 0; }

    // Called for every event whose time the playback passes, once per loop,
    // for both states of a cross-fade.
    std::function<void(const AnimationEvent&)> onEvent;

    void Step(float dt);
    void Update() override;

private:
    struct Channel {
        Ref<GameObject> part;
        TrackProperty property = TrackProperty::Rotation;
        glm::vec3 rest{0.0f};
    };

    void Bind(const AnimatorController* controller, const AnimatorOverrideController* overrides);
    int ChannelOf(std::string_view part, TrackProperty property) const;
    int FindTransition() const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Begin(const AnimatorTransition& t);
    void EnterState(int state, bool asNext);
    float StateSpeed(int state) const;
    void Advance(int state, float& time, bool& fresh, float dt);
    glm::vec3 SampleChannel(int state, float time, int channel) const;
    void WritePose();

    const AnimatorController* m_Controller = nullptr;
    std::vector<const AnimationClip*> m_StateClips;  // per state, after overrides
    std::vector<Channel> m_Channels;
    std::vector<int> m_Tracks;    // [state * channels + channel] -> track index or -1
    std::vector<float> m_Values;  // per parameter
    int m_Current = -1;
    int m_Next = -1;
    float m_Time = 0.0f;  // seconds into the current state's clip, unwrapped
    float m_NextTime = 0.0f;
    bool m_Fresh = false;  // not yet advanced since entered
    bool m_NextFresh = false;
    float m_Fade = 0.0f;  // 0..1 weight of the next state
    float m_FadeDuration = 0.0f;
};

}  // namespace eng
