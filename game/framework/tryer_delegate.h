#pragma once
// An approver: returns false to refuse an attempt or an activity change.
#include "game/framework/delegate.h"

namespace Vornholt {

using TryerDelegate = Delegate<bool()>;

}  // namespace Vornholt
