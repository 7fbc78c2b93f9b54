/*
 * Turns a collider's settings into a Bullet collision shape and answers geometric questions about
 * the result. BuildShape bakes the object's scale into the dimensions, creates the shape and fills
 * the ColliderRecord, handing mesh colliders to BuildMesh. The other functions read what it
 * stored: ShapeWorldPose on a record uses the cached centre and axis, while ShapeBounds and
 * ShapeVolume use the cached dimensions. Bullet's triangle shape refers to arrays owned by the
 * record's mesh data, so that data must outlive the shape.
 */
#include "engine/physics/shape_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btGeometryUtil.h>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/mesh_collider.h"

namespace eng::physics_detail {

namespace {

// Lower limit for box half extents and for radii, so that flat or zero-sized colliders still give
// a usable shape.
constexpr float kMinSize = 1e-4f;
constexpr float kDefaultMargin = 0.04f;
constexpr float kHullMargin = 0.01f;

std::unique_ptr<btCollisionShape> MakeBox(const glm::vec3& half) {
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps the margin inside a box; a thin floor needs a thin margin.
    float smallest = std::min({half.x, half.y, half.z});
    // Half the smallest half extent caps the margin. A floor with a half height of 0.02 gets 0.01,
    // while a box with half extents of 0.5 keeps the full 0.04.
    box->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
    return box;
}

// Fills the record's mesh data and makes either a convex hull or a triangle shape from it. A
// missing or empty mesh ends in a btEmptyShape, so record.shape is set on every path.
void BuildMesh(ColliderRecord& record, const MeshCollider& collider, const glm::vec3& scale, bool asHull) {
    record.mesh = std::make_unique<MeshData>();
    MeshData& m = *record.mesh;
    const CollisionMesh* source = collider.Mesh().get();
    if (source) {
        m.vertices.reserve(source->vertices.size());
        // The scale is baked into the vertices, so the Bullet shape needs no scaling of its own,
        // but a change of scale requires a rebuild.
        for (const glm::vec3& v : source->vertices) m.vertices.push_back(v * scale);
    }
    if (!m.vertices.empty()) {
        // Starting from the first vertex matters: starting from zero would stretch the bounds to
        // the origin for a mesh that lies away from it.
        m.localMin = m.localMax = m.vertices[0];
        for (const glm::vec3& v : m.vertices) {
            m.localMin = glm::min(m.localMin, v);
            m.localMax = glm::max(m.localMax, v);
        }
    }
    record.dims.halfExtents = (m.localMax - m.localMin) * 0.5f;

    if (asHull) {
        // Overrides the kind reported by the collider, because a mesh collider can be forced into
        // a hull through asHull.
        record.dims.kind = ShapeKind::Convex;
        if (m.vertices.empty()) {
            record.shape = std::make_unique<btEmptyShape>();
            return;
        }
        auto hull = std::make_unique<btConvexHullShape>();
        btAlignedObjectArray<btVector3> points;
        for (const glm::vec3& v : m.vertices) {
            // Passing false puts off the bounds update, which then runs once after the loop
            // instead of once per point.
            hull->addPoint(ToBt(v), false);
            points.push_back(ToBt(v));
        }
        hull->recalcLocalAabb();
        // Bullet adds a hull's margin outside its points, unlike a box's, so a small value keeps
        // the solid close to the mesh.
        hull->setMargin(kHullMargin);
        record.shape = std::move(hull);
        btAlignedObjectArray<btVector3> planes;
        // Each plane holds a normal in x, y, z and an offset in the fourth value. The search tries
        // combinations of vertices, so its cost climbs steeply with the vertex count.
        btGeometryUtil::getPlaneEquationsFromVertices(points, planes);
        m.hullPlanes.reserve(size_t(planes.size()));
        for (int i = 0; i < planes.size(); ++i)
            m.hullPlanes.emplace_back(planes[i].x(), planes[i].y(), planes[i].z(), planes[i][3]);
        return;
    }

    record.dims.kind = ShapeKind::Mesh;
    // Integer division drops an incomplete triangle at the end: 10 indices give 3 triangles.
    size_t triangles = source ? source->indices.size() / 3 : 0;
    // Setting triangles to 0 also ends this loop, since the limit is computed from it on each
    // pass.
    for (size_t i = 0; i < triangles * 3; ++i)
        if (source->indices[i] >= m.vertices.size()) triangles = 0;  // a bad index: no triangles at all
    if (triangles == 0) {
        record.shape = std::make_unique<btEmptyShape>();
        return;
    }
    // A mirroring scale turns the triangles' backs to the front.
    bool mirrored = scale.x * scale.y * scale.z < 0.0f;
    // A negative product means an odd number of mirrored axes. Scale (-1, 1, 1) swaps b and c,
    // while (-1, -1, 1) is only a half turn and keeps the order.
    m.indices.reserve(triangles * 3);
    for (size_t t = 0; t < triangles; ++t) {
        uint32_t a = source->indices[t * 3], b = source->indices[t * 3 + 1], c = source->indices[t * 3 + 2];
        m.indices.push_back(int(a));
        m.indices.push_back(int(mirrored ? c : b));
        m.indices.push_back(int(mirrored ? b : c));
    }
    btIndexedMesh part;
    part.m_numTriangles = int(triangles);
    // Bullet keeps these raw pointers and does not copy the arrays, so m.indices and m.vertices
    // must not grow or be reassigned while the shape exists.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = int(m.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(m.vertices.data());
    part.m_vertexStride = sizeof(glm::vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    m.triangles = std::make_unique<btTriangleIndexVertexArray>();
    m.triangles->addIndexedMesh(part, PHY_INTEGER);
    // The shape does not own the triangle array; m.triangles keeps it alive. The flag asks for a
    // quantized bounding volume tree, which takes less memory.
    record.shape = std::make_unique<btBvhTriangleMeshShape>(m.triangles.get(), true);
}

}  // namespace

// Reads the collider's current settings. A character controller stays upright whatever the
// object's rotation, and its centre is a plain world offset.
btTransform ShapeWorldPose(const Collider& collider) {
    const Transform& t = collider.GetTransform();
    if (collider.IsCharacterController())
        return btTransform(btQuaternion::getIdentity(), ToBt(t.Position() + collider.LocalCenter()));
    glm::vec3 center = t.TransformPoint(collider.LocalCenter());
    return MakeTransform(center, glm::normalize(t.Rotation() * collider.LocalAxisRotation()));
}

// Uses the centre and axis cached by the last BuildShape, so later edits to the collider show up
// only after a rebuild; the transform is read fresh.
btTransform ShapeWorldPose(const ColliderRecord& record) {
    const Transform& t = *record.transform;
    return MakeTransform(t.TransformPoint(record.localCenter), glm::normalize(t.Rotation() * record.localAxis));
}

void BuildShape(ColliderRecord& record, bool asHull) {
    const Collider& collider = *record.collider;
    glm::vec3 scale =
        collider.IsCharacterController() ? glm::vec3(1.0f) : collider.GetTransform().LossyScale();
    // Remembers which scale the shape was built with, so that a later change can be noticed by
    // comparison.
    record.syncedScale = scale;
    record.shape.reset();  // may point into the old mesh data
    record.mesh.reset();
    record.dims = collider.Dims(scale);
    record.localCenter = collider.LocalCenter();
    record.localAxis = collider.LocalAxisRotation();
    ShapeDims& d = record.dims;
    switch (d.kind) {
        case ShapeKind::Box:
            // Mirroring can make extents negative and a flat box has a zero, so (-2, 0, 1) becomes
            // (2, 0.0001, 1).
            d.halfExtents = glm::max(glm::abs(d.halfExtents), glm::vec3(kMinSize));
            record.shape = MakeBox(d.halfExtents);
            break;
        case ShapeKind::Sphere:
            d.radius = std::max(std::abs(d.radius), kMinSize);
            record.shape = std::make_unique<btSphereShape>(d.radius);
            break;
        case ShapeKind::Capsule:
            d.radius = std::max(std::abs(d.radius), kMinSize);
            d.halfSegment = std::max(d.halfSegment, 0.0f);
            // Bullet takes the distance between the two cap centres, not the total height. A
            // halfSegment of 0 leaves a sphere.
            record.shape = std::make_unique<btCapsuleShape>(d.radius, 2.0f * d.halfSegment);
            break;
        case ShapeKind::Mesh:
        case ShapeKind::Convex:
            if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider))
                BuildMesh(record, *meshCollider, scale, asHull || d.kind == ShapeKind::Convex);
            else
                record.shape = std::make_unique<btEmptyShape>();
            break;
    }
    // Leads from a Bullet shape back to its record, so the record must keep its address while the
    // shape is in use.
    record.shape->setUserPointer(&record);
}

