/*
 * Links a socket to the building piece above it, switches its collider off on request, and looks
 * up its offsets by name.
 */
#include "game/building/socket.h"

#include "engine/core/game_object.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "game/building/building_piece.h"

namespace Tarnwick {

glm::quat Socket::PieceOffset::RotationOffset() const {
    return eng::EulerToQuat(m_RotationOffset);
}

void Socket::Awake() {
    m_Piece = GetGameObject().GetComponentInParent<BuildingPiece>(true);
}

void Socket::SetCollider() {
    if (eng::Collider* collider = GetGameObject().GetComponent<eng::Collider>()) collider->SetEnabled(false);
}

bool Socket::GetPieceOffsetByName(std::string_view name, PieceOffset& offset) const {
    // Clearing first keeps a caller's old values from surviving a miss. It also means that name
    // must not view offset's own string, which is overwritten before the search.
    offset = PieceOffset{};
    for (const PieceOffset& candidate : m_PieceOffsets)
        if (candidate.name == name) {
            offset = candidate;
            return true;
        }
    return false;
}

}  // namespace Tarnwick
