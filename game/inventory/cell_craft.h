#pragma once
// One item of the crafting list: its icon, a frame while it is chosen, and a
// tap that tells the screen. The cell is a button, so scripts can press it
// by its object's name ("cellCraft0" ...).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/item.h"
#include "game/framework/callback_list.h"

namespace Tarnwick {

class CellCraft : public eng::Component {
public:
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::Image> outlineClr;
    eng::Ref<eng::GameObject> outlineObject;
    eng::Ref<eng::Button> button;
    const Item* curItem = nullptr;
    Vornholt::CallbackList<void(CellCraft&)> pointerUp;

    void Start() override;
    void Init(const Item* _item);
    void OnPointerClick();
    void SetOutline(bool isEnable);
};

// One ingredient row: the icon, the name and "have/need" with the held count
// in red while it falls short.
class SlotRecipe : public eng::Component {
public:
    static constexpr const char* kShort = "FF0000";
    static constexpr const char* kEnough = "FFFFFF";

    eng::Ref<eng::Text> txtCount;
    eng::Ref<eng::Text> txtName;
    eng::Ref<eng::Image> icon;
    std::string colorTxt;

    void SetSlot(int32_t requids, int32_t count, const eng::SpriteRef& _sprite);
    void SetName(const std::string& name);
    void SetEnable(bool isEnable);
};

}  // namespace Tarnwick
