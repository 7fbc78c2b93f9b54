#pragma once
// How one hand-held item's view model moves: its base offset, sway, jump and
// step kicks, and its idle, walk and aim motion states.
#include "game/equipment/motion_modules.h"

namespace Vornholt::Equipment {

struct EquipmentMotionState {
    struct EntryOffsetModule {
        bool Enabled = false;
        float EntryOffsetDuration = 0.0f;
        float LerpToOffsetSpeed = 1.0f;
        OffsetModule Offset;
    };
    Vornholt::SpringSettings SpringSettings;
    EntryOffsetModule EntryOffset;
    OffsetModule Offset;
    BobModule Bob;
    NoiseModule Noise;
    SpringForce PosEnterForce, PosExitForce, EnterForce, ExitForce;
};

struct EquipmentPhysicsInfo {
    struct GeneralSettingsModule {
        glm::vec3 BasePosOffset{0.0f};
        glm::vec3 BaseRotOffset{0.0f};
    };
    GeneralSettingsModule GeneralSettings;
    SwayModule Sway;
    ForceModule Jump;
    ForceModule WalkStepForce;
    EquipmentMotionState IdleState;
    EquipmentMotionState WalkState;
    EquipmentMotionState AimState;
    EquipmentMotionState CrouchState;  // compared against; never chosen
};

}  // namespace Vornholt::Equipment
