// PhysicsWorld: moving character controllers and delivering what they ran into.
#include "engine/physics/physics_world.h"

#include "engine/core/game_object.h"
#include "engine/physics/bullet_scene.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider_record.h"
#include "engine/physics/controller_motor.h"
#include "engine/physics/physics_world_internal.h"

namespace eng {

using namespace physics_detail;

// Character controllers ------------------------------------------------------

CollisionFlags PhysicsWorld::MoveController(CharacterController& controller, const glm::vec3& motion,
                                            bool wasGrounded, glm::vec3& moved) {
    // The record is dereferenced without a check, so the controller must already be registered
    // with the physics world.
    ColliderRecord& r = *controller.m_Record;
    // Bodies waiting for a rebuild are flushed first so that the motor's queries run against their
    // finished shapes.
    FlushDirtyBodies();
    Transform& t = controller.GetTransform();
    // The offset is added without the object's rotation or scale, the same rule ShapeWorldPose
    // follows for character controllers.
    glm::vec3 center = t.Position() + controller.Center();
    const glm::vec3 start = center;
    MotorSettings settings{controller.SkinWidth(), controller.StepOffset(), controller.SlopeLimit()};
    ControllerMotor motor(*m_Queries, *m_Filter, r, settings);
    CollisionFlags flags = motor.Move(center, motion, wasGrounded);
    // The motor changes center in place, so the difference is the distance really covered, which
    // can be shorter than motion when something blocks the way.
    moved = center - start;
    t.SetPosition(center - controller.Center());
    SyncController(r);

    // The list holds the hits of the latest move; anything left undelivered from an earlier one is
    // dropped here.
    m_ControllerHits.clear();
    for (int i = 0; i < motor.HitCount(); ++i) {
        const MotorHit& h = motor.Hit(i);
        PendingHit pending;
        pending.hit.controller = &controller;
        pending.hit.collider = h.record->collider;
        pending.hit.rigidbody = h.record->body ? h.record->body->component : nullptr;
        pending.hit.gameObject = &h.record->collider->GetGameObject();
        pending.hit.point = h.point;
        pending.hit.normal = h.normal;
        pending.hit.moveDirection = h.direction;
        pending.hit.moveLength = h.length;
        // The same collider is stored a second time because delivery tests this handle before
        // touching the raw pointers in pending.hit.
        pending.collider = h.record->collider;
        m_ControllerHits.push_back(pending);
    }
    return flags;
}

void PhysicsWorld::DeliverControllerHits(CharacterController& controller) {
    if (m_ControllerHits.empty()) return;
    // A callback may move the controller again and refill the list.
    std::vector<PendingHit> hits;
    // Swapping leaves the member list empty, so a nested move fills its own list while this loop
    // walks the local one.
    hits.swap(m_ControllerHits);
    Ref<CharacterController> self(&controller);
    Ref<GameObject> object(&controller.GetGameObject());
    for (const PendingHit& h : hits) {
        if (!h.collider.Get()) continue;
        GameObject* go = object.Get();
        // Callbacks may add components or destroy the controller or its object, so the loop goes
        // by index and checks the size and both handles again on every pass.
        for (size_t i = 0; go && self.Get() && i < go->Components().size(); ++i) {
            Component* c = go->Components()[i].get();
            // An earlier component's callback may have destroyed the collider, hence the second
            // check within the same hit.
            if (!c->IsDestroyed() && h.collider.Get()) c->OnControllerColliderHit(h.hit);
            go = object.Get();
        }
    }
    hits.clear();
    if (m_ControllerHits.capacity() < hits.capacity()) m_ControllerHits.swap(hits);
}

}  // namespace eng
