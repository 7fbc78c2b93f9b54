#pragma once
// Removes its object m_Delay seconds of game time after it starts.
#include "engine/core/component.h"

namespace Tarnwick {

class DestroyWithDelay : public eng::Component {
public:
    float m_Delay = 0.0f;  // set in the scene; 0 or less: at the end of the first frame

    void Start() override;
};

}  // namespace Tarnwick
