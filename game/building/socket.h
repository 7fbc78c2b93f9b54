#pragma once
// An attachment point on a child of a piece template: named offsets for the
// kinds of piece that may attach there. Build mode snaps by the pieces'
// positions instead, so sockets are data the templates carry.
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Tarnwick {

class BuildingPiece;

class Socket : public eng::Component {
public:
    struct PieceOffset {
        std::string name;  // the kind of piece this offset is for
        glm::vec3 m_PositionOffset{1.0f, 1.0f, 1.0f};
        glm::vec3 m_RotationOffset{0.0f};  // Euler angles, degrees
        bool isOccuped = false;

        const glm::vec3& PositionOffset() const { return m_PositionOffset; }
        void SetPositionOffset(const glm::vec3& v) { m_PositionOffset = v; }
        const glm::vec3& RotationOffsetEuler() const { return m_RotationOffset; }
        void SetRotationOffsetEuler(const glm::vec3& v) { m_RotationOffset = v; }
        glm::quat RotationOffset() const;
    };

    std::vector<PieceOffset> m_PieceOffsets;
    float radius = 1.0f;
    eng::Ref<BuildingPiece> m_Piece;
    bool isOccuped = false;

    std::vector<PieceOffset>& PieceOffsets() { return m_PieceOffsets; }
    BuildingPiece* Piece() const { return m_Piece.Get(); }

    void Awake() override;
    void SetCollider();
    void SetOccuped() { isOccuped = true; }
    // The first offset named `name`; otherwise false and a default offset.
    bool GetPieceOffsetByName(std::string_view name, PieceOffset& offset) const;
};

}  // namespace Tarnwick
