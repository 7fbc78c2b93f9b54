/*
 * Runs one throw at a time as a set of flags. StartHookTrow sets isStartCor and a due time, Update
 * then calls BeginThrow, and that raises isThrow and isFly and starts the parabola. When the
 * parabola's event reaches HookStatus with false, HookUpdate changes from waiting to catching and
 * reeling. EndHookThrow hands over the catch and resets the state for the next throw. LateUpdate
 * checks for a landing and draws the rope. Init has to run before the first throw, because it
 * sizes the catch slots and sets itemRemain.
 */
#include "game/ocean/hook_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/ocean/box_item.h"
#include "game/ocean/hook_throw_table.h"
#include "game/ocean/parabola_controller.h"
#include "game/ocean/pooled_object.h"

namespace Tarnwick {

namespace {

constexpr size_t kFoundCapacity = 32;

// Height is left out, so a hand high above the water does not delay the return. A hook 0.9 away
// along the ground and 2 below the hand counts as 0.9.
float HorizontalDistance(const glm::vec3& p, const glm::vec3& q) {
    return glm::length(glm::vec2(p.x - q.x, p.z - q.z));
}

// `own`'s pitch and roll with `from`'s yaw.
glm::quat WithYawOf(const eng::Transform& own, const eng::Transform& from) {
    const glm::vec3 e = own.EulerAngles();
    return eng::EulerToQuat({e.x, from.EulerAngles().y, e.z});
}

}  // namespace

void HookController::Init() {
    ropeMat = lineRope ? lineRope->Material() : nullptr;
    // A negative count would become a huge size in the casts below.
    itemsCount = std::max(itemsCount, 0);
    itemRemain = itemsCount;
    boxItems.assign(static_cast<size_t>(itemsCount), {});
    isRopeStartSound = false;
    isEndInsantly = false;
    isThrow = false;
    isStartCor = false;
    timerInsantly = maxTimerInst;
    m_Found.reserve(kFoundCapacity);
    // A full catch hangs on the hook as its children.
    if (eng::GameObject* hook = hookTr.Get()) {
        eng::Transform& h = hook->GetTransform();
        h.ReserveChildren(h.Children().size() + static_cast<size_t>(itemsCount));
    }
}

void HookController::OnEnable() {
    if (ParabolaController* p = parabola.Get()) {
        p->onThrowHook.Add({this, &HookController::HookStatus});
        // Remembers which parabola was subscribed to, so OnDisable unsubscribes from that one even
        // if `parabola` has been reassigned since.
        m_Listening = p;
    }
}

void HookController::OnDisable() {
    if (ParabolaController* p = m_Listening.Get()) p->onThrowHook.Remove({this, &HookController::HookStatus});
    m_Listening.Reset();
    // A pending throw cannot wait out its delay while switched off; leaving it would keep the hook busy for
    // good.
    isStartCor = false;
}

// Only notes when the throw is due; Update starts it. True means the request was accepted, and
// BeginThrow can still back out if the hand, hook or path is gone by then.
bool HookController::StartHookTrow() {
    if (!CheckHookStatus()) return false;
    isStartCor = true;
    m_ThrowAt = eng::Time::NowPrecise() + static_cast<double>(delayHook);
    return true;
}

void HookController::Update() {
    if (isStartCor && eng::Time::NowPrecise() >= m_ThrowAt) {
        BeginThrow();
        // Cleared even when BeginThrow backed out, so the hook is free for another try.
        isStartCor = false;
    }
    if (!isThrow) return;
    const float dt = eng::Time::DeltaTime();
    HookUpdate(dt);
    // HookUpdate may just have ended the throw. Counting on would leave this frame's time in
    // timerStopHook for the next throw.
    if (!isThrow) return;
    // Counts flight and reeling together, as a limit for a hook that does not get back to the
    // hand.
    timerStopHook += dt;
    if (timerStopHook > timeStopHook) {
        timerStopHook = 0.0f;
        EndHookThrow();
    }
}

void HookController::LateUpdate() {
    if (!isThrow) return;
    // Comes before the rope is drawn, so the rope ends where the hook was set down and not where
    // it flew to.
    if (isFly) LandOnRaft();
    eng::GameObject* start = startHook.Get();
    eng::GameObject* hook = hookTr.Get();
    if (eng::LineRenderer* rope = lineRope.Get(); rope && start && hook) {
        rope->SetPosition(0, start->GetTransform().Position());
        rope->SetPosition(1, hook->GetTransform().Position());
    }
    offsetDelta += eng::Time::DeltaTime();
    // The sign of factor gives the direction the texture slides: 1 once HookStatus has run, -1
    // after EndHookThrow. After 0.5 s the offset is 0.5 or -0.5.
    if (ropeMat) ropeMat->SetTextureOffset("_MainTex", {offsetDelta * static_cast<float>(factor), 0.0f});
}

void HookController::BeginThrow() {
    if (isThrow) return;
    eng::GameObject* start = startHook.Get();
    eng::GameObject* hook = hookTr.Get();
    ParabolaController* path = parabola.Get();
    if (!start || !hook || !path) return;
    eng::Camera* cam = worldCam.Get();
    const eng::Transform& hand = start->GetTransform();
    // Without a camera the throw counts as level: c = 0 gives a distance of 7.3 plus half the
    // hand's height.
    const float c = cam ? cam->GetTransform().Forward().y : 0.0f;
    const float y0 = hand.Position().y;
    ShowRope(true);

    if (eng::GameObject* root = path->ParabolaRoot.Get()) {
        eng::Transform& r = root->GetTransform();
        // Only the yaw is taken from the hand, which hangs under the camera. Copying its pitch too
        // would tilt the whole path, although the pitch already counts through c.
        r.SetPositionAndRotation(hand.Position(), WithYawOf(r, hand));
    }
    const HookThrowShape shape = HookThrowTable(c, y0);
    eng::Transform* end = path->getPoint(2);
    eng::Transform* control = path->getPoint(1);
    if (end && control) {
        const float x2 = end->LocalPosition().x;
        // The path's root sits at the hand, so a local height of -y0 puts the end at world height
        // 0 while the root is upright. A hand at 2 gives -2.
        end->SetLocalPosition({x2, -y0, shape.distance});
        control->SetLocalPosition({x2, shape.controlHeight, shape.distance * 0.5f});
    }

    eng::Transform& h = hook->GetTransform();
    h.SetPositionAndRotation(hand.Position(), WithYawOf(h, hand));
    if (eng::GameObject* mesh = hookMesh.Get()) {
        mesh->SetActive(true);
        const glm::vec3 e = mesh->GetTransform().LocalEulerAngles();
        eng::Tween::LocalRotate(mesh->GetTransform(), {kThrownMeshPitch, e.y, e.z}, kThrownMeshSeconds);
    }
    if (eng::GameObject* inHand = hookPlayerMesh.Get()) inHand->SetActive(false);

    // The flags and m_FlyFrom are set before FollowParabola, so a HookStatus call made from inside
    // it is not overwritten, and the first landing check starts at the hand.
    isFly = true;
    isThrow = true;
    m_FlyFrom = hand.Position();
    path->FollowParabola();

    if (cam) {
        // Looks from the middle of the screen. A building within reach marks the throw as cut
        // short, which stops the scans and makes CollectCaught give nothing.
        const eng::Ray ray = cam->ViewportPointToRay({0.5f, 0.5f, 0.0f});
        if (eng::Physics::Raycast(ray.origin, ray.direction, kBuildRayLength, layerBuild,
                                  eng::QueryTriggerInteraction::Ignore))
            isEndInsantly = true;
    }
}

// A throw at the feet would fly on through the deck to the sea below; the
// hook lands where its path meets the raft and is reeled in along it.
void HookController::LandOnRaft() {
    eng::GameObject* hook = hookTr.Get();
    ParabolaController* path = parabola.Get();
    // An empty layerRaft turns the landing check off.
    if (!hook || !path || !layerRaft) return;
    const glm::vec3 to = hook->GetTransform().Position();
    const glm::vec3 step = to - m_FlyFrom;
    const float length = glm::length(step);
    eng::RaycastHit hit;
    // Tests the whole stretch flown since the last check, so a fast hook cannot skip over a thin
    // deck between frames. At 10 units per second and 50 frames per second that stretch is about
    // 0.2. The length test also prevents a division by zero.
    if (length > kMinReelDistance && eng::Physics::Raycast(m_FlyFrom, step / length, hit, length, layerRaft,
                                                           eng::QueryTriggerInteraction::Ignore)) {
        hook->GetTransform().SetPosition(hit.point + glm::vec3(0.0f, kRestOnRaft, 0.0f));
        // Called after the hook is moved, so a HookStatus call it raises reads the height on the
        // deck.
        path->StopFlight();
        return;
    }
    m_FlyFrom = to;
}

// Keeps the height at which the flight ended; Reel holds the hook at that height all the way back.
void HookController::HookStatus(bool flying) {
    factor = 1;
    isFly = flying;
    if (eng::GameObject* hook = hookTr.Get()) oldHookY = hook->GetTransform().Position().y;
}

void HookController::HookUpdate(float dt) {
    if (isFly) {
        if (isEndInsantly) {
            // Runs only in flight. A hook that comes down before the time is up is reeled in as
            // usual, still catching nothing.
            timerInsantly -= dt;
            if (timerInsantly < 0.0f) EndHookThrow();
        }
        return;
    }
    if (!isRopeStartSound) {
        if (eng::AudioSource* source = ropeSource.Get()) {
            source->SetClip(clipRope);
            source->Play();
        }
        isRopeStartSound = true;
    }
    // A throw cut short catches nothing: it would end without collecting.
    if (!isEndInsantly && itemRemain > 0 && eng::Time::FrameCount() % kScanEveryFrames == 0) CatchNearby();
    // Moves first and measures after, so the throw ends in the same frame the hook comes within
    // distToReturn.
    Reel(dt);
    eng::GameObject* start = startHook.Get();
    eng::GameObject* hook = hookTr.Get();
    if (start && hook &&
        HorizontalDistance(hook->GetTransform().Position(), start->GetTransform().Position()) < distToReturn)
        EndHookThrow();
}

// Takes at most one item per scan. At 60 frames per second there are 20 scans a second, and the
// hook moves 0.3 between them, less than the sphere's width of 0.7, so the scanned spheres
// overlap.
void HookController::CatchNearby() {
    eng::GameObject* hook = hookTr.Get();
    if (!hook) return;
    m_Found.clear();
    eng::Physics::OverlapSphere(hook->GetTransform().Position(), kCatchRadius, m_Found, layerItems,
                                eng::QueryTriggerInteraction::Collide);
    auto tagged = std::find_if(m_Found.begin(), m_Found.end(), [](const eng::Collider* c) {
        return c->GetGameObject().CompareTag(BoxItem::kTag);
    });
    if (tagged == m_Found.end()) return;
    // The tagged collider may sit on a child of the object that holds the BoxItem.
    BoxItem* item = (*tagged)->GetGameObject().GetComponentInParent<BoxItem>();
    // Already on the hook: this scan catches nothing.
    if (!item || item->isHooked) return;
    // Slots fill from 0 upwards: with 3 in all and 1 remaining, the next item goes into slot 2.
    const size_t slot = static_cast<size_t>(itemsCount - itemRemain);
    if (slot >= boxItems.size()) return;  // itemsCount raised since Init: no slot to keep it in
    item->HookItem(hook->GetTransform());
    boxItems[slot] = item;
    --itemRemain;
}

void HookController::Reel(float dt) {
    eng::GameObject* start = startHook.Get();
    eng::GameObject* hook = hookTr.Get();
    if (!start || !hook) return;
    eng::Transform& h = hook->GetTransform();
    const glm::vec3 hand = start->GetTransform().Position();
    // Straight below or above the hand at the kept height, so the hook slides level and does not
    // climb towards the hand.
    const glm::vec3 target(hand.x, oldHookY, hand.z);
    const glm::vec3 from = h.Position();
    const glm::vec3 toTarget = target - from;
    const float distance = glm::length(toTarget);
    if (distance < kMinReelDistance) return;
    const float step = kReelSpeed * dt;
    // Stops at the target when the step would pass it. At a dt of 0.02 the step is 0.12, so a hook
    // 0.1 away lands exactly on the target.
    h.SetPosition(step >= distance ? target : from + toTarget / distance * step);
}

// The shared ending for a returned hook, a throw cut short and one that ran out of time. The catch
// is collected first, because CollectCaught still reads isEndInsantly, which is cleared further
// down.
void HookController::EndHookThrow() {
    CollectCaught();
    if (links.setMission) links.setMission(kHookMission);
    factor = -1;
    offsetDelta = 0.0f;
    timerStopHook = 0.0f;
    isThrow = false;
    itemRemain = itemsCount;
    ShowRope(false);
    if (eng::GameObject* mesh = hookMesh.Get()) {
        eng::Transform& m = mesh->GetTransform();
        // The tilt takes 0.6 s and a throw cut short can end after 0.3 s. A tween left running
        // would go on turning the mesh away from its rest pitch.
        eng::Tween::Kill(m);
        const glm::vec3 e = m.LocalEulerAngles();
        m.SetLocalEulerAngles({kRestMeshPitch, e.y, e.z});
        mesh->SetActive(false);
    }
    if (eng::GameObject* inHand = hookPlayerMesh.Get()) inHand->SetActive(true);
    if (links.enableAnim) links.enableAnim();
    isEndInsantly = false;
    timerInsantly = maxTimerInst;
    if (eng::AudioSource* source = ropeSource.Get()) {
        source->Stop();
        if (clipEndHook) source->PlayOneShot(clipEndHook);
    }
    isRopeStartSound = false;
}

void HookController::CollectCaught() {
    eng::GameObject* hook = hookTr.Get();
    for (eng::Ref<BoxItem>& slot : boxItems) {
        BoxItem* item = slot.Get();
        // Emptied before the item is looked at, so skipped items do not stay in the list for the
        // next throw.
        slot.Reset();
        if (!item) continue;
        eng::GameObject& go = item->GetGameObject();
        // Taken by hand on the way in (switched off) or taken over: nothing more to give.
        const bool stillCarried = go.ActiveSelf() && item->isHooked && hook &&
                                  item->GetTransform().Parent() == &hook->GetTransform();
        if (stillCarried && !isEndInsantly) {
            // A chest asks for its supplies through its own link, and the names and counts listed
            // on it are not used.
            if (item->specialChest) {
                if (links.takeChestSupply) links.takeChestSupply();
            } else if (links.addItem) {
                // Names and counts are parallel lists, and only complete pairs are given: 3 names
                // with 2 counts give 2 items.
                const size_t n = std::min(item->nameItem.size(), item->countItems.size());
                for (size_t i = 0; i < n; ++i) links.addItem(item->nameItem[i], item->countItems[i]);
            }
        }
        // Reached whether or not the item gave anything, so debris from a throw cut short goes
        // back to its pool too.
        if (PooledObject* member = go.GetComponent<PooledObject>())
            member->ReturnToPool();
        else
            go.SetActive(false);
    }
}

void HookController::ShowRope(bool show) {
    if (eng::LineRenderer* rope = lineRope.Get()) rope->SetEnabled(show);
}

}  // namespace Tarnwick
