#include "game/content/sea_floor_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

#include "engine/render/mesh_builder.h"

namespace Tarnwick::art {

using namespace eng;

namespace {

constexpr float kCell = 2.5f;  // sand quads; a whole number of them per period
constexpr int kCellsPerPeriod = static_cast<int>(kSeaFloorPeriod / kCell);
constexpr int kRocksPerPeriod = 7;

// Sand and stone as the sunlight leaves them 30 m down: dimmer and cooler
// than on a beach, so the floor reads as deep rather than glaring.
constexpr glm::vec4 kSand{0.58f, 0.56f, 0.44f, 1.0f};
constexpr glm::vec4 kSandDark{0.48f, 0.47f, 0.37f, 1.0f};
constexpr glm::vec4 kRock{0.36f, 0.39f, 0.40f, 1.0f};
constexpr glm::vec4 kRockDark{0.26f, 0.29f, 0.31f, 1.0f};

uint32_t Hash(int x, int z, uint32_t salt) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Unit(uint32_t h) {
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

int Wrap(int i) {
    return ((i % kCellsPerPeriod) + kCellsPerPeriod) % kCellsPerPeriod;
}

// Gentle dunes from waves with a whole number of crests per period, plus a
// little roughness per grid point (wrapped, so it repeats with them).
float SandHeight(int i, int k) {
    const float w = glm::two_pi<float>() / kSeaFloorPeriod;
    const float x = static_cast<float>(i) * kCell, z = static_cast<float>(k) * kCell;
    const float dunes = 0.45f * std::sin(w * x + 0.7f) * std::sin(2.0f * w * z + 1.3f) +
                        0.3f * std::sin(3.0f * w * (x + z) + 2.1f) + 0.15f * std::sin(w * (5.0f * x - 4.0f * z));
    const float rough = 0.2f * (Unit(Hash(Wrap(i), Wrap(k), 1u)) - 0.5f);
    // dunes + rough lie within [-1, 1]: map onto [-dip, 0].
    return (std::clamp(dunes + rough, -1.0f, 1.0f) - 1.0f) * 0.5f * kSeaFloorSandDip;
}

void Sand(MeshBuilder& b) {
    const int half = kSeaFloorPeriods * kCellsPerPeriod / 2;
    for (int i = -half; i < half; ++i)
        for (int k = -half; k < half; ++k) {
            auto at = [](int x, int z) {
                return glm::vec3(static_cast<float>(x) * kCell, SandHeight(x, z), static_cast<float>(z) * kCell);
            };
            const glm::vec4& shade = Hash(Wrap(i), Wrap(k), 2u) % 3 == 0 ? kSandDark : kSand;
            b.Quad(at(i, k), at(i, k + 1), at(i + 1, k + 1), at(i + 1, k), shade);
        }
}

// The same few rocks in every period: flattened lumps half sunk in the sand,
// none rising more than kSeaFloorRockTop above the floor's top.
void Rocks(MeshBuilder& b) {
    const int half = kSeaFloorPeriods / 2;
    for (int r = 0; r < kRocksPerPeriod; ++r) {
        const int i = static_cast<int>(Hash(r, 0, 3u) % kCellsPerPeriod);
        const int k = static_cast<int>(Hash(r, 0, 4u) % kCellsPerPeriod);
        const float size = 0.6f + 1.2f * Unit(Hash(r, 0, 5u));
        const float y = SandHeight(i, k) - 0.2f;
        const glm::vec3 radii{size, std::min(size * 0.55f, kSeaFloorRockTop - y), size * 0.8f};
        const float turn = 360.0f * Unit(Hash(r, 0, 6u));
        const glm::vec4& shade = r % 2 == 0 ? kRock : kRockDark;
        for (int pi = -half; pi < half; ++pi)
            for (int pk = -half; pk < half; ++pk) {
                const glm::vec3 c{static_cast<float>(pi) * kSeaFloorPeriod + static_cast<float>(i) * kCell, y,
                                  static_cast<float>(pk) * kSeaFloorPeriod + static_cast<float>(k) * kCell};
                b.Sphere(c, radii, 0, shade, {0.0f, turn, 0.0f});
            }
    }
}

}  // namespace

std::shared_ptr<Mesh> BuildSeaFloor() {
    MeshBuilder b;
    b.SetFacetJitter(0.06f);
    Sand(b);
    Rocks(b);
    return b.Build("SeaFloor");
}

}  // namespace Tarnwick::art
