#pragma once
// Sent to the components on a character controller's object for each
// collider the controller ran into during a move.
#include <glm/vec3.hpp>

namespace eng {

class CharacterController;
class Collider;
class Rigidbody;
class GameObject;

struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body of the collider hit, if any
    GameObject* gameObject = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 moveDirection{0.0f};  // unit direction of the sweep that hit
    float moveLength = 0.0f;        // distance travelled by that sweep before the hit
};

}  // namespace eng