// Computes a world box from the cached dimensions and the given pose, without adding Bullet's
// collision margin.
Aabb ShapeBounds(const ColliderRecord& record, const btTransform& pose) {
    const ShapeDims& d = record.dims;
    const btMatrix3x3& basis = pose.getBasis();
    glm::vec3 center = PositionOf(pose);
    glm::vec3 extents(0.0f);
    auto rotatedExtents = [&](const glm::vec3& half) {
        // The absolute rotation matrix gives the tightest world box around a turned box: half
        // extents (2, 1, 1) turned 90 degrees about Y become (1, 1, 2).
        btMatrix3x3 a = basis.absolute();
        return ToGlm(a * ToBt(half));
    };
    switch (d.kind) {
        case ShapeKind::Box:
            extents = rotatedExtents(d.halfExtents);
            break;
        case ShapeKind::Sphere:
            extents = glm::vec3(d.radius);
            break;
        case ShapeKind::Capsule:
            // Bounds the turned centre segment, then adds the radius on every axis. An upright
            // capsule with halfSegment 1 and radius 0.5 gives (0.5, 1.5, 0.5).
            extents = glm::abs(ToGlm(basis * btVector3(0, d.halfSegment, 0))) + glm::vec3(d.radius);
            break;
        case ShapeKind::Mesh:
        case ShapeKind::Convex:
            if (record.mesh) {
                // Mesh vertices need not be centred on the origin, so the middle of the local
                // bounds is moved by the pose. Without mesh data the box shrinks to a point at the
                // pose.
                glm::vec3 localCenter = (record.mesh->localMin + record.mesh->localMax) * 0.5f;
                center = ToGlm(pose * ToBt(localCenter));
                extents = rotatedExtents((record.mesh->localMax - record.mesh->localMin) * 0.5f);
            }
            break;
    }
    return Aabb::FromCenterExtents(center, extents);
}

float ShapeVolume(const ColliderRecord& record) {
    const ShapeDims& d = record.dims;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (d.kind) {
        case ShapeKind::Box:
            return 8.0f * d.halfExtents.x * d.halfExtents.y * d.halfExtents.z;
        case ShapeKind::Sphere:
            return 4.0f / 3.0f * pi * d.radius * d.radius * d.radius;
        case ShapeKind::Capsule:
            // A cylinder plus the two caps, which together make one sphere. Radius 0.5 and
            // halfSegment 1 give about 2.09.
            return pi * d.radius * d.radius * (2.0f * d.halfSegment + 4.0f / 3.0f * d.radius);
        case ShapeKind::Mesh:
        case ShapeKind::Convex:
            // Takes the volume of the local bounding box, which is an upper limit for what the
            // mesh encloses.
            return 8.0f * d.halfExtents.x * d.halfExtents.y * d.halfExtents.z;
    }
    return 0.0f;
}

}  // namespace eng::physics_detail
