// The dialogs in which a cashier is hired: a candidate for a salary, a ticket or an ad, and the
// free cashier of the first days.
#pragma once

#include "framework/popups/popup.h"
#include "staff/hiring/cashier.h"

namespace dunholt {

class Image;

class PopupHireCashier : public Popup<PopupHireCashier> {
 public:
  static constexpr int kUnlockMcoin = 50;
  static constexpr int kUnlockLevel = 9;

  Ref<Image> avatar;
  Ref<Text> cashierName;
  Ref<Text> rank;
  // Hours, or the word for good.
  Ref<Text> timeWork;
  Ref<SceneObject> timeWorkIAP;
  Ref<Text> orderSpeed;
  Ref<SalarySlider> salary;
  // Shown by the way of hiring, once the service is unlocked.
  Ref<SceneObject> buyGroup;
  Ref<SceneObject> noBuyGroup;
  Ref<SceneObject> notIAPGroup;
  Ref<SceneObject> rentBymCoin;
  Ref<SceneObject> rentByAdRewardBtn;

  static void Show(const CashierStat& stat, const std::string& name, int id);
  void Init() override;
  void RentByCoin();
  void RentByAdReward();
  void UnlockCondition();
  static void Close();

 private:
  void Fill();
  // False, having closed the dialog, when no register is free to take the hire.
  bool CanRent();
  void Rent();

  CashierStat cashierStat;
  std::string cashiName;
  int idCashier = 0;
};

// Closing it in any way hires the free cashier.
class PopupCashierReward : public Popup<PopupCashierReward> {
 public:
  void Hide() override;
};

}  // namespace dunholt
