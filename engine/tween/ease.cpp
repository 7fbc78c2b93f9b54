/*
 * Maps tween progress to an eased value for a chosen curve. EaseValue settles both ends of the
 * range first, so the formulas behind it only see progress strictly between 0 and 1. Simple curves
 * are computed in its switch, while bounce, elastic and flash shapes go through helpers that the
 * in, out and in-out variants share. Back and elastic curves can leave the 0 to 1 range in
 * between.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas of equal steepness, each shifted to its own centre and floor. Since n equals d
// squared, they join at height 1: at t = 2/d the second arc gives 0.25 + 0.75, and the third
// 0.0625 + 0.9375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic shapes share the phase shift that makes the curve start at 0.
struct ElasticShape {
    float amplitude;
    float period;
    float shift;
};

ElasticShape MakeElastic(const EaseParams& p) {
    // An amplitude below 1 would push 1/a outside the domain of asin and turn the curve into NaN.
    float a = std::max(1.0f, std::isfinite(p.amplitude) ? p.amplitude : 1.0f);
    float period = (std::isfinite(p.period) && p.period > 0.0f) ? p.period : 0.3f;
    // With amplitude 1 the asin is a quarter turn, so a period of 0.3 gives a shift of 0.075.
    return {a, period, period / (2.0f * kPi) * std::asin(1.0f / a)};
}

float InElastic(float t, const ElasticShape& e) {
    float u = t - 1.0f;
    return -(e.amplitude * std::exp2(10.0f * u) * std::sin((u - e.shift) * 2.0f * kPi / e.period));
}

float OutElastic(float t, const ElasticShape& e) {
    return e.amplitude * std::exp2(-10.0f * t) * std::sin((t - e.shift) * 2.0f * kPi / e.period) + 1.0f;
}

float InOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}

// Splits progress into n passes that alternate direction. With 3 flashes and t = 0.5, s is 1.5, so
// pass 1 is half done; OutFlash shapes that to 0.75 and the odd pass mirrors it to 0.25.
float Flash(Ease ease, float t, int flashes) {
    int n = std::max(1, flashes);
    float s = t * static_cast<float>(n);
    // Rounding can lift s to n when t is just under 1; the cap keeps that in the last pass with u
    // = 1.
    int pass = std::min(static_cast<int>(s), n - 1);
    float u = s - static_cast<float>(pass);
    float shaped = ease == Ease::InFlash    ? u * u
                   : ease == Ease::OutFlash ? 1.0f - (1.0f - u) * (1.0f - u)
                                            : InOutQuad(u);
    return pass % 2 == 0 ? shaped : 1.0f - shaped;
}

bool IsFlash(Ease ease) {
    return ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

}  // namespace

const char* EaseName(Ease ease) {
    // Indexed by the enum's numeric value, so the order here must match the declaration of Ease.
    static constexpr const char* kNames[] = {
        "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",     "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InExpo",
        "OutExpo",     "InOutExpo", "InBack",     "OutBack",      "InOutBack", "InBounce",   "OutBounce",
        "InOutBounce", "InElastic", "OutElastic", "InOutElastic", "InFlash",   "OutFlash",   "InOutFlash",
    };
    const auto index = static_cast<size_t>(ease);
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

float EaseValue(Ease ease, float t, const EaseParams& params) {
    // Written as a negation so that NaN also returns 0.
    if (!(t > 0.0f)) return 0.0f;
    // An even number of flashes finishes on a backward pass and so ends at 0. Returning exact ends
    // also hides residues such as InExpo's 2^-10 at t = 0.
    if (t >= 1.0f) return IsFlash(ease) && std::max(1, params.flashes) % 2 == 0 ? 0.0f : 1.0f;

    const float s = std::isfinite(params.overshoot) ? params.overshoot : 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return InOutQuad(t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(2.0f - 2.0f * t, 3.0f) * 0.5f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - std::pow(2.0f - 2.0f * t, 4.0f) * 0.5f;
        case Ease::InExpo:
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::exp2(10.0f - 20.0f * t)) * 0.5f;
        case Ease::InBack:
            // The negative square term dominates early, dipping below 0: with s = 1.70158, t = 0.5
            // gives about -0.088.
            return (s + 1.0f) * t * t * t - s * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            float c = s * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return u * u * ((c + 1.0f) * u - c) * 0.5f;
            u -= 2.0f;
            return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
        case Ease::InElastic:
            return InElastic(t, MakeElastic(params));
        case Ease::OutElastic:
            return OutElastic(t, MakeElastic(params));
        case Ease::InOutElastic: {
            ElasticShape e = MakeElastic(params);
            // Each half runs a full curve at double speed and half height; both give 0.5 at the
            // middle.
            return t < 0.5f ? InElastic(2.0f * t, e) * 0.5f : (OutElastic(2.0f * t - 1.0f, e) + 1.0f) * 0.5f;
        }
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return Flash(ease, t, params.flashes);
    }
    // Reached only by a value that matches no case, which then behaves as linear.
    return t;
}

}  // namespace eng
