// What the hiring of all staff shares: the ways to pay, the salary slider and the shift's clock.
#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "player/aim/item_raycast.h"

namespace dunholt {

class Slider;
class Text;
enum class PointType;

// For cash and mcoin, as a present, for good, and for a ticket or an ad.
DUNHOLT_ENUM(RentCashierType, Coint, Reward, IAP, Ad_reward);

// The mcoin that makes up for a salary below the highest: all of `mcoinRent` at the lowest.
int McoinTopUp(float salary, float min, float max, int mcoinRent);
// "14:00" for 840 minutes.
std::string ShiftText(int minutes);

// A member of staff who can be tapped; the kind says which dialog that opens.
class StaffRayCast : public ItemRaycast {
 public:
  using ItemRaycast::ItemRaycast;
};

// A cash salary on a slider, with the mcoin top-up that goes with it.
class SalarySlider : public Component {
 public:
  static constexpr float checkInterval = 0.3f;

  // A button that steps the salary, again and again while it is held.
  struct StepButton {
    bool isHeld = false;
    double nextCheckTime = 0;
  };

  Ref<Slider> salaryProcess;
  Ref<Text> salary;
  Ref<Text> mcoinRentText;
  // Whether moving the slider plays its sound.
  bool slideSound = true;

  // Starts at the highest salary, which needs no mcoin.
  void Offer(float minCashRent, float maxCashRent, int fullMcoinRent);
  void SetSalary(float cash);
  void IncreaseSalary();
  void DecreaseSalary();
  // The presses and releases of the two step buttons.
  void PointDownIncrease() { increase.isHeld = true; }
  void PointUpIncrease() { increase.isHeld = false; }
  void PointDownDecrease() { decrease.isHeld = true; }
  void PointUpDecrease() { decrease.isHeld = false; }
  // Takes and reports both prices; or neither, with a notice, and gives false.
  bool Pay(PointType cashPoint, PointType mcoinPoint) const;

 private:
  void Created() override;
  void Hidden() override { decrease.isHeld = increase.isHeld = false; }
  void Frame() override;
  void ChangeCurrentRent();

  StepButton decrease;
  StepButton increase;
  int mcoinRent = 0;
  int mCoin = 0;
};

// The time over a hired head. It counts game minutes down while the store is open, and hides its
// object when none are left.
class ShiftClock : public Component {
 public:
  Ref<Text> time;
  Ref<SceneObject> forever;

  // Shows what the save says, or hides the object when nobody is hired.
  void Init();
  void OpenOrCloseMarket(bool open);
  void UpdateText(int minutes);

 protected:
  // Both in the save.
  virtual bool& IsHired() = 0;
  virtual int& Minutes() = 0;
  virtual bool IsPermanent() { return false; }

 private:
  void Shown() override;
  Routine CountDown();
};

}  // namespace dunholt
