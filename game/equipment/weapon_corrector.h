#pragma once
// The rounds a gun shows as models (cartridges in a window of the grip, or a
// revolver's cylinder): one model per slot, as many shown as there are
// rounds in the magazine. A shot hides one; a reload shows the rounds it
// loads once its first part has played (`ReloadUpdateDelay`).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace eng {
class MeshRenderer;
class Transform;
}  // namespace eng

namespace Tarnwick {
class WeaponItem;
}

namespace Vornholt::Equipment {

class CartridgeObject : public eng::Component {
public:
    eng::MeshRenderer* m_ObjectToDisable = nullptr;  // shown while the round is in
    eng::MeshRenderer* m_ObjectToEnable = nullptr;   // shown while it is spent
    void ChangeState(bool enable);
    bool Shown() const;
};

class WeaponCorrector : public eng::Component {
public:
    struct CartridgeCorrector {
        std::vector<CartridgeObject*> Cartridges;       // filled by Initialize
        std::string CartridgeTemplate;                  // a registered template; empty: none
        std::vector<eng::Transform*> CartridgeTransforms;  // one slot per cartridge, in order
        float ReloadUpdateDelay = 0.5f;
    };
    CartridgeCorrector m_CartridgeCorrector;

    virtual ~WeaponCorrector() = default;
    virtual void Initialize(Tarnwick::WeaponItem& wpnItem);
    void OnReload(int ammo, int sizeMag);
    // The magazine holds `ammo` rounds now.
    void ShowRounds(int ammo);
    int ShownCount() const;

private:
    eng::Routine Refill(int roundsAfter);
    Tarnwick::WeaponItem* m_Weapon = nullptr;
};

}  // namespace Vornholt::Equipment
