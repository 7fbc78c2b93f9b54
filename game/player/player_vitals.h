#pragma once
// Health, food, oxygen and experience with their per-second rates, damage
// and healing, the level computed from experience, and the HUD bars kept in
// step through its links. It has no Update of its own: the game
// controller calls UpdState each frame while the game runs. Every vital stays
// within [0, its maximum] whatever the rates and frame times. Whether the
// player is under water is not kept here: the link asks its one owner.
#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween_handle.h"
#include "game/player/player_vitals_links.h"

namespace Tarnwick {

class PlayerVitals : public eng::Component {
public:
    static constexpr float kMinValue = 0.0f;
    static constexpr float kHpBarSeconds = 0.5f;
    static constexpr float kDrowningFactor = 10.0f;
    static constexpr float kOxygenRefillFactor = 3.0f;
    static constexpr int kExpPerLevelUnit = 100;  // level L starts at 100 * L^2
    static constexpr int kMaxAnnouncedLevel = 999;
    static inline const std::string kLevelUpText = "LVL UP!";
    static inline const std::string kLevelUpIcon = "LvlUp";
    // Said as a subtitle when food falls to this share of the most, and when it runs out.
    static constexpr float kHungryShare = 0.2f;
    static inline const std::string kHungrySubtitle = "[Stomach growls] You are hungry";
    static inline const std::string kStarvingSubtitle = "[Stomach growls] Starving: health is falling";

    float health = 0.0f;
    float maxHealth = 0.0f;
    float food = 0.0f;
    float oldHp = 0.0f;  // what the health bar shows; animated toward health
    int expPlayer = 0;
    float oxygenPlayer = 0.0f;
    float dmgResistance = 0.0f;
    int lvlPlayer = 0;
    float hpFallRate = 0.0f;
    float foodFallRate = 0.0f;
    float oxyFallRate = 0.0f;
    float maxFood = 0.0f;
    float maxHp = 0.0f;
    float maxOxy = 0.0f;

    PlayerVitalsLinks links;

    void Init(float _maxHp, float _maxFood, float _hpFall, float _foodFall, float resist, float _oxyFall,
              float _maxOxy);
    void UpdState();
    void OnDamage(float dmg);
    void AddVitals(float _hp, float _food);
    void AddExp(int _exp);

    float Health() const { return health; }
    void SetHealth(float value);
    float Food() const { return food; }
    void SetFood(float value);
    int ExpPlayer() const { return expPlayer; }
    void SetExpPlayer(int value);
    float OxygenPlayer() const { return oxygenPlayer; }
    void SetOxygenPlayer(float value);
    int LvlPlayer() const { return lvlPlayer; }
    void SetLvlPlayer(int value) { lvlPlayer = value; }
    // The camera is under water (oxygen drains); unwired reads as false.
    bool IsWater() const { return links.isUnderwater && links.isUnderwater(); }

private:
    void UpdVitals(float dt);
    void UpdLevel();
    void LoseHealth(float amount);
    void AnimateHpBar();
    void RefreshFoodBar() const;
    void RefreshOxygenBar() const;

    eng::TweenHandle m_HpBarTween;  // targets this component, so it dies with it
};

}  // namespace Tarnwick
