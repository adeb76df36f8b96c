// What the player meets at the pier: its entrance and board, the rods with their hint, the shop's
// hut, and the pages that explain fishing.
#pragma once

#include "framework/popups/popup.h"
#include "player/aim/item_raycast.h"

namespace dunholt {

class Button;
class FishingRod;
class Image;
class Text;

// The player's first step onto the pier opens the guide.
class FishingAreaTrigger : public Component {
 private:
  void TriggerEntered(Collider& other) override;
};

class NoticeBoardUnlockFishing : public Component {
 public:
  Ref<Text> unlockLvParam;

 private:
  void Started() override;
};

// Belongs beside its FishingRod.
class FishingRodRaycast : public ItemRaycast {
 public:
  FishingRodRaycast() : ItemRaycast(ObjectType::Fishing_Rod) {}

  Ref<FishingRod> fishingRod;

  void OnEnter() override;
  void OnExit() override;
  void Selected(int k) override;

 private:
  bool IsOwned() const;
};

// The free hand opens the shop itself.
class FishingShopRaycast : public ItemRaycast {
 public:
  FishingShopRaycast() : ItemRaycast(ObjectType::Fishing_Shop) {}

  Ref<Collider> boxRayCast;

  void OnEnter() override;
  void OnExit() override;
  void EnableBoxCol(bool enable);
};

// Names the rod that is aimed at, and says whether it may be used.
class PopupFishingRodStateView : public Popup<PopupFishingRodStateView> {
 public:
  Ref<Text> fishingRodNameText;
  Ref<Image> fishingRodImg;
  Ref<SceneObject> startFishingText;
  Ref<SceneObject> lockFishingRodText;
  // The scaled panel too.
  Ref<CanvasGroup> bgNoti;

  static void Show(int fishingRodId);
  void Init() override;
  // Unlike Dismiss, this keeps the instance.
  void HidePopUp();

 private:
  void CanLookCamera(int) override {}
  // It waits while a dialog is open, where it lay over the page that the player reads.
  void LateFrame() override;
  void StopAnimating();

  int id = 0;
};

// It can be closed once its last page has been seen.
class PopupTutorialFishing : public Popup<PopupTutorialFishing> {
 public:
  // Its children are the pages.
  Ref<SceneObject> tutStepContent;
  Ref<Text> tutStepTxt;
  Ref<Button> nextTutStepBtn;
  Ref<Button> preTutStepBtn;
  Ref<Button> closeButton;

  void Init() override;
  void NextTutStep();
  void PreTutStep();

 private:
  void ShowPage(int number);
  int PageCount() const { return tutStepContent->ChildCount(); }

  // From 1.
  int currentTutIndex = 1;
};

}  // namespace dunholt
