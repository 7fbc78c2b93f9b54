#pragma once
// The drawing layer of a screen; higher layers are drawn above lower ones.
#include <cstdint>

enum class ScreenLayer : int32_t { None = 0, Main = 2, Popup = 4 };
