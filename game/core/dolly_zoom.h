#pragma once
// The menu camera's dolly zoom: the camera glides along its forward axis
// while its field of view changes so that the target keeps its size on the
// screen and the background widens around it.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace Tarnwick {

class DollyZoom : public eng::Component {
public:
    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::GameObject> target;  // the camera keeps it the same size on screen
    float dollySpeed = 0.0f;           // units per second along the camera's forward axis
    bool isInit = false;               // the move is running
    float initHeight = 0.0f;           // width of the view at the target when the move starts
    float zoomDuration = 0.0f;
    float timerDuration = 0.0f;

    void Init();
    // Width of the view at `dist` for the camera's field of view.
    float ComputeHeight(float dist) const;
    // Field of view (degrees) that shows `height` at `dist`.
    static float ComputeFOV(float height, float dist);

    void Update() override;

private:
    float DistanceToTarget() const;
};

}  // namespace Tarnwick
