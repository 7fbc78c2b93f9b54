/*
 * Makes the pools' copies once, switched off and marked with their holder, and then lends them out
 * by index. The public getters go through HandOut, which walks a pool from curID and skips members
 * that are gone or not held. GetObjRes also prepares the member as debris through BoxItem::Init.
 * HandOut creates the pools itself if Start has not run yet.
 */
#include "game/ocean/object_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/world.h"
#include "game/ocean/box_item.h"
#include "game/ocean/pooled_object.h"

namespace Tarnwick {

void ObjectController::CreatePools() {
    if (m_Created) return;
    // Set before the work, so a call that arrives while members are being made returns at once.
    m_Created = true;
    eng::World& world = GetWorld();
    for (size_t i = 0; i < objectsPool.size(); ++i) {
        ObjPull& pool = objectsPool[i];
        // Unused slots get a holder too, so the number in a holder's name matches its pool index.
        eng::GameObject* holder = world.CreateObject("Parent_" + std::to_string(i), &GetTransform());
        pool.parent = holder;
        pool.curID = 0;
        pool.members.clear();
        if (pool.poolCount <= 0 || pool.templateObject.empty()) continue;
        if (!eng::TemplateRegistry::Has(pool.templateObject)) {
            eng::Log::Warning("Pool " + std::to_string(i) + " stays empty: no object template \"" +
                              pool.templateObject + "\"");
            continue;
        }
        pool.members.reserve(static_cast<size_t>(pool.poolCount));
        for (int32_t n = 0; n < pool.poolCount; ++n) {
            // Switched off before anything of it wakes: members wake when handed out.
            eng::World::DeferAwakeScope defer(world);
            eng::GameObject* member =
                world.Instantiate(pool.templateObject, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                  &holder->GetTransform());
            // A failed copy is left out, so a pool can hold fewer members than poolCount; HandOut
            // goes by the list's size.
            if (!member) continue;
            member->SetActive(false);
            PooledObject* mark = member->GetComponent<PooledObject>();
            if (!mark) mark = member->AddComponent<PooledObject>();
            mark->holder = holder;
            mark->poolIndex = static_cast<int32_t>(i);
            pool.members.emplace_back(member);
        }
    }
}

eng::GameObject* ObjectController::HandOut(int index) {
    CreatePools();
    if (index < 0 || static_cast<size_t>(index) >= objectsPool.size()) return nullptr;
    ObjPull& pool = objectsPool[static_cast<size_t>(index)];
    const int32_t count = static_cast<int32_t>(pool.members.size());
    // Tries each member at most once. With 5 members and curID at 4, it looks at member 4 first
    // and then goes on from 0.
    for (int32_t tries = 0; tries < count; ++tries) {
        if (pool.curID < 0 || pool.curID >= count) pool.curID = 0;
        eng::GameObject* member = pool.members[static_cast<size_t>(pool.curID)].Get();
        pool.curID = pool.curID + 1 == count ? 0 : pool.curID + 1;
        if (!member || member->IsDestroyed()) continue;
        const PooledObject* mark = member->GetComponent<PooledObject>();
        if (mark && !mark->IsHeld()) continue;
        // Moved before it is switched on, so a member wakes at the origin and not where it was
        // last used.
        member->GetTransform().SetPosition(glm::vec3(0.0f));
        member->SetActive(true);
        return member;
    }
    return nullptr;
}

void ObjectController::WakeEveryMember() {
    CreatePools();
    std::vector<eng::GameObject*> woken;
    for (ObjPull& pool : objectsPool)
        for (eng::Ref<eng::GameObject>& ref : pool.members) {
            eng::GameObject* member = ref.Get();
            // Members already on are in use, so they are neither woken nor switched off
            // afterwards.
            if (!member || member->ActiveSelf()) continue;
            member->SetActive(true);
            woken.push_back(member);
        }
    // A separate loop, because switching each one off straight away would not have them all out
    // together.
    for (eng::GameObject* member : woken) member->SetActive(false);
}

eng::GameObject* ObjectController::GetObjRes(int index) {
    eng::GameObject* member = HandOut(index);
    if (member)
        if (BoxItem* item = member->GetComponent<BoxItem>()) item->Init();
    return member;
}

eng::GameObject* ObjectController::GetItemBag() {
    return HandOut(kItemBagPool);
}

eng::GameObject* ObjectController::GetObjPool(int id) {
    return HandOut(id);
}

}  // namespace Tarnwick
