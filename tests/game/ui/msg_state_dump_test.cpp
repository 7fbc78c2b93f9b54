// The message rows as scripts see them in the state dump.
#include "game/ui/msg_state_dump.h"
#include "engine/automation/state_dump.h"
#include "tests/game/ui/msg_fixture.h"

namespace msg_test {
namespace {

TEST_F(MsgTest, TheDumpListsRowsInUseWithTheirState) {
    const Tarnwick::Item plank = MakeItem("Plank");
    const Tarnwick::Item rope = MakeItem("Rope");
    RunFor(1.0);
    messages->AddMessage(plank, 8);
    messages->AddMessage(rope, 12);
    messages->AddMessageInfo("Inventory is Full", {"ui_backpack"});
    // One frame releases the first message of each pool. Rope is second in its pool and needs
    // another half second, so it is listed as waiting.
    RunFor(kFrame);

    eng::StateDump dump;
    // Registration is given no controller; the fixture's one still has to turn up in the output.
    Tarnwick::RegisterMsgStateDump(dump);
    const nlohmann::json state = dump.Build()["messages"];

    const nlohmann::json items = nlohmann::json::parse(R"([
        {"name": "Plank", "count": 8, "state": "shown"},
        {"name": "Rope", "count": 12, "state": "waiting"}])");
    EXPECT_EQ(state["items"], items);
    EXPECT_EQ(state["info"], nlohmann::json::parse(R"([{"text": "Inventory is Full", "state": "shown"}])"));
    EXPECT_EQ(state["waitingItems"], 1);
    EXPECT_EQ(state["waitingInfo"], 0);

    // Long enough for Rope to be released and finish, and for the info row's 3 s to pass; rows
    // that are free again must drop out of the lists.
    RunFor(3.5);
    const nlohmann::json later = Tarnwick::MessagesJson(*messages);
    EXPECT_TRUE(later["items"].empty());
    EXPECT_TRUE(later["info"].empty());
}

TEST(MsgStateDump, WithoutAControllerTheFieldIsNull) {
    // The world is left empty, so building the dump has to cope with finding no controller.
    eng::World world;
    eng::StateDump dump;
    Tarnwick::RegisterMsgStateDump(dump);
    EXPECT_TRUE(dump.Build()["messages"].is_null());
}

}  // namespace
}  // namespace msg_test
