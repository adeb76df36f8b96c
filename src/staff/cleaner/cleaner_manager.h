// The cleaner: once hired, he sweeps up litter and carries empty boxes to the trash can by himself
// for a shift of open store time; the time over his head; and the dialog in which he is hired.
#pragma once

#include "framework/popups/popup.h"
#include "staff/actor.h"
#include "staff/hiring/hiring.h"

namespace dunholt {

class Button;
class Collider;
class GarbageRaycast;
class TrashCanRaycast;

DUNHOLT_ENUM(StateClean, None, Idle, Cleaning, ThrowBox, ReturnIdle);
DUNHOLT_ENUM(CleanerAnimClip, None, Idle, Walk, Carry, Cleaning);

class CleanerManager;
using StateCleanerBase = ActorState<CleanerManager>;

// On his display model.
class CleanerSetup : public Component {
 public:
  Ref<SceneObject> broom;
  // Where a box rests while he carries it.
  Ref<SceneObject> handTransform;
};

class UiNotiCleaner : public ShiftClock {
  bool& IsHired() override;
  int& Minutes() override;
};

class CleanerManager : public Actor<CleanerManager, StateClean, CleanerAnimClip> {
 public:
  static constexpr int kShiftMinutes = 840;
  // Litter or a box that he has not reached by then is moved to the delivery point: one that lies
  // on the walkable mesh but where no path leads (on a fixture, in a corner) would hold him for
  // ever.
  static constexpr float kWalkLimitSeconds = 15;

  Ref<Collider> capsuleCollider;
  Ref<UiNotiCleaner> uiNotiCleaner;
  Ref<SceneObject> arrow;
  Ref<SceneObject> homePoint;
  Ref<TrashCanRaycast> trashCanRaycast;

  static bool IsActive();
  void ActiveCleaner();
  Ref<CleanerSetup> Setup() const { return setup; }
  // Walks up to an item; if it lies where he cannot come, it is moved to where he can.
  void WalkToItem(SceneObject& item, Ref<SceneObject> stand, Action action);

 private:
  void Created() override;
  void Shown() override;
  void DisplayLoaded(SceneObject& model) override;
  Routine StartWorking();

  Ref<CleanerSetup> setup;
  Tween walkWatch;
};

class StateCleanerNone : public StateCleanerBase {
  void OnEnter() override;
  void OnExit() override;
};

class StateCleanerIdle : public StateCleanerBase {
  void OnEnter() override;
  Routine Poll();
};

class StateCleanerCleaning : public StateCleanerBase {
  void OnEnter() override { StartCleaning(); }
  void StartCleaning();
  Routine Sweep(Ref<GarbageRaycast> piece);
};

class StateCleanerThrowBox : public StateCleanerBase {
  void OnEnter() override { StartThrowBox(); }
  void OnExit() override;
  void StartThrowBox();
  Routine PickUp(Ref<SceneObject> box);
  Routine Throw(Ref<SceneObject> box);
};

class StateCleanerReturnIdle : public StateCleanerBase {
  void OnEnter() override;
};

class PopupHireCleaner : public Popup<PopupHireCleaner> {
 public:
  static constexpr int mcoinRent = 12;
  static constexpr float kSalaryAtOpen = 50;
  static constexpr float kCloseLockSeconds = 2;

  float minCashRent = 10;
  float maxCashRent = 100;
  Ref<SalarySlider> salary;
  Ref<Button> closeBtn;

  void Init() override;
  void RentByCoin();
  static void Close();
};

}  // namespace dunholt
