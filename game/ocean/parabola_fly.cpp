/*
 * Chains parabolas into one path and finds the position for a time on it. SetPoints gathers the
 * objects and sizes the parts, Prepare measures them for a given speed, and PositionAt then finds
 * the part and samples it. Prepare must come before any lookup, because the durations are zero
 * until then.
 */
#include "game/ocean/parabola_fly.h"

#include <algorithm>

namespace Tarnwick {

namespace {

void CollectBelow(const eng::Transform& t, std::vector<eng::Ref<eng::GameObject>>& out) {
    for (const eng::Transform* child : t.Children()) {
        out.emplace_back(&child->GetGameObject());
        CollectBelow(*child, out);
    }
}

}  // namespace

void ParabolaFly::SetPoints(const eng::Transform& root) {
    Points.clear();
    CollectBelow(root, Points);
    // The names decide the order of flight; objects with equal names keep the order in which they
    // were found.
    std::stable_sort(Points.begin(), Points.end(),
                     [](const auto& l, const auto& r) { return l->Name() < r->Name(); });
    // Neighbouring parts share a point: five points give two parts, and with four the last is
    // unused.
    const size_t parts = Points.size() >= 3 ? (Points.size() - 1) / 2 : 0;
    parabolas.assign(parts, Parabola3D{});
    partDuration.assign(parts, 0.0f);
    m_Positions.reserve(Points.size());
}

void ParabolaFly::Prepare(float speed) {
    m_Positions.clear();
    for (const auto& point : Points) {
        const eng::GameObject* go = point.Get();
        // A lost point still takes its place in the list, at the world origin, so the points after
        // it keep their roles.
        m_Positions.push_back(go ? go->GetTransform().Position() : glm::vec3(0.0f));
    }
    Prepare(m_Positions, speed);
}

void ParabolaFly::Prepare(std::span<const glm::vec3> points, float speed) {
    if (speed <= 0.0f) speed = 1.0f;
    const size_t parts = points.size() >= 3 ? (points.size() - 1) / 2 : 0;
    if (parabolas.size() != parts) {
        parabolas.assign(parts, Parabola3D{});
        partDuration.assign(parts, 0.0f);
    }
    completeDuration = 0.0f;
    for (size_t i = 0; i < parts; ++i) {
        parabolas[i].Set(points[2 * i], points[2 * i + 1], points[2 * i + 2]);
        partDuration[i] = parabolas[i].Length / speed;
        completeDuration += partDuration[i];
    }
}

int ParabolaFly::Locate(float& t) const {
    const int last = PartCount() - 1;
    int i = 0;
    // With parts of 2 and 3 seconds, t = 4 gives part 1 at 2 seconds. A time exactly on a boundary
    // stays in the earlier part, and the last part takes all the time left over.
    while (i < last && t > partDuration[static_cast<size_t>(i)]) {
        t -= partDuration[static_cast<size_t>(i)];
        ++i;
    }
    return i;
}

int ParabolaFly::PartAt(float t) const {
    return Locate(t);
}

glm::vec3 ParabolaFly::PositionAt(float t) const {
    if (parabolas.empty()) return glm::vec3(0.0f);
    const int i = Locate(t);
    const Parabola3D& part = parabolas[static_cast<size_t>(i)];
    const float duration = partDuration[static_cast<size_t>(i)];
    const float p = duration > 0.0f ? t / duration : 1.0f;
    return part.GetPositionAtLength(p * part.Length);
}

}  // namespace Tarnwick
