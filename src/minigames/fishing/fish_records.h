// The card of a catch, and the records that it writes. A catch pays nothing: they are the reward.
#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/popups/popup.h"
#include "minigames/fishing/fishing_container.h"

namespace dunholt {

class Button;
class Image;
class Text;

// The best weight of a fish, with its medal.
struct FishRecordLine {
  Ref<Text> recordValue;
  Ref<SceneObject> silverRecordIcon;
  Ref<SceneObject> goldRecordIcon;

  void Show(const FishStat& fish) const;
  // The medal: silver from the silver weight, gold from the gold weight.
  void UpdateIconRecord(const FishStat& fish, int best) const;
};

// Weighs the fish and writes its record.
class PopupRewardFishing : public Popup<PopupRewardFishing> {
 public:
  Ref<Image> fishIcon;
  Ref<Text> fishNameText;
  Ref<Text> weight;
  // The badges.
  PerFishType<Ref<SceneObject>> fishTypes;
  Ref<SceneObject> vfxGlow;

  static void Show(int fishId);
  void Init() override;

 private:
  void LoadFishInfor();
  void SetWeightValue();
  void SaveFishRecord() const;

  int fishId = 0;
  int weightValue = 0;
};

// A cell of the records. A fish that was never caught is a shadow without a name.
class FishRecordItemUI : public Component {
 public:
  Ref<Text> fishName;
  Ref<Image> fishTypeBgImg;
  Ref<Image> fishIcon;
  Ref<Image> notBitFishIcon;
  Ref<SceneObject> recordInfor;
  FishRecordLine record;
  Ref<SceneObject> newFishBite;
  Ref<Button> viewFishInforBtn;

  void LoadInfor(const FishStat& fishStat);

 private:
  void Started() override;
  void ShowFishInfor();

  const FishStat* stat = nullptr;
};

class FishRecordContent : public Component, public ListSource {
 public:
  Ref<RecyclingList> recordScrollList;

  // Every fish of the catalogue, in its order.
  void UpdateListFish();
  int GetItemCount() override { return std::ssize(fishStats); }
  void SetCell(SceneObject& cell, int index) override;

 private:
  void Created() override { recordScrollList->SetDataSource(*this); }
  void Shown() override { UpdateListFish(); }

  std::vector<const FishStat*> fishStats;
};

// Its list reloads whenever it is shown.
class PopupFishingRecord : public Popup<PopupFishingRecord> {
 public:
  // The first catches are no longer new afterwards.
  static void ButtonClose();
};

class PopupInforFish : public Popup<PopupInforFish> {
 public:
  Ref<Text> fishName;
  Ref<Image> fishTypeBgImg;
  Ref<Image> fishIcon;
  FishRecordLine record;
  Ref<Text> fishDes;
  // The badges.
  PerFishType<Ref<SceneObject>> fishTypes;

  static void Show(const FishStat& fishStat);
  void Init() override;

 private:
  const FishStat* stat = nullptr;
};

}  // namespace dunholt
