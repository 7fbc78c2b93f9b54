/*
 * Manages the lifetime of the physics world's records and finds the record behind a Bullet object.
 * Teardown runs from the user to the used: collision object, then shape, then mesh data.
 */
#include "engine/physics/collider_record.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <btBulletDynamicsCommon.h>

namespace eng::physics_detail {

// Defined here because the header only forward-declares some Bullet types, and unique_ptr needs
// the complete type to delete them.
MeshData::MeshData() = default;
MeshData::~MeshData() = default;

ColliderRecord::ColliderRecord() = default;
ColliderRecord::~ColliderRecord() {
    Clear();
}

void ColliderRecord::Clear() {
    // The object points at the shape, and a mesh shape at the mesh data.
    object.reset();
    shape.reset();
    mesh.reset();
    collider = nullptr;
    transform = nullptr;
    role = ColliderRole::Static;
    dims = ShapeDims{};
    localCenter = glm::vec3(0.0f);
    localAxis = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    fat = FatBox{};
    body = nullptr;
    childIndex = -1;
    relativeToBody = glm::mat4(1.0f);
    // All zeros matches no real object matrix, whose last element is 1.
    syncedMatrix = glm::mat4(0.0f);
    syncedParent = nullptr;
    syncedLayer = -1;
    syncedScale = glm::vec3(0.0f);
    index = 0;
    // With no list, OnTransformChanged returns without queuing the blank record.
    syncList = nullptr;
    awaitingSync = false;
    stillTriggerSlot = -1;
}

BodyRecord::BodyRecord() : principal(btTransform::getIdentity()) {}
BodyRecord::~BodyRecord() {
    // The rigid body points at the shape, so it goes first.
    body.reset();
    shape.reset();
}

ColliderRecord* ColliderOf(const btCollisionObject* object) {
    // The user index says which record type the pointer holds, so it must be checked before the
    // cast.
    return object && object->getUserIndex() == kOwnerCollider
               ? static_cast<ColliderRecord*>(object->getUserPointer())
               : nullptr;
}

BodyRecord* BodyOf(const btCollisionObject* object) {
    return object && object->getUserIndex() == kOwnerBody ? static_cast<BodyRecord*>(object->getUserPointer())
                                                          : nullptr;
}

}  // namespace eng::physics_detail
