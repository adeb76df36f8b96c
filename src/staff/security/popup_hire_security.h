// The dialog in which the guard is hired, and its tabs for the ways to pay.
#pragma once

#include "framework/popups/popup.h"
#include "staff/hiring/hiring.h"

namespace dunholt {

class Button;
class Widget;

class PopupHireSecurity : public Popup<PopupHireSecurity> {
 public:
  int mCoinRent = 10;
  float minCashRent = 10;
  float maxCashRent = 100;

  // The hours, and the row that they stand in.
  Ref<Text> timeWork;
  Ref<SceneObject> shift;
  Ref<SalarySlider> salary;
  // What each tab shows.
  Ref<SceneObject> rentByCash;
  Ref<SceneObject> rentByAdReward;
  Ref<SceneObject> foreverNote;

  void Init() override;
  void Hide() override;
  void LoadInfor(RentCashierType type);
  void RentByCoin();
  void RentByAdReward();
  static void Close();

 private:
  static void Rent(RentCashierType type);
};

// A marker slides to the chosen tab, and names it.
class SelectTypeStaffUI : public Component {
 public:
  // By RentCashierType.
  static constexpr const char* kTerms[] = {"Hire", "Free", "Forever"};

  Ref<PopupHireSecurity> hireSecurity;
  // The tabs and the marker have the same anchors.
  std::vector<Ref<Widget>> pivots;
  Ref<Widget> selection;
  Ref<Text> textSelection;
  float duration = 0.5f;

  void ClickButton(int index);

 private:
  void Shown() override { ClickButton(0); }

  Tween sliding;
};

}  // namespace dunholt
