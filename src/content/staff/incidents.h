// What happens in and around the store besides trade, as parts of the Gameplay scene.
#pragma once

namespace dunholt {

class NpcManager;
class SceneObject;
class SpawmObjectManager;

// Gives the customers' spawner its thieves.
void InviteThieves(NpcManager& spawner);
// The cashiers' candidates by the checkout, with their views.
void AddCashierCandidates(SceneObject& store);
// The cleaner, who needs the scene's trash can.
void AddCleaner(SpawmObjectManager& spawner, SceneObject& scene);
// The shelf stocker, who needs it too.
void AddStocker(SpawmObjectManager& spawner, SceneObject& scene);
// The guard and the gate.
void AddSecurity(SpawmObjectManager& spawner);
// The managers that bring back the saved litter and brooms.
void AddLitter(SceneObject& scene);
// Call it once the canvas has the hand's controls.
void AddFire(SceneObject& scene, SceneObject& canvas);

}  // namespace dunholt
