// Walks by pushing the joystick, steering by where the camera is and by the walkable mesh.
#pragma once

#include "engine/scene/scene_object.h"
#include "playtest/playthrough.h"

namespace dunholt::playtest {

// Right and forward, each -1..1. All of these throw, saying what is in the way.
void PushStick(Playthrough& run, Vec2 direction, double seconds);
// Ends within reach of a thing and in plain view of it, by choice at its front (+z); or on top of
// an object without a body, such as a stand point or a zone. The object may move meanwhile.
void WalkTo(Playthrough& run, SceneObject& object);
void WalkTo(Playthrough& run, Vec3 place);

}  // namespace dunholt::playtest
