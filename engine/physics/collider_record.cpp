#include "engine/physics/collider_record.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <btBulletDynamicsCommon.h>

namespace eng::physics_detail {

MeshData::MeshData() = default;
MeshData::~MeshData() = default;

ColliderRecord::ColliderRecord() = default;
ColliderRecord::~ColliderRecord() {
    // The object points at the shape, and a mesh shape at the mesh data.
    object.reset();
    shape.reset();
    mesh.reset();
}

BodyRecord::BodyRecord() : principal(btTransform::getIdentity()) {}
BodyRecord::~BodyRecord() {
    body.reset();
    shape.reset();
}

ColliderRecord* ColliderOf(const btCollisionObject* object) {
    return object && object->getUserIndex() == kOwnerCollider
               ? static_cast<ColliderRecord*>(object->getUserPointer())
               : nullptr;
}

BodyRecord* BodyOf(const btCollisionObject* object) {
    return object && object->getUserIndex() == kOwnerBody ? static_cast<BodyRecord*>(object->getUserPointer())
                                                          : nullptr;
}

}  // namespace eng::physics_detail
