#pragma once
// One pool of the object controller: a holder object and the copies of one
// template made under it at start.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Tarnwick {

struct ObjPull {
    eng::Ref<eng::GameObject> parent;  // the holder, made at start
    std::string templateObject;        // an object template name; empty for an unused slot
    int32_t poolCount = 0;
    int32_t curID = 0;  // next member to try
    // Every copy the pool made, in order; a member may be away from the
    // holder (the hook carries caught debris) and is then passed over.
    std::vector<eng::Ref<eng::GameObject>> members;
};

}  // namespace Tarnwick
