#pragma once
// The boat: a body on the sea that the player boards through its seat (an
// interactive piece of kind BOAT), steers with the movement stick - the
// stick's x turns it, its y drives it forward or back - and gets off again
// with the interact button. The motor turns with the steering. While aboard
// the player rides on the seat, carried along each frame.
//
// The sea holds the boat at its float height, level: each physics step drops
// its vertical speed and any pitch or roll. Nothing limits its speed; the
// body's damping slows it.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "game/framework/delegate.h"

namespace Tarnwick {

struct BoatLinks {
    Vornholt::Delegate<void(const glm::vec3&)> carryPlayer;  // PlayerMovement.SetPosition: the player's feet
};

class BoatController : public eng::Component {
public:
    static constexpr float kMotorTurn = 35.0f;  // degrees at full stick
    static constexpr float kHoldSlack = 1e-4f;  // drift the sea lets pass before it sets the boat back

    eng::Ref<eng::Rigidbody> rb;
    eng::Ref<eng::GameObject> motor;
    eng::Ref<eng::GameObject> seat;     // where the player's feet are while aboard
    eng::Ref<eng::GameObject> getOffAt;  // where the feet go when the player gets off
    float steerPower = 10.0f;
    float power = 50.0f;
    float maxSpeed = 10.0f;  // not used: damping sets the top speed
    float drag = 0.1f;       // not used: the body's own damping is
    float floatHeight = 0.0f;
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 dir{0.0f, 0.0f, 1.0f};
    float inputRight = 0.0f;
    float inputForward = 0.0f;
    bool isInBoat = false;
    BoatLinks links;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // The stick: x steers, y drives; each clamped to [-1, 1].
    void SetSteer(glm::vec2 _steer);
    void GetOn();
    // Off the boat: the stick lets go, and the place to put the player's feet.
    glm::vec3 GetOff();
    // One physics step of `dt`: the stick's torque and thrust, then the sea's hold.
    void Step(float dt);
    glm::vec3 SeatPosition() const;

private:
    void Carry();
};

}  // namespace Tarnwick
