// The dialog for a new level: it lists and switches on what the level unlocks, and its button
// starts whatever is introduced at that level. Also the HUD's level badge.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "framework/popups/popup.h"

namespace dunholt {

class Image;
class Text;

class LevelupRewardUI : public Component {
 public:
  Ref<Text> des;
  Ref<Image> picture;
  Ref<TweenClip> showAnimation;

  // "LevelUp/" + unlock is both its term and its sprite.
  void LoadInfor(const std::string& unlock);

 private:
  void Shown() override;
};

class PopupLevelUp : public Popup<PopupLevelUp> {
 public:
  Ref<Text> levelText;
  // The heading of the rows, and their parent.
  Ref<SceneObject> levelUpRewardText;
  Ref<SceneObject> listRewardTrans;
  // The room that is kept for each row, so that the dialog stands still while they come.
  float rowPitch = 0;
  float timeDelayFirstSpawnReward = 0.75f;
  float timeDelaySpawnBetweenReward = 0.5f;
  float timeDelaySpawnContinueBtn = 1;
  // Grows the button from nothing.
  Ref<TweenClip> continueBtn;

  void Init() override;
  void Hide() override;
  void Continue();
  // Whether the rating was last asked for before today.
  static bool CheckNextDay();
  // Whether reaching the level asks for a rating: always at 4, at 6 unless it was five stars, and
  // after that once a day from the third to the sixth asking of a player who never rated.
  static bool AsksForRating(int level);

 private:
  void LoadRewards(int level);
  Routine ShowRewards(std::vector<std::string> unlocks);
  void StartFollowUps(int level);

  std::vector<Ref<LevelupRewardUI>> listReward;
};

// Turns golden for members.
class StoreLevel : public Component {
 public:
  Ref<Text> storeLevel;
  Ref<Image> fillProcessImg;
  Color normalFillProcess;
  Color premiumFillProcess;
  std::vector<Ref<SceneObject>> premiumObjs;

  void SetActivePremiumStatus(bool active);

 private:
  void Shown() override;
  void ShowMembership();
};

}  // namespace dunholt
