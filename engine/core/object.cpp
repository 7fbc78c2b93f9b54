/*
 * Gives every object a slot in one global table, reusing freed slots first. A reference resolves
 * only while its generation matches the slot's, and the destructor raises that number.
 */
#include "engine/core/object.h"

#include <vector>

namespace eng {

namespace {
struct SlotEntry {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct ObjectTable {
    std::vector<SlotEntry> slots{SlotEntry{}};  // slot 0 is never used
    std::vector<uint32_t> free;
    uint32_t live = 0;
};
ObjectTable& Table() {
    static ObjectTable table;
    return table;
}
}  // namespace

Object::Object() {
    ObjectTable& t = Table();
    if (!t.free.empty()) {
        m_Slot = t.free.back();
        t.free.pop_back();
    } else {
        m_Slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    SlotEntry& e = t.slots[m_Slot];
    e.object = this;
    m_Generation = e.generation;
    ++t.live;
}

Object::~Object() {
    ObjectTable& t = Table();
    SlotEntry& e = t.slots[m_Slot];
    e.object = nullptr;
    // If the object in slot 5 had generation 1, the next one there gets 2, and an old reference to
    // (5, 1) resolves to null.
    ++e.generation;
    t.free.push_back(m_Slot);
    --t.live;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    const ObjectTable& t = Table();
    // Slot 0 is what an empty Ref holds.
    if (slot == 0 || slot >= t.slots.size()) return nullptr;
    const SlotEntry& e = t.slots[slot];
    return e.generation == generation ? e.object : nullptr;
}

uint32_t Object::LiveCount() {
    return Table().live;
}

}  // namespace eng
