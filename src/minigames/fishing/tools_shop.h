// The shop at the pier: a tab of baits, sold in packs, and a tab of rods.
#pragma once

#include "engine/core/color.h"
#include "framework/popups/popup.h"
#include "minigames/fishing/fishing_container.h"

namespace dunholt {

class BaitItemUI;
class Button;
class Image;
class Text;

// What the cards of baits and rods share.
class TackleItemUI : public Component {
 public:
  Ref<Text> nameText;
  Ref<Image> fishingRodImg;
  Ref<Image> bgBorder;
  // Terms with the parameter NUMBER.
  PerFishType<Ref<Text>> percentLines;
  Ref<SceneObject> cashPriceGroup, mcoinPriceGroup;
  Ref<Text> cashRequire, mcoinRequire;

 protected:
  void Describe(const std::string& name, const Sprite& icon, const Sprite& border,
                const FishPercents& percents);
  void ShowPrice(const TacklePrice& price);
  // Takes the price; false, with a notice, when the player has too little.
  bool Pay(const TacklePrice& price) const;
  void ReportMcoinOut(const TacklePrice& price) const;
  void ReportUnlocked() const;
};

class BtnChooseQuantityBait : public Component {
 public:
  int id = 0;
  Ref<Text> quantityValue;
  Ref<SceneObject> select;
  Ref<BaitItemUI> item;

  void LoadBtnInfor(const BaitPrice& infor);
  void SetBtnState(int index) { select->SetActive(index == id); }
  void Click();
};

// Pooled as "Items UI/Bait".
class BaitItemUI : public TackleItemUI {
 public:
  std::vector<Ref<BtnChooseQuantityBait>> baitBtns;

  void LoadInfor(const BaitStat& productStat);
  // Chooses a pack.
  void ChangeBaitQuantityState(int index);
  void BuyBait();

 private:
  // Shows the price of that pack.
  void CheckBaitBtnStatus(int index);

  const BaitStat* stat = nullptr;
  int currentBaitPriceIndex = 0;
};

// Pooled as "Items UI/Fishing_Rod".
class FishingRodItemUI : public TackleItemUI {
 public:
  Ref<SceneObject> productUnlockBg;
  Ref<SceneObject> buyBtn;

  void LoadInfor(const FishingRodStat& productStat);
  void CheckFishingRodStatus();
  void Buy();

 private:
  void ClaimNewFishingRod();

  const FishingRodStat* stat = nullptr;
};

// A tab's list. Its cards are made at the first visit and renewed at later ones.
class LayoutPopupFishingTool : public Component {
 public:
  Ref<SceneObject> content;

  void LoadItemUIInfor();

 private:
  virtual void MakeItems() = 0;
  virtual void SetStateItemInfor() = 0;
};

class LayoutPopupBait : public LayoutPopupFishingTool {
 private:
  void MakeItems() override;
  void SetStateItemInfor() override;

  std::vector<Ref<BaitItemUI>> baitItems;
};

class LayoutPopupFishingRod : public LayoutPopupFishingTool {
 private:
  void MakeItems() override;
  void SetStateItemInfor() override;

  std::vector<Ref<FishingRodItemUI>> fishingRodItems;
};

class BtnLayoutPopupFishingTool : public Component {
 public:
  int id = 0;
  Ref<Text> title;
  Ref<SceneObject> selectBg;
  Color notChooseColor = kBlack;

  void SetSelectState(int index);
};

class PopupFishingTools : public Popup<PopupFishingTools> {
 public:
  // Paired by index.
  std::vector<Ref<LayoutPopupFishingTool>> layouts;
  std::vector<Ref<BtnLayoutPopupFishingTool>> btns;
  Ref<Button> showPopupTutBtn;

  void Init() override;
  // At the end of the frame.
  void ChangeTab(int index);

 private:
  void Created() override;
};

}  // namespace dunholt
