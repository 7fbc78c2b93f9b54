/*
 * Fills the slots of a net or garden bed over time. Start waits, then asks the link for the
 * catchable items and passes them to Init, which sizes the per-slot lists alike; Tick does nothing
 * until then. After that each slot runs its own timer and tries, and AddFish tells the listeners
 * of a catch.
 */
#include "game/inventory/fishnet_build.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"

namespace Tarnwick {

void FishnetBuild::Start() {
    StartRoutine(InitLater());
}

eng::Routine FishnetBuild::InitLater() {
    co_await eng::WaitSeconds{kInitDelay};
    if (links.getFishnetItems) Init(links.getFishnetItems(type, itemCat));
}

void FishnetBuild::Init(std::vector<const Item*> items) {
    const size_t slots = std::min({items.size(), delayFish.size(), percentCatch.size()});
    if (slots < items.size())
        eng::Log::Warning(GetGameObject().Name() + ": " + std::to_string(items.size()) +
                          " catchable items but delays and chances for " + std::to_string(slots) +
                          "; catching those only");
    items.resize(slots);
    curItems = std::move(items);
    countItms.assign(slots, 0);
    timerFish.assign(slots, 0.0f);
    // Overwrites the template's delay, so a second Init would vary the varied value. A delay of 9
    // becomes 6 to 13.5.
    for (size_t i = 0; i < slots; ++i) delayFish[i] = eng::Random::Range(delayFish[i] * 2.0f / 3.0f, delayFish[i] * 1.5f);
    isInit = true;
}

void FishnetBuild::Update() {
    Tick(eng::Time::DeltaTime());
}

void FishnetBuild::Tick(float dt) {
    if (!isInit) return;
    for (size_t id = 0; id < curItems.size(); ++id) {
        timerFish[id] += dt;
        if (timerFish[id] <= delayFish[id]) continue;
        // Restarting from zero allows one try per tick, however long the frame. A chance of 0.25
        // succeeds on draws below 25.
        timerFish[id] = 0.0f;
        if (eng::Random::Range(0.0f, 100.0f) < percentCatch[id] * 100.0f) AddFish(id);
    }
}

void FishnetBuild::AddFish(size_t id) {
    if (id >= curItems.size() || !curItems[id]) return;
    // A full slot wastes the try and calls no listener.
    if (countItms[id] >= curItems[id]->stackSize) return;
    ++countItms[id];
    updCount.Invoke();
}

void FishnetBuild::RemoveFish(size_t id, int32_t _count) {
    if (id >= countItms.size()) return;
    // A negative count removes nothing, and taking 5 from 3 leaves 0. Listeners are not told.
    countItms[id] = std::max(countItms[id] - std::max(_count, 0), 0);
}

int32_t FishnetBuild::Total() const {
    int32_t total = 0;
    for (int32_t c : countItms) total += c;
    return total;
}

}  // namespace Tarnwick
