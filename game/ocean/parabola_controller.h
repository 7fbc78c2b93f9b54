#pragma once
// Moves its object along the parabolas through the points under
// `ParabolaRoot` and tells `onThrowHook` false when the flight is over.
#include <limits>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/framework/callback_list.h"
#include "game/ocean/parabola_2d.h"
#include "game/ocean/parabola_3d.h"
#include "game/ocean/parabola_fly.h"

namespace Tarnwick {

class ParabolaController : public eng::Component {
public:
    using Parabola2D = ::Tarnwick::Parabola2D;
    using Parabola3D = ::Tarnwick::Parabola3D;
    using ParabolaFly = ::Tarnwick::ParabolaFly;

    static constexpr float kIdleTime = std::numeric_limits<float>::max();

    float Speed = 1.0f;  // path length per second
    eng::Ref<eng::GameObject> ParabolaRoot;
    bool Autostart = false;
    bool Animation = false;    // following the path
    bool nextParbola = false;  // entered the next part this frame
    float animationTime = kIdleTime;
    ParabolaFly parabolaFly;
    Vornholt::CallbackList<void(bool)> onThrowHook;

    // Starts a flight along the points where they are now.
    void FollowParabola();
    // The id-th point in name order; nullptr past the last.
    eng::Transform* getPoint(int id);
    // Ends a flight where the object is now, as its end would.
    void StopFlight();

    void Start() override;
    void Update() override;

private:
    void TakePoints();
    void EndFlight();

    bool m_HasPoints = false;
};

}  // namespace Tarnwick
