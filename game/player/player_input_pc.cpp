/*
 * Turns input actions into requests on the player and calls through the links. Awake builds the
 * wrapper and adds handlers that stay; OnEnable caches the polled actions, adds removable handlers
 * and enables the map, and OnDisable undoes that. Events start activities or set flags, while
 * Update polls movement and look, spends the fire flags and writes the player's inputs, which
 * PlayerCamera reads in LateUpdate. HandsFree() gates actions such as jumping and aiming, but
 * releases pass ungated.
 */
#include "game/player/player_input_pc.h"

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/input/input_system.h"

namespace Vornholt {
namespace {

// Below this length the stick counts as centred; normalizing a zero vector would give NaN.
constexpr float kMinMoveLength = 0.00001f;
constexpr float kScrollDivisor = 1000.0f;

}  // namespace

void PlayerInput_PC::Awake() {
    playerInput = std::make_unique<::PlayerInput>();
    const auto& gameplay = playerInput->gameplay;
    gameplay.Interact().performed.Add([this](const eng::InputActionContext&) {
        if (HandsFree()) InteractItem(true);
    });
    gameplay.Interact().canceled.Add([this](const eng::InputActionContext&) {
        // Not gated by HandsFree(), so a panel opened during the press cannot leave Interact set.
        if (Vornholt::Player* p = Player()) p->Interact.Set(false);
    });
    gameplay.UseEquipment().started.Add([](const eng::InputActionContext&) {});
    // A press over an open panel (a click on its close button) does not fire.
    gameplay.UseEquipment().performed.Add([this](const eng::InputActionContext&) {
        isFire = HandsFree();
        isFireTapped = isFire;
    });
    gameplay.UseEquipment().canceled.Add([this](const eng::InputActionContext&) { isFire = false; });
    gameplay.Drop().performed.Add([](const eng::InputActionContext&) {});
    gameplay.aim().performed.Add([this](const eng::InputActionContext&) {
        if (Vornholt::Player* p = Player(); p && HandsFree()) p->Aim.TryStart(false);
    });
    gameplay.aim().canceled.Add([this](const eng::InputActionContext&) {
        if (Vornholt::Player* p = Player()) p->Aim.ForceStop();
    });
}

void PlayerInput_PC::OnEnable() {
    const auto& gameplay = playerInput->gameplay;
    movement = &gameplay.move();
    look = &gameplay.Look();
    scroll = &gameplay.Scroll();
    jump = &gameplay.Jump();
    reload = &gameplay.Reload();
    useHook = &gameplay.UseHook();
    lockCursor = &gameplay.LockCursor();
    lookStick = &gameplay.LookStick();

    using Context = eng::InputActionContext;
    // The action is stored with its handle so that OnDisable can unsubscribe; otherwise each new
    // enable would add the handler once more.
    m_EnabledHandlers[0] = {useHook, useHook->performed.Add([this](const Context&) {
                                if (HandsFree() && links.selectWeapon) links.selectWeapon();
                            })};
    m_EnabledHandlers[1] = {lockCursor,
                            lockCursor->performed.Add([this](const Context&) { isViewLock = !isViewLock; })};
    m_EnabledHandlers[2] = {scroll, scroll->performed.Add([this](const Context& c) {
                                // A scroll reading of 120 becomes 0.12.
                                if (Vornholt::Player* p = Player())
                                    p->ScrollValue.Set(c.ReadValue<glm::vec2>().y / kScrollDivisor);
                            })};
    m_EnabledHandlers[3] = {reload, reload->performed.Add([this](const Context&) {
                                if (Vornholt::Player* p = Player(); p && HandsFree())
                                    p->Reload.TryStart(false);
                            })};
    m_EnabledHandlers[4] = {jump, jump->performed.Add([this](const Context&) {
                                if (Vornholt::Player* p = Player(); p && HandsFree()) p->Jump.TryStart(false);
                            })};
    m_Input = eng::InputSystem::Current();
    gameplay.Enable();
}

void PlayerInput_PC::OnDisable() {
    playerInput->gameplay.Disable();
    for (Subscription& s : m_EnabledHandlers) {
        if (s.action) s.action->performed.Remove(s.handle);
        s = {};
    }
    // Must come before m_Input is cleared, since UpdateCursorLock does nothing without it and the
    // cursor would stay locked.
    UpdateCursorLock(false);
    m_Input = nullptr;
}

void PlayerInput_PC::Start() {
    isViewLock = false;
}

void PlayerInput_PC::Update() {
    Vornholt::Player* p = Player();
    if (!p) return;
    // Zeroes the inputs instead of just returning, so the last movement does not go on. The return
    // also skips timerUse, which stands still meanwhile.
    if (isViewLock || !HandsFree()) {
        p->MoveInput.Set(glm::vec2(0.0f));
        p->LookInput.Set(glm::vec2(0.0f));
        UpdateCursorLock(false);
        return;
    }
    UpdateCursorLock(true);

    const glm::vec2 move = movement->ReadValue<glm::vec2>();
    // Any stick deflection moves at full speed.
    const glm::vec2 direction = glm::length(move) > kMinMoveLength ? glm::normalize(move) : glm::vec2(0.0f);
    // Aboard, the stick steers and the player stands still; a walk begun
    // before boarding must not go on.
    if (isBoard) {
        UpdBoat();
        p->MoveInput.Set(glm::vec2(0.0f));
    } else {
        p->MoveInput.Set(direction);
    }
    // The mouse gives a movement per frame, the right stick a rate.
    p->LookInput.Set(look->ReadValue<glm::vec2>() +
                     lookStick->ReadValue<glm::vec2>() * eng::Time::DeltaTime());

    // Runs whether or not fire is held, so after a long enough pause the next press is used at
    // once.
    timerUse += eng::Time::DeltaTime();
    // A tap pressed and released within one frame still uses once.
    const bool tapped = isFireTapped;
    // Cleared whether or not the use goes through: a tap that comes before durationUse has passed
    // is dropped, not queued.
    isFireTapped = false;
    if (isFire || tapped) {
        if (timerUse >= durationUse) {
            p->UseItem.Try(false, 0);
            // Starts again from zero, so time beyond durationUse is not carried over: with 0.5 and
            // a use at 0.52, the next one still waits a full 0.5.
            timerUse = 0.0f;
        }
    } else if (isHoldFire) {
        // Tried on each such frame with no timerUse check, unlike the branch above.
        p->UseItem.Try(true, 0);
    }
    // A scroll lives from its performed call to the end of this frame's input.
    p->ScrollValue.Set(0.0f);
}

void PlayerInput_PC::SetTouchPad(bool _set) {
    isTouch = _set;
    // Clears the last look value so that it does not go on turning the view once the touch pad is
    // off.
    if (!_set)
        if (Vornholt::Player* p = Player()) p->LookInput.Set(glm::vec2(0.0f));
}

void PlayerInput_PC::OnBoardBoat(bool _isBoarding) {
    isBoard = _isBoarding;
}

void PlayerInput_PC::UpdBoat() {
    // Sends the raw stick value, not the normalized direction used for walking, so half deflection
    // reaches the boat as 0.5. movement is set in OnEnable.
    if (links.setSteer && movement) links.setSteer(movement->ReadValue<glm::vec2>());
}

void PlayerInput_PC::InteractItem(bool isChange) {
    if (isChange) {
        // The game links are called only for a press; a call with false just clears the player's
        // Interact.
        if (links.takeItem) links.takeItem();
        if (links.interactBtn) links.interactBtn();
    }
    if (Vornholt::Player* p = Player()) p->Interact.Set(isChange);
}

void PlayerInput_PC::UpdateCursorLock(bool locked) {
    if (m_Input) m_Input->SetCursorLocked(locked);
}

}  // namespace Vornholt
