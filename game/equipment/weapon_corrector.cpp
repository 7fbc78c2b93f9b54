/*
 * Builds one cartridge model per slot from a named template and switches the models to match a
 * round count. Initialize has to run first, since it fills the list that ShowRounds and ShownCount
 * walk. A reload starts Refill, which waits and then calls ShowRounds with the new count.
 */
#include "game/equipment/weapon_corrector.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/equipment/weapon_item.h"

namespace Vornholt::Equipment {

// Only one renderer is driven: m_ObjectToDisable follows the state and takes precedence, otherwise
// m_ObjectToEnable shows the opposite. Shown reads them in the same order.
void CartridgeObject::ChangeState(bool enable) {
    if (m_ObjectToDisable)
        m_ObjectToDisable->SetEnabled(enable);
    else if (m_ObjectToEnable)
        m_ObjectToEnable->SetEnabled(!enable);
}

bool CartridgeObject::Shown() const {
    if (m_ObjectToDisable) return m_ObjectToDisable->Enabled();
    return m_ObjectToEnable ? !m_ObjectToEnable->Enabled() : false;
}

void WeaponCorrector::Initialize(Tarnwick::WeaponItem& wpnItem) {
    m_Weapon = &wpnItem;
    auto& c = m_CartridgeCorrector;
    const eng::TemplateBuilder* make =
        c.CartridgeTemplate.empty() ? nullptr : eng::TemplateRegistry::Find(c.CartridgeTemplate);
    // Models that already exist are kept, so a second call cannot put two in one slot.
    if (!make || !c.Cartridges.empty()) return;
    for (eng::Transform* slot : c.CartridgeTransforms) {
        eng::GameObject* go = (*make)(GetWorld(), slot);
        if (!go) continue;
        go->SetLayer(GetGameObject().Layer());
        auto* cartridge = go->GetComponent<CartridgeObject>();
        if (!cartridge) {
            cartridge = go->AddComponent<CartridgeObject>();
            cartridge->m_ObjectToDisable = go->GetComponentInChildren<eng::MeshRenderer>(true);
        }
        c.Cartridges.push_back(cartridge);
    }
    ShowRounds(wpnItem.ammo);
}

void WeaponCorrector::ShowRounds(int ammo) {
    const auto& cartridges = m_CartridgeCorrector.Cartridges;
    // With 6 models, 4 rounds show slots 0 to 3, and 8 rounds show all 6. A negative count hides
    // every model.
    const int shown = std::clamp(ammo, 0, static_cast<int>(cartridges.size()));
    for (int i = 0; i < static_cast<int>(cartridges.size()); ++i) cartridges[static_cast<size_t>(i)]->ChangeState(i < shown);
}

int WeaponCorrector::ShownCount() const {
    int n = 0;
    for (const CartridgeObject* c : m_CartridgeCorrector.Cartridges) n += c->Shown() ? 1 : 0;
    return n;
}

void WeaponCorrector::OnReload(int ammo, int sizeMag) {
    // With 2 rounds left, 5 to add and a magazine of 6, the result is 6. The sum is taken now,
    // before the wait.
    StartRoutine(Refill(std::min(sizeMag, ammo + (m_Weapon ? m_Weapon->m_AmmoToAdd : sizeMag))));
}

eng::Routine WeaponCorrector::Refill(int roundsAfter) {
    co_await eng::WaitSeconds{m_CartridgeCorrector.ReloadUpdateDelay};
    // A reload stopped meanwhile loaded nothing.
    if (m_Weapon && m_Weapon->m_AmmoToAdd <= 0) roundsAfter = m_Weapon->ammo;
    ShowRounds(roundsAfter);
}

}  // namespace Vornholt::Equipment
