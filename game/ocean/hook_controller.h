#pragma once
// The hook: a throw waits `delayHook` seconds, then the hook flies along a
// parabola whose length follows the camera's pitch, lands on the water and is
// reeled straight back to the hand at 6 units per second, catching up to
// `itemsCount` debris items it passes. When it is back (or after 20 seconds)
// the caught items go to the inventory and return to their pools. A throw
// aimed into a building close by ends 0.3 s into the flight, catching nothing.
// A rope with a scrolling texture joins the hand and the hook.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/query_options.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "game/ocean/hook_links.h"

namespace Tarnwick {

class BoxItem;
class ParabolaController;

class HookController : public eng::Component {
public:
    static constexpr float kReelSpeed = 6.0f;
    static constexpr float kCatchRadius = 0.35f;
    static constexpr int kScanEveryFrames = 3;
    static constexpr float kBuildRayLength = 3.0f;
    static constexpr float kMinReelDistance = 0.00001f;
    static constexpr float kRestOnRaft = 0.03f;  // a landed hook sits this far above the deck
    static constexpr int kHookMission = 1;
    static constexpr float kThrownMeshPitch = -80.0f;
    static constexpr float kThrownMeshSeconds = 0.6f;
    static constexpr float kRestMeshPitch = -10.0f;

    // Set in the scene.
    eng::Ref<eng::GameObject> startHook;       // the throw origin at the player's hand
    eng::Ref<eng::GameObject> hookTr;          // the flying hook
    eng::Ref<eng::GameObject> hookMesh;        // shown while thrown
    eng::Ref<eng::GameObject> hookPlayerMesh;  // the hook in the hand
    eng::Ref<eng::LineRenderer> lineRope;
    eng::Ref<ParabolaController> parabola;
    eng::Ref<eng::Camera> worldCam;
    float distToReturn = 1.0f;
    int32_t itemsCount = 3;
    eng::LayerMask layerItems = 0;
    eng::LayerMask layerBuild = 0;
    // What the flying hook lands on instead of passing through: the raft.
    eng::LayerMask layerRaft = 0;
    eng::Ref<eng::AudioSource> ropeSource;
    eng::AudioClipPtr clipRope;
    eng::AudioClipPtr clipEndHook;
    HookLinks links;

    std::shared_ptr<eng::Material> ropeMat;
    bool isThrow = false;
    bool isStartCor = false;
    bool isFly = false;
    float delayHook = 1.0f;
    float oldHookY = 0.0f;
    int32_t itemRemain = 0;
    std::vector<eng::Ref<BoxItem>> boxItems;  // caught this throw, in catch order
    float maxTimerInst = 0.3f;
    float timerInsantly = 0.0f;
    bool isEndInsantly = false;
    float timeStopHook = 20.0f;
    float timerStopHook = 0.0f;
    bool isRopeStartSound = false;
    float offsetDelta = 0.0f;
    int32_t factor = 1;

    void Init();
    // Starts a pending throw; false while one is pending or running.
    bool StartHookTrow();
    // Neither pending nor running.
    bool CheckHookStatus() const { return !isThrow && !isStartCor; }
    // The flight's end: false once the hook is on the water.
    void HookStatus(bool flying);
    void EndHookThrow();
    int32_t CaughtCount() const { return itemsCount - itemRemain; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void LandOnRaft();
    glm::vec3 m_FlyFrom{0.0f};  // the hook's place at the last check of its flight

    void BeginThrow();
    void HookUpdate(float dt);
    void CatchNearby();
    void Reel(float dt);
    void CollectCaught();
    void ShowRope(bool show);

    double m_ThrowAt = 0.0;  // when the pending throw begins, on the scaled clock
    std::vector<eng::Collider*> m_Found;
    eng::Ref<ParabolaController> m_Listening;  // whose onThrowHook holds HookStatus
};

}  // namespace Tarnwick
