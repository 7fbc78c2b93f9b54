#pragma once
// A state machine of clips: named parameters (float, integer, bool,
// trigger), states that each play a clip at a speed (optionally times a float
// parameter), and transitions that fire on conditions and/or an exit time and
// cross-fade over a duration. Transitions from "Any" state are checked first,
// then those of the current state, in list order; the first that holds wins
// and consumes the triggers it tested. Built and validated by AnimationLibrary.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace eng {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    uint32_t hash = 0;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    int parameter = 0;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the source state
    float duration = 0.0f;  // cross-fade, seconds
};

struct AnimatorState {
    std::string name;
    uint32_t hash = 0;
    const AnimationClip* clip = nullptr;  // owned by the library
    float speed = 1.0f;
    int speedParameter = -1;  // float parameter multiplying the speed, or -1
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    int FindParameter(uint32_t hash) const;
    int FindState(uint32_t hash) const;
    int FindState(std::string_view name) const;
};

// Replaces a base controller's clips pair by pair (clip to replace, its
// replacement); states whose clip has no pair keep it.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(const AnimatorController& base) : m_Base(&base) {}

    const AnimatorController& Base() const { return *m_Base; }
    // A later pair for the same original replaces the earlier one; a null
    // original is ignored.
    void Add(const AnimationClip* original, const AnimationClip* replacement);
    const AnimationClip* Resolve(const AnimationClip* original) const;
    size_t PairCount() const { return m_Pairs.size(); }

private:
    const AnimatorController* m_Base;
    std::vector<std::pair<const AnimationClip*, const AnimationClip*>> m_Pairs;
};

}  // namespace eng
