#pragma once
// Turns a collider's description into a world-sized Bullet shape, and gives
// the pose and bounds of that shape (physics-internal).
#include <LinearMath/btTransform.h>

#include "engine/math/aabb.h"
#include "engine/physics/collider_record.h"

namespace eng::physics_detail {

// The shape frame in world space: the object's pose moved to the collider's
// centre and turned by its axis rotation. Controllers stay upright.
btTransform ShapeWorldPose(const Collider& collider);
// The same for a record's collider other than a controller, from what the record keeps.
btTransform ShapeWorldPose(const ColliderRecord& record);

// Fills record.dims, record.shape and record.mesh from the collider at the
// object's current scale. `asHull` turns a triangle mesh into its hull.
void BuildShape(ColliderRecord& record, bool asHull);

// World box around the record's shape at `pose`.
Aabb ShapeBounds(const ColliderRecord& record, const btTransform& pose);

// Volume of the shape, for spreading a body's mass over its parts.
float ShapeVolume(const ColliderRecord& record);

}  // namespace eng::physics_detail
