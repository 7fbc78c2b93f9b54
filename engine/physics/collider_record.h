#pragma once
// What the physics world keeps for each collider and body it holds
// (physics-internal). Bullet objects point back at these through their user
// pointer and user index.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btVector3.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;
class btTriangleIndexVertexArray;
class btBvhTriangleMeshShape;

namespace eng {
class Rigidbody;
class Transform;
}  // namespace eng

namespace eng::physics_detail {

struct BodyRecord;

// User index of a Bullet object: which record its user pointer is.
enum OwnerKind : int { kOwnerCollider = 1, kOwnerBody = 2 };

enum class ColliderRole {
    Static,      // its own fixed object
    Trigger,     // its own object, following its transform (or its body)
    Controller,  // a character controller's capsule
    BodyPart,    // a child shape of a body
};

// The broadphase box of a collider object that moves (see BulletScene::Move).
struct FatBox {
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};
    bool valid = false;
};

// Triangles or hull points in the shape's frame, scaled to world size.
struct MeshData {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::vector<glm::vec4> hullPlanes;  // n.x + w <= 0 inside
    glm::vec3 localMin{0.0f};
    glm::vec3 localMax{0.0f};
    MeshData();
    ~MeshData();
};

// Listens to its collider's transform, so the per-step sync visits only the
// records whose object moved (or changed parent or layer) since the last one.
struct ColliderRecord final : TransformListener {
    ColliderRecord();
    ~ColliderRecord();
    // Back to a blank record for the next collider, keeping nothing of the last.
    void Clear();

    void OnTransformChanged(Transform&) override {
        if (awaitingSync || !syncList) return;
        awaitingSync = true;
        syncList->push_back(this);
    }

    Collider* collider = nullptr;
    const Transform* transform = nullptr;  // the collider's, kept at hand for the per-step sync
    ColliderRole role = ColliderRole::Static;
    ShapeDims dims;  // kind is the effective one (a mesh on a body is a hull)
    // The shape's centre and axis in its object's frame, read when attached
    // (changing either rebuilds the record): the per-step pose needs no
    // call on the collider.
    glm::vec3 localCenter{0.0f};
    glm::quat localAxis{1.0f, 0.0f, 0.0f, 0.0f};
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<MeshData> mesh;
    std::unique_ptr<btCollisionObject> object;  // every role but BodyPart
    FatBox fat;                                 // the object's broadphase box once it moved
    BodyRecord* body = nullptr;                 // the body it moves with
    int childIndex = -1;                        // in the body's compound
    // Pose relative to the body's object when built into it, to notice a
    // part on a child object moving against the body.
    glm::mat4 relativeToBody{1.0f};

    // What the object looked like when the shape was last synced.
    glm::mat4 syncedMatrix{0.0f};
    const Transform* syncedParent = nullptr;
    int syncedLayer = -1;
    glm::vec3 syncedScale{0.0f};
    size_t index = 0;  // in the world's list
    std::vector<ColliderRecord*>* syncList = nullptr;  // the world's, while the record is in use
    bool awaitingSync = false;                         // queued in syncList
    int stillTriggerSlot = -1;                         // in the world's triggers without a body
};

struct BodyRecord {
    BodyRecord();
    ~BodyRecord();

    Rigidbody* component = nullptr;
    // Compound of the parts, or empty; none when the body is its one part.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> parts;   // index = compound child index
    std::vector<ColliderRecord*> riders;  // triggers moving with the body
    btTransform principal;                // centre-of-mass frame in the object's pose frame
    glm::mat4 writtenMatrix{0.0f};        // object matrix as the world last wrote it
    glm::vec3 previousPosition{0.0f}, currentPosition{0.0f};
    glm::quat previousRotation{1.0f, 0.0f, 0.0f, 0.0f}, currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    glm::vec3 movePosition{0.0f};
    glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int syncedLayer = -1;
    glm::vec3 syncedScale{0.0f};
    float dampedDrag = -1.0f, dampedAngularDrag = -1.0f, dampedStep = 0.0f;  // what the damping was set for
    glm::vec3 lastWrittenPosition{0.0f};
    glm::quat lastWrittenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool dirty = false;  // parts changed: out of the world until rebuilt
    size_t index = 0;    // in the world's list
};

// The collider record or body record a Bullet object belongs to.
ColliderRecord* ColliderOf(const btCollisionObject* object);
BodyRecord* BodyOf(const btCollisionObject* object);

}  // namespace eng::physics_detail
