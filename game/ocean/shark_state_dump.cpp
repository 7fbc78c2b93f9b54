/*
 * Exposes the shark to automation, as a section of the state dump and as a console command. Both
 * look up the SharkController in the current world on each call and reach the shark through
 * sharkObj, so no pointer is kept between calls. Without a shark the dump holds null and the
 * command fails.
 */
#include "game/ocean/shark_state_dump.h"

#include "engine/automation/console.h"
#include "engine/automation/state_dump.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/ocean/shark_ai.h"
#include "game/ocean/shark_controller.h"

namespace Tarnwick {

namespace {

SharkController* Switch() {
    eng::World* world = eng::World::Current();
    return world ? world->FindObjectOfType<SharkController>(true) : nullptr;
}

nlohmann::json SharkDump() {
    const SharkController* c = Switch();
    const SharkAI* s = c ? c->sharkObj : nullptr;
    if (!s) return nullptr;
    const glm::vec3 p = s->Position();
    const eng::Animator* a = s->anim.Get();
    // The inner pairs become the keys and values of one JSON object; "anim" is null when there is
    // no animator or it has no current state.
    return {{"state", SharkStateName(s->stateShark)},
            {"position", {p.x, p.y, p.z}},
            {"health", s->curHp},
            {"maxHealth", s->maxHp},
            {"dead", s->isDeath},
            {"huntTimer", c->timerHunt},
            {"huntCountdown", c->isSetHunt},
            {"point", s->curIdPoint},
            {"distToTarget", s->distToTarget},
            {"diving", s->isDive || s->isReadyDive},
            {"followsDeepPlayer", s->isDivePlayer},
            {"braking", s->isStop},
            {"bites", s->bites},
            {"anim", a && a->CurrentState() ? nlohmann::json(a->CurrentState()->name) : nlohmann::json(nullptr)}};
}

eng::CommandResult Shark(const eng::CommandArgs& a) {
    constexpr const char* kUsage = "shark hunt|patrol|at X Z|damage AMOUNT";
    SharkController* c = Switch();
    // Checked before the shark, so a bare "shark" prints the usage even in a scene without one.
    if (a.size() < 2) return eng::CommandResult::Usage(kUsage);
    if (!c || !c->sharkObj) return eng::CommandResult::Fail("the scene has no shark");
    SharkAI& s = *c->sharkObj;
    if (a[1] == "hunt" && a.size() == 2) {
        // Goes straight to the shark: the controller's switch and timer keep their values and no
        // subtitle is sent.
        s.SetState(SharkState::HUNT);
        return eng::CommandResult::Ok();
    }
    if (a[1] == "patrol" && a.size() == 2) {
        c->SetActiveShark();
        return eng::CommandResult::Ok();
    }
    glm::vec2 at;
    if (a[1] == "at" && a.size() == 4 && eng::ParseFloat(a[2], at.x) && eng::ParseFloat(a[3], at.y)) {
        // Only X and Z are typed; the height comes from startPos, so "shark at 3 -4" gives (3,
        // startPos, -4).
        const glm::vec3 p(at.x, s.startPos, at.y);
        s.GetTransform().SetPosition(p);
        return eng::CommandResult::Ok();
    }
    float amount = 0.0f;
    // A negative amount fails this test and ends at the usage text.
    if (a[1] == "damage" && a.size() == 3 && eng::ParseFloat(a[2], amount) && amount >= 0.0f) {
        s.TakeDamage(amount);
        return eng::CommandResult::Ok();
    }
    return eng::CommandResult::Usage(kUsage);
}

}  // namespace

void AddSharkState(eng::StateDump& dump) {
    dump.Add("shark", [](nlohmann::json& root) { root["shark"] = SharkDump(); });
}

void RegisterSharkCommands(eng::Console& console) {
    console.Register("shark", "shark hunt|patrol|at X Z|damage AMOUNT",
                     "Sends the shark hunting or back on patrol, puts it at a place, or hurts it.", Shark);
}

}  // namespace Tarnwick
