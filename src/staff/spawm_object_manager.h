// The ground floor's switchboard: it brings staff into the scene, turns the view on them while they
// are being hired, and drops litter.
#pragma once

#include "framework/singleton.h"

namespace dunholt {

class CleanerManager;
class SecurityGate;
class SecurityManager;
class ShelfShockerManager;

class SpawmObjectManager : public SceneSingleton<SpawmObjectManager> {
 public:
  Ref<SecurityGate> securityGate;
  Ref<SecurityManager> securityManager;
  Ref<ShelfShockerManager> shelfShocker;
  Ref<CleanerManager> cleanerManager;
  Ref<SceneObject> staffCam;
  Ref<SceneObject> securityCam;
  Ref<SceneObject> cleanerCam;

  // The stock of fire extinguishers. Setting it saves the game.
  static int FireExitingAmount();
  static void SetFireExitingAmount(int amount);
  // Hires the shelf stocker for good, and sets him to work if this scene has him.
  static void GrantShocker();

  // Nothing hides any of these again.
  void SpawnStaffLineUp();
  void SpawnCleaner();
  void SpawnSecurity();
  void ActiveSecurityGate();

  void SetStateStaffCam(bool on) { staffCam->SetActive(on); }
  void SetStateSecurityCam(bool on) { securityCam->SetActive(on); }
  void SetStateCleanerCam(bool on) { cleanerCam->SetActive(on); }

  void SpawnGarbageAtPosition(Vec3 position);
  void Spawm() { SpawnGarbageAtPosition(Object().Position()); }

 private:
  void Shown() override;
  void Started() override;
};

}  // namespace dunholt
