#pragma once
// The object every placed piece of the raft hangs under. Its children are the
// pieces, in the order they were placed, and nothing else, so saving can walk
// them; the links it carries are shared by all its pieces, which find it as
// their transform's parent. It also knows how far the raft reaches, so the
// sea around it can keep its distance as the raft grows.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "game/building/building_links.h"

namespace Tarnwick {

class BuildingPiece;
struct BuildingObj;

class BuildingParent : public eng::Component {
public:
    static constexpr const char* kObjectName = "Buildings";

    BuildingPieceLinks links;
    InteractLinks interactLinks;  // handed to every interactive piece placed under it

    // A new piece from the record's template at that place, or null when the
    // template is missing. `init` sets the record's health and name (placing);
    // a restored piece keeps its template's.
    BuildingPiece* CreatePiece(const BuildingObj& record, const glm::vec3& position, const glm::quat& rotation,
                               bool init);
    // The live pieces in child order (pieces being destroyed are left out).
    void GetPieces(std::vector<BuildingPiece*>& out) const;
    // Destroys every piece at once and detaches it, so the parent is empty
    // before this call returns: restoring a saved raft replaces the starting one.
    void ClearPieces();

    // The farthest a piece's origin lies from the parent's along x or z (0
    // without pieces). Measured again at the end of a frame in which pieces
    // came or went (placing 10,000 at once costs one pass), and reported
    // through `links.reachChanged` when it changed.
    float Reach() const { return m_Reach; }
    void MarkReachDirty() { m_ReachDirty = true; }

    void Start() override { m_ReachDirty = true; }  // pieces instantiated straight under it
    void LateUpdate() override;

private:
    float m_Reach = 0.0f;
    bool m_ReachDirty = true;
};

}  // namespace Tarnwick
