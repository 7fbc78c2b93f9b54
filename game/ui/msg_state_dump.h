#pragma once
// The message rows in the state dump: "messages": {"items": [...], "info": [...],
// "waitingItems", "waitingInfo"}. Each list holds the rows in use, in pool
// order: item rows as {"name", "count", "state"}, info rows as {"text",
// "state"}, the state being "waiting" (filled, not yet released) or "shown".
#include <nlohmann/json.hpp>

namespace eng {
class StateDump;
}

namespace Tarnwick {

class MsgController;

nlohmann::json MessagesJson(const MsgController& messages);
// Adds the "messages" field, read from the scene's message controller (null without one).
void RegisterMsgStateDump(eng::StateDump& dump);

}  // namespace Tarnwick
