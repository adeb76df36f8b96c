// The licence tab, the popup that presents a new licence's products, and the one that tells of a
// licence that is still missing. Licences count from 0: a record's licenseLevel less one.
#pragma once

#include "framework/popups/popup.h"
#include "stock/shop/shop_rows.h"

namespace dunholt {

class Button;
struct LicenseStat;

class LicenseItemUI : public UnlockOffer {
 public:
  // Names the products.
  Ref<Text> contents;
  Ref<SceneObject> handTut;

  void LoadInfor(const LicenseStat& stat);
  void SetState() override;
  void Buy() override;

 private:
  const LicenseStat* licenseStat = nullptr;
};

class LicenseShop : public RowShop {
 private:
  void Shown() override;

  std::vector<Ref<LicenseItemUI>> listLicenseItemUI;
};

class PopupUnlockNewLicense : public Popup<PopupUnlockNewLicense> {
 public:
  // Its clips bring the images and their first children back, and free the button.
  Ref<SceneObject> giftReward;
  Ref<Button> btnClaim;
  Ref<TweenClip> textReward;
  std::vector<Ref<Image>> listRewardImg;
  std::vector<Ref<Text>> listRewardName;

  static void Show(int license);
  void Init() override;
  void ShowReward();
  void Claim() { Dismiss(); }
  void TapToClose();

 private:
  int license_ = 0;
};

class PopupUnlockLicense : public Popup<PopupUnlockLicense> {
 public:
  Ref<Text> licenseText;
  Ref<Text> levelUnlock;
  Ref<SceneObject> gotoUnlockBtn;
  Ref<Image> licensIcon;

  static void Show(const LicenseStat& stat);
  void Init() override;
  // Leaves the management screens for the licence tab.
  void GoToUnlock();
  void CloseBtn() { Dismiss(); }

 private:
  const LicenseStat* stat = nullptr;
};

}  // namespace dunholt
