#pragma once
// Where a ray or a sweep met a collider. The pointers are valid for the
// frame of the query.
#include <glm/vec3.hpp>

namespace eng {

class Collider;
class Rigidbody;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;    // the body the collider belongs to, if any
    GameObject* gameObject = nullptr;  // the collider's object
    glm::vec3 point{0.0f};             // on the collider's surface
    glm::vec3 normal{0.0f};            // surface normal there, pointing out of the collider
    float distance = 0.0f;             // along the cast from its origin
};

}  // namespace eng
