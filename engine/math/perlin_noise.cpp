#include "engine/math/perlin_noise.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/math/mathf.h"

namespace eng {
namespace {

constexpr int kPeriod = 256;

// A fixed shuffle of 0..255, doubled so that lookups of p[p[x] + y] never wrap.
// Built at compile time from a fixed seed: the noise never changes between builds.
constexpr std::array<uint8_t, 2 * kPeriod> MakePermutation() {
    std::array<uint8_t, 2 * kPeriod> table{};
    for (int i = 0; i < kPeriod; ++i) table[size_t(i)] = uint8_t(i);
    uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = kPeriod - 1; i > 0; --i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const size_t j = size_t((state >> 33) % uint64_t(i + 1));
        std::swap(table[size_t(i)], table[j]);
    }
    for (int i = 0; i < kPeriod; ++i) table[size_t(kPeriod + i)] = table[size_t(i)];
    return table;
}

constexpr std::array<uint8_t, 2 * kPeriod> kPermutation = MakePermutation();

// Dot product of the offset with one of eight gradients: the four diagonals
// (length sqrt 2) and the four axes. With these the raw noise stays in [-1, 1].
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

// 6t^5 - 15t^4 + 10t^3: zero slope and curvature at both ends, so cells join smoothly.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Beyond this every float is a whole number, and int conversion may overflow.
constexpr float kLargestDirectIndex = 16777216.0f;

// Lattice index wrapped into the period; the mask turns negative values into
// their positive twins. Only huge coordinates pay for fmod.
int LatticeIndex(float floored) {
    const float wrapped =
        std::fabs(floored) < kLargestDirectIndex ? floored : std::fmod(floored, float(kPeriod));
    return int(wrapped) & (kPeriod - 1);
}

int Hash(int xi, int yi) {
    return kPermutation[size_t(kPermutation[size_t(xi)] + yi)];
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;

    const float x0 = std::floor(x);
    const float y0 = std::floor(y);
    const float fx = x - x0;
    const float fy = y - y0;
    const int xi = LatticeIndex(x0);
    const int yi = LatticeIndex(y0);
    const int xj = (xi + 1) & (kPeriod - 1);
    const int yj = (yi + 1) & (kPeriod - 1);

    const float n00 = Gradient(Hash(xi, yi), fx, fy);
    const float n10 = Gradient(Hash(xj, yi), fx - 1.0f, fy);
    const float n01 = Gradient(Hash(xi, yj), fx, fy - 1.0f);
    const float n11 = Gradient(Hash(xj, yj), fx - 1.0f, fy - 1.0f);

    const float u = Fade(fx);
    const float v = Fade(fy);
    const float noise = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);

    return Clamp01(0.5f + 0.5f * noise);
}

}  // namespace eng
