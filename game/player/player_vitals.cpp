/*
 * Runs the player's health, food, oxygen and experience through one per-frame update, plus direct
 * changes from damage, healing and rewards. Init stores the maxima before the values, since the
 * setters clamp to them and the bars divide by them. UpdState then drains food, drains or refills
 * oxygen, and turns an empty reserve into health loss before it tests for death. The setters also
 * refresh the bars; health does so through a tween on oldHp, so its bar trails the real value.
 * Experience changes end in UpdLevel, which derives the level anew from the total.
 */
#include "game/player/player_vitals.h"

#include <cstdint>
#include <limits>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/tween/tween.h"
#include "game/player/player_level.h"

namespace Tarnwick {

namespace {

float ClampHealth(float value, float maxHealth) {
    return eng::Clamp(value, PlayerVitals::kMinValue, maxHealth);
}

float ClampFood(float value, float maxFood) {
    return eng::Clamp(value, PlayerVitals::kMinValue, maxFood);
}

float ClampOxygen(float value, float maxOxy) {
    return eng::Clamp(value, PlayerVitals::kMinValue, maxOxy);
}

// Experience never wraps around: a huge reward or save tops out at the int range.
int SaturatingAdd(int a, int b) {
    // Added in 64 bits because the int sum could overflow: 2147483600 + 100 gives 2147483700 here,
    // which is then cut to 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace

void PlayerVitals::Init(float _maxHp, float _maxFood, float _hpFall, float _foodFall, float resist,
                        float _oxyFall, float _maxOxy) {
    maxFood = _maxFood;
    maxHp = _maxHp;
    food = ClampFood(_maxFood, maxFood);
    RefreshFoodBar();

    // SetHealth clamps to maxHealth, so setting it afterwards would clamp the starting health
    // against the old maximum, 0 on a new component.
    maxHealth = _maxHp;
    SetHealth(_maxHp);

    maxOxy = _maxOxy;
    hpFallRate = _hpFall;
    foodFallRate = _foodFall;
    oxyFallRate = _oxyFall;
    oxygenPlayer = _maxOxy;
    RefreshOxygenBar();

    dmgResistance = resist;
    UpdLevel();
}

void PlayerVitals::UpdState() {
    UpdVitals(eng::Time::DeltaTime());
}

void PlayerVitals::SetHealth(float value) {
    oldHp = health;
    health = ClampHealth(value, maxHealth);
    AnimateHpBar();
}

void PlayerVitals::SetFood(float value) {
    food = ClampFood(value, maxFood);
    RefreshFoodBar();
}

void PlayerVitals::SetOxygenPlayer(float value) {
    oxygenPlayer = ClampOxygen(value, maxOxy);
    RefreshOxygenBar();
}

void PlayerVitals::SetExpPlayer(int value) {
    expPlayer = value;
    UpdLevel();
}

void PlayerVitals::AddExp(int _exp) {
    expPlayer = SaturatingAdd(expPlayer, _exp);
    UpdLevel();
}

void PlayerVitals::OnDamage(float dmg) {
    // The flash gets the damage before resistance: with dmg 20 and resistance 0.25 it is told 20
    // while health loses 15.
    if (links.fadeDamage) links.fadeDamage(dmg, maxHealth);
    LoseHealth((1.0f - dmgResistance) * dmg);
}

// Eating stops at full: what would go above is not kept for later.
void PlayerVitals::AddVitals(float _hp, float _food) {
    if (_hp > 0.0f) SetHealth(health + _hp);
    if (_food > 0.0f) SetFood(food + _food);
}

void PlayerVitals::UpdVitals(float dt) {
    const float foodBefore = food;
    SetFood(food - foodFallRate * dt);
    if (links.subtitle) {
        // Comparing the food before and after the step sends each subtitle once per crossing, not
        // on each hungry frame. With maxFood 100 the limit is 20: a step from 20.1 to 19.9 speaks,
        // the next one from 19.9 does not. Eating back above the limit arms it again.
        const float hungry = kHungryShare * maxFood;
        if (foodBefore > hungry && food <= hungry) links.subtitle(kHungrySubtitle);
        if (foodBefore > 0.0f && food <= 0.0f) links.subtitle(kStarvingSubtitle);
    }

    if (IsWater()) {
        SetOxygenPlayer(oxygenPlayer - oxyFallRate * dt);
        // Tested after this frame's drain, so drowning starts in the same update that empties the
        // oxygen. It adds to starvation below: with hpFallRate 0.5, drowning costs 5 health per
        // second and both together 5.5.
        if (oxygenPlayer <= 0.0f) LoseHealth(kDrowningFactor * hpFallRate * dt);
    } else if (oxygenPlayer < maxOxy) {
        SetOxygenPlayer(oxygenPlayer + kOxygenRefillFactor * oxyFallRate * dt);
    }

    if (food <= 0.0f) LoseHealth(hpFallRate * dt);

    // Comes after all the losses of this update, so health that reaches zero here is reported
    // without waiting a frame.
    if (health <= 0.0f && links.deadPlayer) links.deadPlayer();
}

// Gaining several levels at once gives one message, and a drop in experience lowers the level
// silently. The progress link is called even when the level stays the same, as the share within it
// may have moved.
void PlayerVitals::UpdLevel() {
    const int old = lvlPlayer;
    lvlPlayer = LevelForExp(expPlayer);
    // The old level counts as at least 1, so reaching level 1 is not announced.
    if (lvlPlayer > eng::Clamp(old, 1, kMaxAnnouncedLevel) && links.addInfoMsg)
        links.addInfoMsg(kLevelUpText, kLevelUpIcon);
    if (links.setExp) links.setExp(LevelProgress(expPlayer, lvlPlayer), lvlPlayer + 1);
}

// Takes the amount as it is: OnDamage applies resistance beforehand, while hunger and drowning
// bypass it.
void PlayerVitals::LoseHealth(float amount) {
    oldHp = health;
    health = ClampHealth(health - amount, maxHealth);
    AnimateHpBar();
}

// The bar eases from the health it showed to the new health. A new change
// takes over from the running animation rather than fighting it.
void PlayerVitals::AnimateHpBar() {
    m_HpBarTween.Kill();
    m_HpBarTween =
        eng::Tween::Float([this] { return oldHp; }, [this](float v) { oldHp = v; }, health, kHpBarSeconds)
            .SetTarget(*this)
            .OnUpdate([this] {
                if (links.setFillHp) links.setFillHp(oldHp / maxHealth);
            });
}

void PlayerVitals::RefreshFoodBar() const {
    if (links.setFillFood) links.setFillFood(food / maxFood);
}

void PlayerVitals::RefreshOxygenBar() const {
    if (links.setFillOxy) links.setFillOxy(oxygenPlayer / maxOxy);
}

}  // namespace Tarnwick
