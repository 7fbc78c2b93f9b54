#include "engine/math/random_generator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

uint32_t RotateLeft(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Spreads a 64-bit seed over the whole state, so nearby seeds give unrelated sequences.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
    const uint64_t a = SplitMix64(seed);
    const uint64_t b = SplitMix64(seed);
    SetState({uint32_t(a), uint32_t(a >> 32), uint32_t(b), uint32_t(b >> 32)});
}

void RandomGenerator::SetState(const State& state) {
    m_State = state;
    // The all-zero state would only ever produce zeros.
    if (std::all_of(m_State.begin(), m_State.end(), [](uint32_t word) { return word == 0; })) {
        m_State[0] = 1;
    }
}

uint32_t RandomGenerator::NextUInt() {
    State& s = m_State;
    const uint32_t result = RotateLeft(s[1] * 5u, 7) * 9u;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

float RandomGenerator::UnitFromBits(uint32_t bits) {
    // Dividing by 2^24 - 1 rather than multiplying by its reciprocal keeps both ends exact.
    return float(bits >> 8) / 16777215.0f;
}

float RandomGenerator::MapUnitToRange(float unit, float min, float max) {
    const float value = std::lerp(min, max, unit);
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float RandomGenerator::Range(float min, float max) {
    return MapUnitToRange(Value(), min, max);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const uint32_t span = uint32_t(int64_t(max) - int64_t(min));
    // Multiply-shift with rejection of the few values that would bias the low results.
    uint64_t product = uint64_t(NextUInt()) * span;
    uint32_t low = uint32_t(product);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = uint64_t(NextUInt()) * span;
            low = uint32_t(product);
        }
    }
    return int(int64_t(min) + int64_t(product >> 32));
}

float RandomGenerator::Value() {
    return UnitFromBits(NextUInt());
}

glm::vec2 RandomGenerator::InsideUnitCircle() {
    // sqrt of the radius keeps the density even over the area.
    const float radius = std::sqrt(Value());
    const float angle = kTwoPi * Value();
    return glm::vec2(radius * std::cos(angle), radius * std::sin(angle));
}

glm::vec3 RandomGenerator::OnUnitSphere() {
    // Uniform height and angle give a uniform sphere (Archimedes).
    const float z = Range(-1.0f, 1.0f);
    const float angle = kTwoPi * Value();
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return glm::vec3(ring * std::cos(angle), ring * std::sin(angle), z);
}

glm::vec3 RandomGenerator::InsideUnitSphere() {
    const glm::vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

glm::quat RandomGenerator::RotationUniform() {
    // Shoemake's subgroup method: uniform over all rotations.
    const float u1 = Value();
    const float a = kTwoPi * Value();
    const float b = kTwoPi * Value();
    const float r1 = std::sqrt(1.0f - u1);
    const float r2 = std::sqrt(u1);
    return glm::normalize(glm::quat(r2 * std::cos(b), r1 * std::sin(a), r1 * std::cos(a), r2 * std::sin(b)));
}

}  // namespace eng
