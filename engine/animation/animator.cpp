/*
 * Plays the clips of a controller's states on the transforms of a model. Bind finds the parts,
 * remembers their rest values and builds a table from state and channel to track, which
 * SampleChannel reads. Step works in a fixed order: it advances the current state and one fading
 * in, firing events, ends a finished fade, starts at most one transition and writes the pose. The
 * setters change m_Values, which transition tests and state speeds read at the next step.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"

namespace eng {

namespace {

// Searches depth-first from the root itself, so among parts with the same name the first one met
// wins.
GameObject* FindPart(GameObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (Transform* child : root.GetTransform().Children())
        if (GameObject* found = FindPart(child->GetGameObject(), name)) return found;
    return nullptr;
}

glm::vec3 ReadLocal(const Transform& t, TrackProperty property) {
    switch (property) {
        case TrackProperty::Position:
            return t.LocalPosition();
        case TrackProperty::Scale:
            return t.LocalScale();
        case TrackProperty::Rotation:
            break;
    }
    // Signed angles, so a rest of -10 blends with a key of 10 the short way.
    glm::vec3 e = t.LocalEulerAngles();
    // 350 becomes -10 and 190 becomes -170, while 180 stays.
    for (int i = 0; i < 3; ++i)
        if (e[i] > 180.0f) e[i] -= 360.0f;
    return e;
}

}  // namespace

void Animator::SetController(const AnimatorController* controller) {
    Bind(controller, nullptr);
}

void Animator::SetController(const AnimatorOverrideController& overrides) {
    Bind(&overrides.Base(), &overrides);
}

int Animator::ChannelOf(std::string_view part, TrackProperty property) const {
    for (size_t i = 0; i < m_Channels.size(); ++i) {
        const GameObject* go = m_Channels[i].part.Get();
        if (go && go->Name() == part && m_Channels[i].property == property) return static_cast<int>(i);
    }
    return -1;
}

void Animator::Bind(const AnimatorController* controller, const AnimatorOverrideController* overrides) {
    // Put the old parts back at rest, so a new set starts from the model's pose.
    for (const Channel& c : m_Channels)
        if (GameObject* go = c.part.Get()) {
            Transform& t = go->GetTransform();
            if (c.property == TrackProperty::Position)
                t.SetLocalPosition(c.rest);
            else if (c.property == TrackProperty::Scale)
                t.SetLocalScale(c.rest);
            else
                t.SetLocalRotation(EulerToQuat(c.rest));
        }
    m_Controller = controller;
    m_StateClips.clear();
    m_Channels.clear();
    m_Tracks.clear();
    m_Values.clear();
    m_Current = m_Next = -1;
    m_Time = m_NextTime = m_Fade = 0.0f;
    // With no state to play, m_Controller stays null, which makes Step, Play and the setters
    // return early while m_Current is -1.
    if (!controller || controller->states.empty()) {
        m_Controller = nullptr;
        return;
    }
    // Overrides are resolved once, here, so a later change to them shows only after another
    // SetController.
    for (const AnimatorState& s : controller->states)
        m_StateClips.push_back(overrides ? overrides->Resolve(s.clip) : s.clip);
    for (const AnimationClip* clip : m_StateClips) {
        if (!clip) continue;
        for (const AnimationTrack& track : clip->tracks) {
            // All states share one channel for a given part and property, so its rest value is
            // read once.
            if (ChannelOf(track.part, track.property) >= 0) continue;
            GameObject* part = FindPart(GetGameObject(), track.part);
            if (!part) continue;  // a model without that part simply does not move it
            m_Channels.push_back(
                {Ref<GameObject>(part), track.property, ReadLocal(part->GetTransform(), track.property)});
        }
    }
    const size_t channels = m_Channels.size();
    // One row for each state: with 3 channels, state 2 and channel 1 sit at index 7. -1 marks a
    // channel the state's clip does not move.
    m_Tracks.assign(m_StateClips.size() * channels, -1);
    for (size_t s = 0; s < m_StateClips.size(); ++s) {
        const AnimationClip* clip = m_StateClips[s];
        if (!clip) continue;
        for (size_t k = 0; k < clip->tracks.size(); ++k) {
            const int c = ChannelOf(clip->tracks[k].part, clip->tracks[k].property);
            if (c >= 0) m_Tracks[s * channels + static_cast<size_t>(c)] = static_cast<int>(k);
        }
    }
    // Kept in the order of the controller's parameters, so an index from FindParameter serves both
    // lists.
    for (const AnimatorParameter& p : controller->parameters) m_Values.push_back(p.defaultValue);
    EnterState(std::clamp(controller->defaultState, 0, static_cast<int>(controller->states.size()) - 1),
               false);
    WritePose();
}

// A trigger stays set until Begin takes a transition that tests it, so one raised during a fade
// waits for the fade to end.
void Animator::SetTrigger(uint32_t hash) {
    SetBool(hash, true);
}
void Animator::ResetTrigger(uint32_t hash) {
    SetBool(hash, false);
}

void Animator::SetBool(uint32_t hash, bool value) {
    SetFloat(hash, value ? 1.0f : 0.0f);
}

// Ints and bools are stored as floats too, so whole numbers are exact up to 16777216. An unknown
// hash is ignored.
void Animator::SetFloat(uint32_t hash, float value) {
    if (!m_Controller) return;
    const int i = m_Controller->FindParameter(hash);
    if (i >= 0) m_Values[static_cast<size_t>(i)] = value;
}

void Animator::SetInteger(uint32_t hash, int value) {
    SetFloat(hash, static_cast<float>(value));
}

float Animator::GetFloat(uint32_t hash) const {
    if (!m_Controller) return 0.0f;
    const int i = m_Controller->FindParameter(hash);
    return i >= 0 ? m_Values[static_cast<size_t>(i)] : 0.0f;
}

bool Animator::GetBool(uint32_t hash) const {
    return GetFloat(hash) != 0.0f;
}
// Rounds to the nearest whole number instead of cutting, so 2.6 reads as 3.
int Animator::GetInteger(uint32_t hash) const {
    return static_cast<int>(std::lround(GetFloat(hash)));
}

// Drops a running fade and starts the state from 0 even if it is already playing. The pose is
// written at once, without waiting for a Step.
bool Animator::Play(uint32_t stateHash) {
    if (!m_Controller) return false;
    const int s = m_Controller->FindState(stateHash);
    if (s < 0) return false;
    m_Next = -1;
    EnterState(s, false);
    WritePose();
    return true;
}

const AnimatorState* Animator::CurrentState() const {
    return m_Controller && m_Current >= 0 ? &m_Controller->states[static_cast<size_t>(m_Current)] : nullptr;
}

const AnimatorState* Animator::NextState() const {
    return m_Controller && m_Next >= 0 ? &m_Controller->states[static_cast<size_t>(m_Next)] : nullptr;
}

// m_Time is not wrapped, so 5 seconds into a 2 second looping clip gives 2.5. A state without a
// clip counts as finished, which lets exit times up to 1 pass.
float Animator::NormalizedTime() const {
    if (m_Current < 0) return 0.0f;
    const AnimationClip* clip = m_StateClips[static_cast<size_t>(m_Current)];
    return clip ? m_Time / clip->length : 1.0f;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const TransitionCondition& c : t.conditions) {
        const float v = m_Values[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0.0f;
                break;
            case ConditionMode::IfNot:
                ok = v == 0.0f;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = std::fabs(v - c.threshold) < 1e-4f;
                break;
            case ConditionMode::NotEqual:
                ok = std::fabs(v - c.threshold) >= 1e-4f;
                break;
        }
        if (!ok) return false;
    }
    // An exit time above 1 waits for later loops: 1.5 on a 2 second clip opens after 3 seconds.
    if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
    return true;
}

int Animator::FindTransition() const {
    const auto& all = m_Controller->transitions;
    // The first pass takes transitions from Any, the second those of the current state, so Any
    // wins wherever it stands in the list. Within a pass the earlier entry wins.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < all.size(); ++i) {
            const AnimatorTransition& t = all[i];
            const bool any = t.from == AnimatorTransition::kAnyState;
            if (pass == 0 ? !any : t.from != m_Current) continue;
            if (any && t.to == m_Current) continue;  // Any never restarts the state it is in
            if (ConditionsHold(t)) return static_cast<int>(i);
        }
    return -1;
}

void Animator::Begin(const AnimatorTransition& t) {
    // Uses up only the triggers this transition tests; others stay set for a later one.
    for (const TransitionCondition& c : t.conditions)
        if (m_Controller->parameters[static_cast<size_t>(c.parameter)].type == ParameterType::Trigger)
            m_Values[static_cast<size_t>(c.parameter)] = 0.0f;
    // A duration of 0 cuts at once, which also keeps m_FadeDuration above 0 for the division in
    // Step.
    if (t.duration <= 0.0f) {
        m_Next = -1;
        EnterState(t.to, false);
        return;
    }
    m_FadeDuration = t.duration;
    m_Fade = 0.0f;
    EnterState(t.to, true);
}

void Animator::EnterState(int state, bool asNext) {
    if (asNext) {
        m_Next = state;
        m_NextTime = 0.0f;
        m_NextFresh = true;
    } else {
        m_Current = state;
        m_Time = 0.0f;
        m_Fresh = true;
    }
}

float Animator::StateSpeed(int state) const {
    const AnimatorState& s = m_Controller->states[static_cast<size_t>(state)];
    float speed = s.speed;
    if (s.speedParameter >= 0) speed *= m_Values[static_cast<size_t>(s.speedParameter)];
    return speed;
}

void Animator::Advance(int state, float& time, bool& fresh, float dt) {
    const AnimationClip* clip = m_StateClips[static_cast<size_t>(state)];
    const float before = time;
    // A negative speed is held at 0, so time does not run backwards.
    time += dt * std::max(StateSpeed(state), 0.0f);
    // Without progress the fresh flag is kept, so an event at 0 still fires once time moves.
    if (time <= before) return;
    // The first advance of a state includes its start, so an event at 0 fires.
    const bool fromStart = fresh;
    fresh = false;
    if (!clip || !onEvent || clip->events.empty()) return;
    // The start is excluded and the end included, so an event at 0.5 fires in the step from 0.4 to
    // 0.5 and not again from 0.5 to 0.6.
    const auto passes = [&](float at) { return (at > before || (fromStart && at >= before)) && at <= time; };
    const float len = clip->length;
    if (!clip->loop) {
        for (const AnimationEvent& e : clip->events)
            if (passes(e.time)) onEvent(e);
        return;
    }
    // One step may span several loops: from 0.9 to 2.1 in a 1 second clip covers loops 0 to 2, and
    // an event at 0.95 fires at 0.95 and 1.95.
    const auto firstLoop = static_cast<int64_t>(std::floor(before / len));
    const auto lastLoop = static_cast<int64_t>(std::floor(time / len));
    for (int64_t loop = firstLoop; loop <= lastLoop; ++loop)
        for (const AnimationEvent& e : clip->events) {
            // An event at the loop's end is the next loop's start: fire it once.
            if (loop > firstLoop && e.time >= len) continue;
            if (passes(static_cast<float>(loop) * len + e.time)) onEvent(e);
        }
}

glm::vec3 Animator::SampleChannel(int state, float time, int channel) const {
    const size_t channels = m_Channels.size();
    const int track = m_Tracks[static_cast<size_t>(state) * channels + static_cast<size_t>(channel)];
    if (track < 0) return m_Channels[static_cast<size_t>(channel)].rest;
    // A track index exists only for a state with a clip, so the pointer needs no test here.
    const AnimationClip& clip = *m_StateClips[static_cast<size_t>(state)];
    float t = std::max(time, 0.0f);
    // At 5 seconds a looping 2 second clip is sampled at 1, and one that does not loop holds its
    // end.
    t = clip.loop ? std::fmod(t, clip.length) : std::min(t, clip.length);
    return clip.tracks[static_cast<size_t>(track)].Sample(t);
}

// Writes every channel whose part still exists, at rest if the state does not move it, so nothing
// lingers from an earlier state. Rotations are mixed as angles and converted afterwards.
void Animator::WritePose() {
    for (size_t i = 0; i < m_Channels.size(); ++i) {
        GameObject* go = m_Channels[i].part.Get();
        if (!go) continue;
        const int c = static_cast<int>(i);
        glm::vec3 v = SampleChannel(m_Current, m_Time, c);
        if (m_Next >= 0) v = glm::mix(v, SampleChannel(m_Next, m_NextTime, c), m_Fade);
        Transform& t = go->GetTransform();
        switch (m_Channels[i].property) {
            case TrackProperty::Position:
                t.SetLocalPosition(v);
                break;
            case TrackProperty::Rotation:
                t.SetLocalRotation(EulerToQuat(v));
                break;
            case TrackProperty::Scale:
                t.SetLocalScale(v);
                break;
        }
    }
}

void Animator::Step(float dt) {
    if (!m_Controller || dt < 0.0f) return;
    Advance(m_Current, m_Time, m_Fresh, dt);
    if (m_Next >= 0) {
        Advance(m_Next, m_NextTime, m_NextFresh, dt);
        // The fade follows dt and not the states' speeds: a duration of 0.5 with steps of 0.125
        // ends on the fourth.
        m_Fade += dt / m_FadeDuration;
        if (m_Fade >= 1.0f) {
            // The incoming state takes its time and fresh flag along, so its clip goes on without
            // a jump.
            m_Current = m_Next;
            m_Time = m_NextTime;
            m_Fresh = m_NextFresh;
            m_Next = -1;
            m_Fade = 0.0f;
        }
    }
    // One transition per step; a cross-fade runs to its end before the next.
    if (m_Next < 0) {
        // Tested after the advance, so exit times see this step's time. A state entered here is
        // posed at 0 and first advances in the next step.
        const int t = FindTransition();
        if (t >= 0) Begin(m_Controller->transitions[static_cast<size_t>(t)]);
    }
    WritePose();
}

void Animator::Update() {
    Step(Time::DeltaTime());
}

}  // namespace eng
