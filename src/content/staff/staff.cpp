/*
 * Puts an object named "Staff" into the scene and returns its new spawner.
 */
#include "content/staff/staff.h"

#include "staff/spawm_object_manager.h"

namespace dunholt {

SpawmObjectManager& AddStaff(SceneObject& scene) {
  auto& spawner = scene.AddChild("Staff").Add<SpawmObjectManager>();
  return spawner;
}

}  // namespace dunholt
