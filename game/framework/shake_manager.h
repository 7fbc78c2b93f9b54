#pragma once
// The scene-wide shake broadcast.
#include "game/framework/message.h"
#include "game/framework/shake_event_data.h"

namespace Vornholt {

class ShakeManager {
public:
    static inline Message<ShakeEventData> ShakeEvent;
};

}  // namespace Vornholt
