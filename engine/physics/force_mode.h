#pragma once
// How a force or torque given to a rigid body is applied.
namespace eng {

enum class ForceMode {
    Force,           // mass-dependent, integrated over the next step
    Acceleration,    // mass-independent, integrated over the next step
    Impulse,         // mass-dependent, changes the velocity at once
    VelocityChange,  // mass-independent, changes the velocity at once
};

}  // namespace eng
