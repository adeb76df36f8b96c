// The permanent packs on the shop's currency page, and the starter pack's own dialog.
#pragma once

#include "framework/popups/popup.h"
#include "monetisation/packs/pack_type.h"
#include "monetisation/rewards/grants.h"

namespace dunholt {

class Button;

// Hides itself once its pack is owned.
class ItemPack : public Component {
 public:
  // The preview of the packs without ads.
  static constexpr int kNoAdsPreview = 0;

  // A preview only advertises: it reads no record and sells nothing.
  bool reviewPack = false;
  // An index into ProductContainer::packContainer.
  int id = 0;
  PackType packType = PackType::None;
  Ref<SceneObject> _sales;
  BundleOrigins origins;
  Ref<Button> buyBtn;
  // The VIP pack offers one of these.
  Ref<SceneObject> adsReward;
  Ref<SceneObject> cashReward;

  void LoadInfor();
  void CheckStatus();

 private:
  void Created() override;
  void Shown() override;
  void Buy();
  void CompleteBuy();
};

class PopupStarterPack : public Popup<PopupStarterPack> {
 public:
  BundleOrigins origins;
  Ref<Button> buyBtn;

  void Init() override;
  void ButtonClose();

 private:
  void Created() override;
  void CompleteBuy();
};

}  // namespace dunholt
