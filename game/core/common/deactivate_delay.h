#pragma once
// Switches its object off 2 s after each time it is switched on (effects
// that show briefly). Switching it off earlier cancels the pending call, so
// a quick off-and-on again still gets its full 2 s.
#include "engine/core/component.h"

namespace Tarnwick {

class DeactivateDelay : public eng::Component {
public:
    static constexpr float kDelay = 2.0f;

    void OnEnable() override;
    void Disable();

private:
    eng::Routine DisableLater();
};

}  // namespace Tarnwick
