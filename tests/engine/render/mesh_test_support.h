#pragma once
// Checks on built meshes shared by the mesh builder and art tests.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/render/mesh.h"

namespace eng {

// Every triangle's three normals equal its face normal, with unit length:
// the flat shading the art relies on. Also checks everything is finite.
inline void ExpectFlatShaded(const Mesh& m, const char* name) {
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    ASSERT_EQ(m.normals.size(), m.positions.size()) << name;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        ASSERT_LT(std::max({a, b, c}), m.positions.size()) << name;
        glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        ASSERT_GT(glm::length(face), 0.0f) << name << ": degenerate triangle " << t / 3;
        face = glm::normalize(face);
        for (uint32_t i : {a, b, c}) {
            ASSERT_TRUE(std::isfinite(m.positions[i].x + m.positions[i].y + m.positions[i].z)) << name;
            ASSERT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-4f) << name;
            ASSERT_GT(glm::dot(m.normals[i], face), 0.999f)
                << name << ": normal off the face at triangle " << t / 3;
        }
    }
}

// Closed surfaces: every edge is used once in each direction, so no face is
// missing or wound the wrong way round.
inline void ExpectClosed(const Mesh& m, const char* name) {
    auto key = [&](uint32_t i) {
        const glm::vec3& p = m.positions[i];
        return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
    };
    using Key = decltype(key(0));
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            Key a = key(m.indices[t + e]), b = key(m.indices[t + (e + 1) % 3]);
            ++edges[{a, b}];
        }
    for (const auto& [edge, count] : edges) {
        auto reverse = edges.find({edge.second, edge.first});
        ASSERT_NE(reverse, edges.end()) << name << ": an edge with only one face";
        ASSERT_EQ(reverse->second, count) << name << ": edge used unevenly (flipped face?)";
    }
}

}  // namespace eng
