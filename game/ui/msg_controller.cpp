/*
 * Queues item and info messages and releases them one at a time from two pools of prebuilt rows. A
 * row goes from ready to filled by Init, then to pushed by PushMsg, and can be filled again once
 * it is ready. CreateMsg must run first to build the pools; AddMessage and AddMessageInfo fill
 * rows and raise the counters, and UpdateMsgs, meant to run each frame, lets the filled rows out
 * with a delay between them. Each kind has its own pool, counter and timer.
 */
#include "game/ui/msg_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_warm.h"

namespace Tarnwick {

namespace {

template <class Row>
void CreatePool(eng::World& world, const eng::TemplateRef& row, eng::GameObject* parent, int32_t count,
                std::vector<eng::Ref<Row>>& pool) {
    // A negative count would turn into a huge size in the cast, hence the lower bound of 0; the
    // loop below then makes no rows.
    pool.reserve(pool.size() + static_cast<size_t>(std::max(count, 0)));
    eng::Transform* under = parent ? &parent->GetTransform() : nullptr;
    for (int32_t i = 0; i < count; ++i) {
        eng::GameObject* go = world.Instantiate(row.name, under);
        Row* msg = go ? go->GetComponent<Row>() : nullptr;
        // A missing template or one without the Row component is skipped, so the pool may end up
        // shorter than count but holds no null entries from here.
        if (!msg) continue;
        pool.emplace_back(msg);
        // Room for the longest message, so showing one allocates nothing.
        eng::WarmUI(go->GetTransform());
        if (eng::Text* text = msg->nameMsg.Get()) text->Prepare(MsgController::kMessageChars);
        msg->isReady = true;
        // Hidden only after warming and text preparation, so both work on an active row.
        go->SetActive(false);
    }
}

template <class Row>
Row* FirstReady(const std::vector<eng::Ref<Row>>& pool) {
    for (const eng::Ref<Row>& ref : pool)
        if (Row* row = ref.Get(); row && row->isReady) return row;
    return nullptr;
}

template <class Row>
Row* FirstWaiting(const std::vector<eng::Ref<Row>>& pool) {
    // Filled but not yet pushed. The search runs by pool index, so the lowest such row goes first.
    for (const eng::Ref<Row>& ref : pool)
        if (Row* row = ref.Get(); row && !row->isReady && !row->isPushed) return row;
    return nullptr;
}

// One pool's release step: after a quiet spell the timer already stands at
// the delay, so the next request goes out in its first frame.
template <class Row>
void Release(const std::vector<eng::Ref<Row>>& pool, int32_t& waiting, float& timer, float delay, float dt) {
    if (waiting > 0) {
        timer += dt;
        if (timer <= delay) return;
        Row* row = FirstWaiting(pool);
        // Without a waiting row neither the timer nor the counter changes, so the next frame tries
        // again.
        if (!row) return;
        row->PushMsg();
        // The wait starts over after each release, which keeps a burst of messages from appearing
        // all at once.
        timer = 0.0f;
        waiting = std::clamp(waiting - 1, 0, MsgController::kMaxCounter);
    } else if (timer < delay) {
        timer += dt;
    }
}

template <class Row>
void PushAt(const std::vector<eng::Ref<Row>>& pool, int32_t index) {
    // The sign is tested before the cast, as a negative index would otherwise become a large
    // unsigned one.
    if (index < 0 || static_cast<size_t>(index) >= pool.size()) return;
    if (Row* row = pool[static_cast<size_t>(index)].Get()) row->PushMsg();
}

}  // namespace

void MsgController::CreateMsg(int32_t count) {
    // Starting at the full delay lets the first item message out without a wait.
    timerMsg = delayMsg;
    eng::World& world = GetWorld();
    CreatePool(world, itemMsg[0], parentMsg[0].Get(), count, listMsgs);
    CreatePool(world, itemMsg[1], parentMsg[1].Get(), count, listInfoMsgs);
}

// The waiting counter only counts: a full burst must still be released
// (wrapping it to 0 would leave every filled row waiting for good).
void MsgController::AddMessage(const Item& _item, int32_t count) {
    if (curInStack >= maxMsg) return;
    if (ItemMsg* row = FirstReady(listMsgs)) row->Init(_item.nameItem, _item.icon, count);
    curInStack += 1;
}

void MsgController::AddMessageInfo(const std::string& txtInfo, const eng::SpriteRef& icon) {
    if (curStackInfo >= maxMsg) return;
    if (InfoMsg* row = FirstReady(listInfoMsgs)) row->Init(txtInfo, icon);
    curStackInfo += 1;
}

void MsgController::UpdateMsgs() {
    const float dt = eng::Time::DeltaTime();
    UpdItemMsg(dt);
    UpdInfoMsg(dt);
}

void MsgController::UpdItemMsg(float dt) {
    Release(listMsgs, curInStack, timerMsg, delayMsg, dt);
}

void MsgController::UpdInfoMsg(float dt) {
    Release(listInfoMsgs, curStackInfo, timerInfo, delayMsg, dt);
}

// Here count is a row's index in the pool, not a number of messages; the row is pushed at once,
// past the timer and the waiting counter.
void MsgController::PushMsg(int32_t count) {
    PushAt(listMsgs, count);
}

void MsgController::PushInfoMsg(int32_t count) {
    PushAt(listInfoMsgs, count);
}

void MsgController::RemoveMsg() {
    // The lower bound keeps the counter at 0 when nothing is waiting.
    curInStack = std::clamp(curInStack - 1, 0, kMaxCounter);
}

void MsgController::RemoveInfoMsg() {
    curStackInfo = std::clamp(curStackInfo - 1, 0, kMaxCounter);
}

}  // namespace Tarnwick
