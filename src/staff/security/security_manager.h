// The security guard, the time over his head, and the gate at the door.
#pragma once

#include "staff/actor.h"
#include "staff/hiring/hiring.h"

namespace dunholt {

class LiftingManager;

DUNHOLT_ENUM(SecurityState, None, Idle, Walk, Kick, Slash, ReturnIdle);
DUNHOLT_ENUM(SecurityAnimationClip, None, Idle, Walk, Run, Kick, Slash);

// data/config_security.json.
struct ConfigSecurity {
  // The SQUARE of the distance at which he notices a theft.
  float radius = 0;
  float speedNormal = 1.6f;
  float speedFast = 2;
  // How many points he patrols before a rest.
  int countPointMax = 10;

  void Fields(auto& field) {
    field("radius", radius);
    field("speedNormal", speedNormal);
    field("speedFast", speedFast);
    field("countPointMax", countPointMax);
  }
};

// On his display model.
class SecuritySetup : public Component {
 public:
  Ref<SceneObject> weapon;
  Ref<SceneObject> posWeaponInHand;
  Ref<SceneObject> posWeaponDefault;
};

class UiNotiSecurity : public ShiftClock {
  bool& IsHired() override;
  int& Minutes() override;
  bool IsPermanent() override;
};

class SecurityManager : public Actor<SecurityManager, SecurityState, SecurityAnimationClip> {
 public:
  ConfigSecurity configSecurity;
  // The tap target; on only while he waits to be hired.
  Ref<Collider> capsuleCollider;
  Ref<UiNotiSecurity> uiNotiSecurity;
  // The thief whom he is after, or was last.
  Ref<LiftingManager> quarry;

  // In game minutes, for a hire that is not for good.
  static int ShiftLength(RentCashierType type);
  // Saves the hire, which needs no guard in the scene.
  static void RecordHire(RentCashierType type);
  static bool IsOnDuty();

  // Saves the hire, and sets him to work if he is shown.
  void ActiveSecurity(RentCashierType type);
  // The thief has been noticed.
  void SecurityArrested(LiftingManager& thief);
  void SetWeapon(bool inHand);

 private:
  void Created() override;
  void Shown() override;
  void DisplayLoaded(SceneObject& model) override;

  Ref<SecuritySetup> setup;
};

// Hides itself unless it has been bought.
class SecurityGate : public Component {
 public:
  // Where the view turns to after the purchase.
  Ref<SceneObject> target;

 private:
  void Created() override;
};

}  // namespace dunholt
