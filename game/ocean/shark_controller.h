#pragma once
// The switch between the shark's patrol and its hunt, driven by the game
// controller from the player's in-water state: time spent in the water adds
// up over several swims until it reaches timeToHunt, then the shark hunts.
#include <string>

#include "engine/core/component.h"

namespace eng {
class Transform;
}

namespace Tarnwick {

class SharkAI;

class SharkController : public eng::Component {
public:
    static inline const std::string kHuntSubtitle = "[Shark circling] A shark is coming for you";

    SharkAI* sharkObj = nullptr;  // set by the scene
    float timeToHunt = 5.0f;
    bool isSetHunt = false;
    float timerHunt = 0.0f;

    void Init(eng::Transform* player);
    void SetHunting(bool isHunting);
    void SetActiveShark();
    void SetDeathPlayer() { SetActiveShark(); }
    void Update() override;
};

}  // namespace Tarnwick
