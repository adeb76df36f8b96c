// The shelf stocker: once hired, for good, he refills sales shelves that run low from the boxes on
// the warehouse racks, throws emptied boxes away and puts boxes that lie about into free rack rows.
// Also the dialog that unlocks the warehouse service and hires him.
#pragma once

#include <map>
#include <vector>

#include "framework/popups/popup.h"
#include "staff/actor.h"

namespace dunholt {

class AreaStorage;
class Box;
class BoxInStorage;
class Collider;
class Shelf;
class Text;
class TrashCanRaycast;

DUNHOLT_ENUM(ShockerStates, None, IdleState, CheckingState, GetBoxState, FillState, ReturnBoxState,
             GotoIdleState, ThrowBoxState, CheckingGotoIdleState, GetBoxInOutSideState,
             PutBoxInWarehouseState);
DUNHOLT_ENUM(ShockerAnimation, Idle, Walk, Stuff, CarryIdle, Idle_2, Boring);

struct ConfigShocker {
  // A compartment below this share of its capacity is refilled.
  float percentRemain = 0.7f;
};

class ShelfShockerManager;
using ShockerStateBase = ActorState<ShelfShockerManager>;

class ShelfShockerManager : public Actor<ShelfShockerManager, ShockerStates, ShockerAnimation> {
 public:
  static constexpr float kSpeed = 2;
  static constexpr float kFillSpeed = 1.8f;
  static constexpr float kThrowSpeed = 1.9f;

  ConfigShocker configShocker;
  Ref<Collider> capsuleCollider;
  Ref<SceneObject> arrow;
  // The box in his hands.
  Ref<SceneObject> _boxInHand;
  // The model's, where its arms hold a box.
  Ref<SceneObject> handTransform;
  Ref<SceneObject> idlePoint;
  Ref<TrashCanRaycast> trashCanRaycast;
  bool isGetBoxOutside = false;

  static Ref<ShelfShockerManager> Instance() { return instance; }
  static bool IsHired();

  // For a stocker who has just been granted; one who is already at work carries on.
  void ActiveShocker();
  // The idle clips vary by themselves and are not cut short while he idles.
  void SetTrigger(ShockerAnimation clip);
  void SetActiveCapsuleCollider(bool on);
  // The camera that frames him while his dialog is open, which is the spawner's staff camera.
  static void ViewShocker(bool on);
  // Lifts a box into his hands.
  void TakeInHand(SceneObject& box, float seconds);

 private:
  void Created() override;
  void DisplayLoaded(SceneObject& model) override;
  Routine WaitThenGoToIdle();

  static inline Ref<ShelfShockerManager> instance;
};

// On his display model: the idle clips call it at their ends, to go on with another idle clip.
class ShockerChangeAnimation : public Component {
 public:
  std::vector<ShockerAnimation> _list;

  void ChangeAnimation();

 private:
  void Started() override;
};

class ShockerNoneState : public ShockerStateBase {
  void OnEnter() override;
  void OnExit() override;
};

class ShockerIdleState : public ShockerStateBase {
  void OnEnter() override;
};

// Looks for work: a low compartment whose product a rack holds, or else a box lying about that a
// rack can take. With none, CheckingState idles and CheckingGotoIdleState walks home.
class ShockerCheckingState : public ShockerStateBase {
 public:
  bool goesHome = false;

 private:
  void OnEnter() override;
  void OnExit() override;
  Routine Check();
  void RefreshShelves();
  // The first sales shelf, in order, on which each product runs low.
  std::map<int, Ref<Shelf>> RecordNeeds() const;
  // Sets off to the first rack row that holds boxes of a product in need.
  bool StartRestock(const std::map<int, Ref<Shelf>>& idAvailableInShelf);
  bool FindBoxOutSide();

  std::vector<Ref<Shelf>> _shelfStore;
  std::vector<Ref<Shelf>> _shelfWarehouse;
};

class ShockerCheckingGotoIdleState : public ShockerCheckingState {
 public:
  ShockerCheckingGotoIdleState() { goesHome = true; }
};

// Finds, for each product, the first rack row that can take a box of it. No state of the stocker is
// this one; it is kept for a check of the racks alone.
class ShockerCheckWarehouseState : public ShockerStateBase {
 public:
  std::map<int, Ref<BoxInStorage>> idProductAvaiable;

 private:
  void OnEnter() override;
  void OnExit() override;
  void Record();
};

class ShockerGetBoxState : public ShockerStateBase {
 public:
  Ref<Shelf> _shelfTarget;
  int _idRow = 0;

 private:
  void Shown() override;
  void OnEnter() override;
  Routine Fetch();
};

class ShockerFillState : public ShockerStateBase {
 public:
  Ref<Shelf> _shelfTarget;
  int _idProduct = 0;

 private:
  void Shown() override;
  void OnEnter() override;
  Routine Fill();
};

class ShockerReturnBoxState : public ShockerStateBase {
  void OnEnter() override;
};

class ShockerThrowBoxState : public ShockerStateBase {
  void OnEnter() override;
  Routine Throw(Ref<SceneObject> box);
};

class ShockerGotoIdleState : public ShockerStateBase {
  void OnEnter() override;
  // For a second, whatever he does meanwhile.
  void TurnToIdleFacing();
};

class ShockerGetBoxOutSideState : public ShockerStateBase {
 public:
  Ref<Box> _box;
  Ref<Shelf> _warehouseShelf;

 private:
  void Shown() override;
  void OnEnter() override;
  void OnExit() override { watch.Kill(); }
  Routine WalkToBox();
  Routine Lift();
  // Still on the floor, where the player or a rack has not taken it meanwhile.
  bool IsLoose() const;
  void GiveUp(ShockerStates next);

  Ref<BoxInStorage> _boxInStorage;
  Tween watch;
};

class ShockerPutBoxInWarehouseState : public ShockerStateBase {
 public:
  Ref<Box> _box;
  Ref<BoxInStorage> _boxInStorage;

 private:
  void Shown() override;
  void OnEnter() override;
  void OnExit() override;
  void Store();
  // The row would not take it: it goes back on the floor for the next check.
  void PutDown();
};

// The dialog that unlocks the warehouse service and hires the stocker.
class PopupHireStaffCarrying : public Popup<PopupHireStaffCarrying> {
 public:
  static constexpr const char* kTemplateName = "PopupHireWarehouseStat";
  static constexpr int kUnlockMcoin = 80;
  static constexpr int kUnlockAbove = 10;

  Ref<SceneObject> salaryCent;
  Ref<SceneObject> unlockButton;
  Ref<SceneObject> buyButton;
  Ref<SceneObject> bottomPanel;
  Ref<SceneObject> infoBuyDone;
  Ref<SceneObject> informationButton;
  Ref<SceneObject> informationPanel;
  Ref<Text> priceText;

  void Init() override;
  void LoadInfor();
  void ShowInformation();
  // The pointer is over the information button, where a press does not hide the panel.
  void EnterButtonInfor() { enterButtonInfor = true; }
  void ExitButtonInfor() { enterButtonInfor = false; }
  void UnlockService();
  void Hire();
  static void Close();

 private:
  void LateFrame() override;

  bool isShowInfoPanel = false;
  bool enterButtonInfor = false;
};

}  // namespace dunholt
