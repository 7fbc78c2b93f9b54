#pragma once
// A pop-up panel that holds a set of item-message rows; it has no behaviour
// of its own (the rows are filled by whoever shows it).
#include <vector>

#include "engine/core/object.h"
#include "game/inventory/item_msg.h"
#include "game/ui/screen_framework/gui_screen.h"

namespace Tarnwick {

class ScreenPopup : public GUIScreen {
public:
    std::vector<eng::Ref<ItemMsg>> msgItem;
};

}  // namespace Tarnwick
