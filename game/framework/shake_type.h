#pragma once

namespace Vornholt {

enum class ShakeType { Explosion = 0 };

}  // namespace Vornholt
