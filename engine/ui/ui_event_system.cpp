/*
 * Turns queued pointer events into handler calls on game objects. FeedPointer and CancelAll only
 * queue; DispatchPending passes the events in order to Process, which picks Down, Move, Up or
 * Cancel. Down claims a slot in m_Pointers and records the press and drag targets, the later steps
 * work from that record, and Up and Cancel free the slot. Targets are read again after handlers
 * have run, because a handler may destroy them. The button helpers at the end use the same raycast
 * and feed the same queue.
 */
#include "engine/ui/ui_event_system.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_raycast.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree_walk.h"

namespace eng {

namespace {

// Send leaves out receiving handlers beyond this count on one object.
constexpr int kMaxHandlersPerObject = 8;
// No real pointer may use this id, because Process would take its events for a cancel of all
// pointers.
constexpr int kEveryPointer = std::numeric_limits<int>::min();  // a queued CancelAll
constexpr size_t kQueueCapacity = 64;

bool Receives(const Component& c) {
    return !c.IsDestroyed() && c.IsActiveAndEnabled();
}

// A disabled or destroyed component does not count, so the search in FindHandlerObject goes on to
// the parent instead of stopping at it.
template <class Handler>
bool HasHandler(const GameObject& go) {
    for (const auto& c : go.Components())
        if (Receives(*c) && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

GameObject* ParentObject(GameObject* go) {
    Transform* parent = go->GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

// The first object from `start` up through its parents with the handler.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* go = start; go; go = ParentObject(go))
        if (HasHandler<Handler>(*go)) return go;
    return nullptr;
}

// Calls every receiving component of the object with the handler. The
// targets are taken first, so a handler may add, remove or destroy
// components (its own object's included) safely.
template <class Handler, class Call>
void Send(GameObject* go, Call&& call) {
    // Accepting null lets Down pass its lookup result on without a check.
    if (!go || go->IsDestroyed()) return;
    std::array<Ref<Component>, kMaxHandlersPerObject> targets;
    int count = 0;
    for (const auto& c : go->Components())
        if (count < kMaxHandlersPerObject && Receives(*c) && dynamic_cast<Handler*>(c.get()))
            targets[static_cast<size_t>(count++)].Reset(c.get());
    for (int i = 0; i < count; ++i) {
        Component* c = targets[static_cast<size_t>(i)].Get();
        // Checked again because an earlier handler in this loop may have destroyed or disabled
        // this component.
        if (!c || !Receives(*c)) continue;
        call(*dynamic_cast<Handler*>(c));
    }
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace

// Both vectors get room because DispatchPending swaps them, so each takes its turn as the queue.
UIEventSystem::UIEventSystem(UISystem& ui) : m_UI(ui) {
    m_Queue.reserve(kQueueCapacity);
    m_Dispatching.reserve(kQueueCapacity);
}

void UIEventSystem::FeedPointer(int pointerId, PointerPhase phase, const glm::vec2& screenPosition) {
    m_Queue.push_back({pointerId, phase, screenPosition});
}

void UIEventSystem::DispatchPending() {
    // Events fed by handlers wait for the next dispatch.
    m_Dispatching.swap(m_Queue);
    for (const Pending& e : m_Dispatching) Process(e);
    m_Dispatching.clear();
}

// Queued, not done at once, so a Down fed just before is still delivered and then cancelled.
void UIEventSystem::CancelAll() {
    m_Queue.push_back({kEveryPointer, PointerPhase::Cancel, glm::vec2(0.0f)});
}

Graphic* UIEventSystem::Raycast(const glm::vec2& screenPoint) const {
    return RaycastTopmost(m_UI.RootCanvases(), screenPoint);
}

GameObject* UIEventSystem::RaycastObject(const glm::vec2& screenPoint) const {
    Graphic* g = Raycast(screenPoint);
    return g ? &g->GetGameObject() : nullptr;
}

// Finds the slot of a pointer in use or, with create, claims the first free one. The slot is reset
// on claiming, so no state of an earlier press carries over.
PointerEventData* UIEventSystem::Slot(int pointerId, bool create) {
    for (size_t i = 0; i < m_Pointers.size(); ++i)
        if (m_InUse[i] && m_Pointers[i].pointerId == pointerId) return &m_Pointers[i];
    if (!create) return nullptr;
    for (size_t i = 0; i < m_Pointers.size(); ++i) {
        if (m_InUse[i]) continue;
        m_InUse[i] = true;
        m_Pointers[i] = PointerEventData{};
        m_Pointers[i].pointerId = pointerId;
        return &m_Pointers[i];
    }
    return nullptr;  // more fingers than slots: ignored
}

// The index comes from the address, so the argument must be an element of m_Pointers. The caller's
// reference then shows a blank state and must not be used as the old pointer.
void UIEventSystem::Release(PointerEventData& pointer) {
    const size_t i = static_cast<size_t>(&pointer - m_Pointers.data());
    m_Pointers[i] = PointerEventData{};
    m_InUse[i] = false;
}

const PointerEventData* UIEventSystem::FindPointer(int pointerId) const {
    for (size_t i = 0; i < m_Pointers.size(); ++i)
        if (m_InUse[i] && m_Pointers[i].pointerId == pointerId) return &m_Pointers[i];
    return nullptr;
}

// A slot is in use from Down until Release, so counting used slots counts pressed pointers.
int UIEventSystem::PressedPointerCount() const {
    int n = 0;
    for (bool used : m_InUse) n += used ? 1 : 0;
    return n;
}

void UIEventSystem::Process(const Pending& e) {
    if (e.pointerId == kEveryPointer) {
        // Cancel frees a slot in place without moving the others, so the loop can go on by index.
        for (size_t i = 0; i < m_Pointers.size(); ++i)
            if (m_InUse[i]) Cancel(m_Pointers[i]);
        return;
    }
    if (e.phase == PointerPhase::Down) {
        if (PointerEventData* held = Slot(e.pointerId, false)) {
            Move(*held, e.position);  // a second down of a held pointer is a move
            return;
        }
        Down(e.pointerId, e.position);
        return;
    }
    PointerEventData* pointer = Slot(e.pointerId, false);
    if (!pointer) return;  // hovering, or a pointer whose down was refused
    switch (e.phase) {
        case PointerPhase::Move:
            Move(*pointer, e.position);
            break;
        case PointerPhase::Up:
            Up(*pointer, e.position);
            break;
        case PointerPhase::Cancel:
            Cancel(*pointer);
            break;
        // Handled before the switch; listed so that the switch names this phase too.
        case PointerPhase::Down:
            break;
    }
}

void UIEventSystem::Down(int pointerId, const glm::vec2& position) {
    PointerEventData* slot = Slot(pointerId, true);
    if (!slot) return;
    PointerEventData& p = *slot;
    // The state is filled in before any handler is called, since handlers receive this same
    // object.
    p.position = p.pressPosition = position;
    p.delta = glm::vec2(0.0f);
    p.pressed = true;
    p.dragging = false;
    p.eligibleForClick = true;

    GameObject* hit = RaycastObject(position);
    p.hitObject.Reset(hit);
    p.pressHitObject.Reset(hit);
    GameObject* down = FindHandlerObject<PointerDownHandler>(hit);
    // The nearest down handler wins, and a click handler is looked for only when there is none up
    // the chain. Touching a plain label inside a button thus makes the button the press object.
    p.pressObject.Reset(down ? down : FindHandlerObject<PointerClickHandler>(hit));
    // Chosen once, at the press, so the drag keeps its target when the pointer leaves the element.
    p.dragObject.Reset(FindHandlerObject<DragHandler>(hit));
    // Sent to down and not to the press object: an object found only by its click handler has no
    // down handler to call.
    Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(p); });
}

// The position and delta are updated even when there is nothing to drag or the threshold is not
// reached.
void UIEventSystem::Move(PointerEventData& p, const glm::vec2& position) {
    p.delta = position - p.position;
    p.position = position;
    if (!p.pressed) return;
    GameObject* drag = p.DragObject();
    if (!drag) return;
    if (!p.dragging) {
        bool atOnce = false;
        // One component asking to start at once is enough to skip the threshold for the object.
        Send<DragHandler>(drag, [&](DragHandler& h) { atOnce = atOnce || h.DragStartsAtOnce(); });
        // Measured from the press and not from the last event, so small steps add up. With a
        // threshold of 10, three moves of 4 pixels in one direction start the drag on the third,
        // at 12; the first OnDrag then carries a delta of 4.
        if (!atOnce && glm::length(position - p.pressPosition) < m_DragThreshold) return;
        // Set before the calls below, so handlers see the drag as begun and the release can no
        // longer count as a click.
        p.dragging = true;
        p.eligibleForClick = false;
        Send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(p); });
        // A press on something else inside the dragged object ends here.
        GameObject* press = p.PressObject();
        // When the pressed object is the dragged one, it stays pressed and gets its pointer up on
        // release.
        if (press && press != drag) {
            Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(p); });
            p.pressObject.Reset();
        }
    }
    // Read again because OnBeginDrag or OnPointerUp may have destroyed the object. The event that
    // begins a drag also delivers its first OnDrag.
    if (GameObject* still = p.DragObject()) Send<DragHandler>(still, [&](DragHandler& h) { h.OnDrag(p); });
}

