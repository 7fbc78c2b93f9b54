/*
 * Finds parameters and states by linear search over their hashes and swaps clips through override
 * pairs; the first match wins, and -1 means none.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/animation_hash.h"

namespace eng {

int AnimatorController::FindParameter(uint32_t hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(uint32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    return FindState(AnimationHash(name));
}

void AnimatorOverrideController::Add(const AnimationClip* original, const AnimationClip* replacement) {
    if (!original) return;
    // Overwriting in place keeps at most one pair per original, so Resolve can stop at its first
    // match.
    for (auto& pair : m_Pairs)
        if (pair.first == original) {
            pair.second = replacement;
            return;
        }
    m_Pairs.emplace_back(original, replacement);
}

const AnimationClip* AnimatorOverrideController::Resolve(const AnimationClip* original) const {
    // Resolves a single step: with pairs A to B and B to C, A gives B. A null replacement gives
    // the original.
    for (const auto& pair : m_Pairs)
        if (pair.first == original) return pair.second ? pair.second : original;
    return original;
}

}  // namespace eng
