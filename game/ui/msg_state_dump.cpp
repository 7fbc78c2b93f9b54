/*
 * Reports the message rows as JSON by reading the rows themselves, so the dump gives the text
 * their labels hold. RegisterMsgStateDump stores a callback that looks the controller up anew each
 * time it runs; MessagesJson then walks both pools, leaves out the free rows and adds the
 * controller's own waiting counters. Nothing here changes a row or a counter.
 */
#include "game/ui/msg_state_dump.h"

#include <charconv>
#include <string>

#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "game/ui/msg_controller.h"

namespace Tarnwick {

namespace {

// Tells apart only rows in use: the callers skip those with isReady set before asking.
template <class Row>
const char* RowState(const Row& row) {
    return row.isPushed ? "shown" : "waiting";
}

std::string LabelText(const eng::Ref<eng::Text>& label) {
    return label ? label->GetText() : std::string();
}

// Reads the number back from the label: "12" gives 12. from_chars leaves value alone when it
// fails, so an empty label, or text that does not begin with a number, gives 0.
int LabelNumber(const eng::Ref<eng::Text>& label) {
    const std::string text = LabelText(label);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

nlohmann::json MessagesJson(const MsgController& messages) {
    nlohmann::json items = nlohmann::json::array();
    for (const eng::Ref<ItemMsg>& ref : messages.listMsgs) {
        const ItemMsg* row = ref.Get();
        if (!row || row->isReady) continue;
        items.push_back({{"name", LabelText(row->nameMsg)},
                         {"count", LabelNumber(row->quantityItems)},
                         {"state", RowState(*row)}});
    }
    nlohmann::json info = nlohmann::json::array();
    for (const eng::Ref<InfoMsg>& ref : messages.listInfoMsgs) {
        const InfoMsg* row = ref.Get();
        if (!row || row->isReady) continue;
        info.push_back({{"text", LabelText(row->nameMsg)}, {"state", RowState(*row)}});
    }
    return {{"items", items},
            {"info", info},
            {"waitingItems", messages.curInStack},
            {"waitingInfo", messages.curStackInfo}};
}

void RegisterMsgStateDump(eng::StateDump& dump) {
    dump.Add("messages", [](nlohmann::json& root) {
        eng::World* world = eng::World::Current();
        const MsgController* messages = world ? world->FindObjectOfType<MsgController>(true) : nullptr;
        root["messages"] = messages ? MessagesJson(*messages) : nlohmann::json();
    });
}

}  // namespace Tarnwick