void UIEventSystem::Up(PointerEventData& p, const glm::vec2& position) {
    // Delivers the last stretch of movement first. This may itself begin a drag, and then the
    // release is not a click.
    if (position != p.position) Move(p, position);
    GameObject* hit = RaycastObject(position);
    p.hitObject.Reset(hit);
    p.pressed = false;
    if (GameObject* press = p.PressObject()) {
        Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(p); });
        // A click needs three things: no drag began, the pressed object outlived OnPointerUp, and
        // the object under the pointer leads up to that same click handler. Releasing on another
        // child of the button still clicks.
        if (p.eligibleForClick && p.PressObject() == press &&
            FindHandlerObject<PointerClickHandler>(hit) == press)
            Send<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(p); });
    }
    if (p.dragging) {
        // The drop target is looked up through the stored reference, since the handlers above may
        // have destroyed the hit object. Drop comes before end drag, so the target has reacted
        // when the dragged object finishes.
        if (GameObject* drop = FindHandlerObject<DropHandler>(p.HitObject()))
            Send<DropHandler>(drop, [&](DropHandler& h) { h.OnDrop(p); });
        if (GameObject* drag = p.DragObject())
            Send<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(p); });
    }
    // Must come last: the handlers above were given this slot by reference, and releasing blanks
    // it.
    Release(p);
}

