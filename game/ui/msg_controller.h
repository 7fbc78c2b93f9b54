#pragma once
// Item and info messages: two fixed pools of rows made once at start.
// Requests are queued (at most maxMsg waiting per pool) and each pool lets
// one row go at a time, delayMsg apart, so a burst of pickups reads as a
// stream. Advanced from the game controller's loop, so messages wait while
// the game is not running.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/core/config/item.h"
#include "game/inventory/item_msg.h"
#include "game/ui/info_msg.h"

namespace Tarnwick {

class MsgController : public eng::Component {
public:
    static constexpr int32_t kMaxCounter = 99;
    static constexpr size_t kMessageChars = 96;  // room kept in each row's label

    std::array<eng::TemplateRef, 2> itemMsg;  // 0: item row, 1: info row
    std::vector<eng::Ref<ItemMsg>> listMsgs;
    std::vector<eng::Ref<InfoMsg>> listInfoMsgs;
    std::vector<eng::Ref<ItemMsg>> listAdded;
    std::array<eng::Ref<eng::GameObject>, 2> parentMsg;
    float delayMsg = 0.5f;
    int32_t maxMsg = 10;
    int32_t curInStack = 0;
    int32_t curStackInfo = 0;
    float timerMsg = 0.0f;
    float timerInfo = 0.0f;

    void CreateMsg(int32_t count);
    void AddMessage(const Item& _item, int32_t count);
    void AddMessageInfo(const std::string& txtInfo, const eng::SpriteRef& icon);
    void UpdateMsgs();
    void PushMsg(int32_t count);
    void PushInfoMsg(int32_t count);
    void RemoveMsg();
    void RemoveInfoMsg();

private:
    void UpdItemMsg(float dt);
    void UpdInfoMsg(float dt);
};

}  // namespace Tarnwick
