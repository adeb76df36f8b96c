/*
 * Hands the joint to the dynamics when shown and withdraws it when hidden.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"

namespace dunholt {

void Joint::Shown() { PhysicsWorld::Get().dynamics.AddJoint(*this); }
void Joint::Hidden() { PhysicsWorld::Get().dynamics.RemoveJoint(*this); }

}  // namespace dunholt
