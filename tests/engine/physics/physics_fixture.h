/*
 * Gives each test a fresh world with a physics system in it, so nothing placed by one test reaches
 * the next. Place creates an object and sets its pose and layer, and the shape helpers build on it
 * by adding a collider or a dynamic body. Tests then query the colliders directly, or call Step to
 * let the world advance. The returned pointers belong to the world, so a test removes objects
 * through world.Destroy.
 */
#pragma once
// A world with physics and helpers to place simple colliders in it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

class PhysicsFixture : public ::testing::Test {
protected:
    eng::World world;
    // Initialised from world, so it must stay declared after it: members are initialised in
    // declaration order.
    eng::PhysicsWorld& physics = world.AddSystem<eng::PhysicsWorld>();

    eng::GameObject* Place(const std::string& name, const glm::vec3& position,
                           const glm::quat& rotation = glm::quat(1, 0, 0, 0), int layer = 0) {
        eng::GameObject* go = world.CreateObject(name);
        go->GetTransform().SetPositionAndRotation(position, rotation);
        go->SetLayer(layer);
        return go;
    }
    eng::BoxCollider* Box(const glm::vec3& position, const glm::vec3& size, int layer = 0,
                          const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
        return Place("box", position, rotation, layer)->AddComponent<eng::BoxCollider>(size);
    }
    eng::SphereCollider* Sphere(const glm::vec3& position, float radius, int layer = 0) {
        return Place("sphere", position, glm::quat(1, 0, 0, 0), layer)
            ->AddComponent<eng::SphereCollider>(radius);
    }
    // A dynamic box body.
    eng::Rigidbody* BoxBody(const glm::vec3& position, const glm::vec3& size, float mass = 1.0f) {
        eng::GameObject* go = Place("body", position);
        go->AddComponent<eng::BoxCollider>(size);
        eng::Rigidbody* rb = go->AddComponent<eng::Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }
    // Runs whole frames of one fixed step each.
    void Step(int steps = 1) {
        // Ten steps cover 0.2 s of simulated time.
        for (int i = 0; i < steps; ++i) world.Tick(0.02);
    }
};

}  // namespace physics_test
