// The service tab, whose purchases open whole features, and the popup that announces one.
#pragma once

#include "engine/ui/sprite.h"
#include "framework/popups/popup.h"
#include "stock/shop/shop_rows.h"

namespace dunholt {

struct ServiceStat;

class ServiceItemUI : public UnlockOffer {
 public:
  // What it does, before and after it is bought.
  Ref<Text> des;
  Ref<Text> unlockDes;
  // Shown only on a placeholder: a record whose picture is named "Clear".
  std::vector<Ref<SceneObject>> clearGroups;
  Ref<Image> currencyImage;
  Sprite mCoin;
  Sprite cashSprite;

  void LoadInfor(const ServiceStat& stat);
  void SetState() override;
  void Buy() override;

 private:
  void BuyGate();
  void BuyForMcoin();

  const ServiceStat* serviceStat = nullptr;
};

class ServiceShop : public RowShop {
 private:
  void Shown() override;

  std::vector<Ref<ServiceItemUI>> servicesItemUI;
};

class PopupUnlockServices : public Popup<PopupUnlockServices> {
 public:
  // By service id.
  std::vector<Ref<SceneObject>> servicesPanel;

  static void Show(int id);
  void Init() override;
  // Returns to the service tab; the warehouse goes on to its bonus rack instead.
  void Close();
  static void Sound();

 private:
  int serviceID = -1;
};

}  // namespace dunholt