// The press object still gets its pointer up and a running drag its end, so elements can leave
// their pressed or dragged state, but no click or drop is sent.
void UIEventSystem::Cancel(PointerEventData& p) {
    p.pressed = false;
    p.eligibleForClick = false;
    if (GameObject* press = p.PressObject())
        Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(p); });
    if (p.dragging)
        if (GameObject* drag = p.DragObject())
            Send<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(p); });
    Release(p);
}

// Automation -------------------------------------------------------------------

Button* UIEventSystem::FindButton(std::string_view name) const {
    // Remembers the first inactive match as a fallback; an active one found later is still
    // preferred.
    Button* inactive = nullptr;
    for (const auto& go : m_UI.GetWorld().Objects()) {
        if (!go || go->IsDestroyed() || go->Name() != name) continue;
        Button* b = go->GetComponent<Button>();
        if (!b) continue;
        if (go->ActiveInHierarchy()) return b;
        if (!inactive) inactive = b;
    }
    return inactive;
}

// The checks run in order and the first failure gives the reason. The test for a missing rect must
// stay ahead of the group and centre checks, which dereference it.
std::string UIEventSystem::WhyNotPressable(const Button& button) const {
    const std::string name = Quoted(button.GetGameObject().Name());
    if (!button.GetGameObject().ActiveInHierarchy()) return "button " + name + " is inactive";
    if (!button.Enabled()) return "button " + name + " is disabled";
    const RectTransform* rect = button.GetComponent<RectTransform>();
    if (!rect || !IsShownByCanvases(*rect)) return "button " + name + " is not on a shown canvas";
    if (GroupStateOf(*rect).alpha <= 0.0f) return "button " + name + " is hidden (its group's alpha is 0)";
    if (!button.IsInteractable()) return "button " + name + " is not interactable";
    const glm::vec2 center = rect->ScreenCenter();
    if (center.x < 0.0f || center.y < 0.0f || center.x > static_cast<float>(Screen::Width()) ||
        center.y > static_cast<float>(Screen::Height()))
        return "button " + name + " is off screen";
    GameObject* hit = RaycastObject(center);
    if (!hit) return "button " + name + " does not take touches (nothing to hit at its centre)";
    // The same lookup as for a click in Up, so hitting a child of the button counts as hitting the
    // button.
    if (FindHandlerObject<PointerClickHandler>(hit) != &button.GetGameObject())
        return "button " + name + " is covered by " + Quoted(hit->Name());
    return {};
}

// Conditions are tested now, but the click happens at the next dispatch, so a change of the UI in
// between can still prevent it. FindButton's result may be inactive, which WhyNotPressable then
// reports.
std::string UIEventSystem::PressButton(std::string_view name) {
    const Button* button = FindButton(name);
    if (!button) return "no button named " + Quoted(name);
    std::string why = WhyNotPressable(*button);
    if (!why.empty()) return why;
    // The rect exists here, because WhyNotPressable returns a reason when it is missing.
    const glm::vec2 center = button->GetComponent<RectTransform>()->ScreenCenter();
    // Both events share one position, so the release adds no move of its own that could begin a
    // drag.
    FeedPointer(kAutomationPointerId, PointerPhase::Down, center);
    FeedPointer(kAutomationPointerId, PointerPhase::Up, center);
    return {};
}

}  // namespace eng
