/*
 * Collects input events between frames and replays them at the start of the next one. FeedEvent
 * and WriteVirtualControl only append to m_Queue; OnFrameBegin swaps that queue out, applies each
 * event to the devices and evaluates the actions whose layouts changed. Actions are held as plain
 * pointers and may register or unregister from inside an evaluation, so m_EvaluateDepth and null
 * holes keep the list stable until the outermost pass ends.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input_action.h"

namespace eng {
namespace {

constexpr size_t kQueueCapacity = 256;
// One bit per layout, all set: a Count of 3 would give (1 << 3) - 1 = 7.
constexpr uint32_t kEveryLayout = (1u << static_cast<uint32_t>(DeviceLayout::Count)) - 1u;

}  // namespace

InputSystem::InputSystem() {
    m_Queue.reserve(kQueueCapacity);
    m_Processing.reserve(kQueueCapacity);
    m_Actions.reserve(64);
}

InputSystem::~InputSystem() {
    for (InputAction* action : m_Actions)
        if (action) action->Detach();
}

InputSystem* InputSystem::Current() {
    World* world = World::Current();
    return world ? world->FindSystem<InputSystem>() : nullptr;
}

// The observer runs at once, while the devices and actions see the event only in the next
// OnFrameBegin.
void InputSystem::FeedEvent(const InputEvent& event) {
    m_Queue.push_back(event);
    if (m_Observer) m_Observer(event);
}

// Does not go through the observer, unlike FeedEvent.
void InputSystem::WriteVirtualControl(const ControlPath& control, glm::vec2 value) {
    m_Queue.push_back(InputEvent::VirtualWrite(control, value));
}

namespace {

constexpr float kSchemeStickDeadzone = 0.3f;

// The scheme an event says the player is using; false when it says nothing
// (virtual writes come from on-screen controls, pads come and go by themselves).
bool SchemeOf(const InputEvent& e, InputScheme& out) {
    switch (e.type) {
        case InputEventType::FingerDown:
        case InputEventType::FingerMove: out = InputScheme::Touch; return true;
        case InputEventType::KeyDown:
        case InputEventType::MouseButtonDown:
        case InputEventType::MouseWheel: out = InputScheme::KeyboardMouse; return true;
        case InputEventType::MouseMove:
            out = InputScheme::KeyboardMouse;
            // A move without any delta does not switch the scheme; out is already written, but the
            // caller ignores it on false.
            return e.delta.x != 0.0f || e.delta.y != 0.0f;
        case InputEventType::GamepadButtonDown: out = InputScheme::Gamepad; return true;
        case InputEventType::GamepadAxisMotion:
            out = InputScheme::Gamepad;
            return e.value > kSchemeStickDeadzone || e.value < -kSchemeStickDeadzone;
        default: return false;
    }
}

}  // namespace

const char* InputSchemeName(InputScheme scheme) {
    switch (scheme) {
        case InputScheme::Touch: return "touch";
        case InputScheme::KeyboardMouse: return "keyboardMouse";
        case InputScheme::Gamepad: return "gamepad";
    }
    return "touch";
}

void InputSystem::OnFrameBegin() {
    ++m_UpdateCount;
    m_Devices.BeginFrame();
    // Listeners may feed events while these are handled; those wait for the next frame.
    m_Processing.swap(m_Queue);
    for (const InputEvent& event : m_Processing) {
        InputScheme scheme;
        // Set before the actions run, so a listener that reads Scheme() sees the scheme of the
        // event being handled.
        if (SchemeOf(event, scheme)) m_Scheme = scheme;
        const uint32_t changed = m_Devices.Apply(event);
        if (changed) EvaluateActions(changed);
    }
    m_Processing.clear();
    // Sums that started again from zero, and actions enabled since the last frame.
    EvaluateActions(kEveryLayout);
}

void InputSystem::EvaluateActions(uint32_t layoutMask) {
    // Counts nested passes, as a listener may cause another one; only the outermost may compact
    // the list, or the indices of the outer loops would shift.
    ++m_EvaluateDepth;
    // Actions registered by a listener are appended and evaluated in this pass too.
    for (size_t i = 0; i < m_Actions.size(); ++i) {
        InputAction* action = m_Actions[i];
        if (action && (action->LayoutMask() & layoutMask)) action->Evaluate();
    }
    if (--m_EvaluateDepth == 0 && m_ActionsHaveHoles) {
        std::erase(m_Actions, nullptr);
        m_ActionsHaveHoles = false;
    }
}

void InputSystem::Register(InputAction* action) {
    if (std::find(m_Actions.begin(), m_Actions.end(), action) == m_Actions.end()) m_Actions.push_back(action);
}

void InputSystem::Unregister(InputAction* action) {
    auto it = std::find(m_Actions.begin(), m_Actions.end(), action);
    if (it == m_Actions.end()) return;
    // Erasing during a pass would move later actions down and make the loop skip one, so the slot
    // is only nulled.
    if (m_EvaluateDepth > 0) {
        *it = nullptr;
        m_ActionsHaveHoles = true;
    } else {
        m_Actions.erase(it);
    }
}

size_t InputSystem::EnabledActionCount() const {
    // Null holes left during a pass are not counted.
    return static_cast<size_t>(std::count_if(m_Actions.begin(), m_Actions.end(), [](auto* a) { return a; }));
}

}  // namespace eng
