#pragma once
// An item bag in the world: a count of one item, by name. Taken whole, it
// flies into the view for 0.4 s and goes back to its pool; taken in part, it
// spins where it is with what is left. A dropped bag is thrown ahead of the
// camera with a random spin.
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace Tarnwick {

class ItemPickup : public eng::Component {
public:
    static constexpr int kTakeSound = 6;
    static constexpr float kFlightSeconds = 0.4f;
    static constexpr float kViewForward = 0.6f;  // where the flight ends, from the camera
    static constexpr float kViewDown = 0.3f;
    static constexpr float kSpinMin = 2.5f;  // radians per second
    static constexpr float kSpinMax = 5.5f;
    static constexpr float kDropSpeed = 3.0f;

    ItemPickup() = default;
    ItemPickup(std::string str, int32_t count);

    std::string nameItem;
    int32_t countItems = 0;
    bool isTake = false;
    eng::Ref<eng::Rigidbody> rb;
    eng::Ref<eng::Collider> col;
    bool isUpd = false;
    glm::vec3 oldPos{0.0f};
    glm::vec3 endPos{0.0f};
    float currentLerpTime = 0.0f;
    float lerpTimeRotate = kFlightSeconds;
    float timerTake = 0.0f;
    // The first-person camera; the camera tagged "MainCamera" when not set.
    eng::Ref<eng::Camera> worldCam;

    void Init(int32_t _countItems, const std::string& _nameItem);
    void TakeObj();
    void TakeForce();
    void DropItem();
    void CompleteTake();

    void Start() override;
    void Update() override;

private:
    eng::Camera* WorldCam();
    void FindBody();
};

}  // namespace Tarnwick
