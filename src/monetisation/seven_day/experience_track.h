// The seven-day event's own experience: a bar with a tile for each milestone.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace dunholt {

class Button;
class Slider;
class Text;
class TweenClip;
struct SevenDayXPStat;

class SevenDayRewardUI : public Component {
 public:
  Ref<SceneObject> rewardImg;
  Ref<TweenClip> _animatorImg;
  Ref<Text> xpTarget;
  Ref<SceneObject> complete;
  Ref<Button> claimable;
  // Shown while it can be claimed.
  std::vector<Ref<SceneObject>> vfx;

  // Of a tile of mcoin or tickets.
  Ref<Text> rewardText;
  // Of any other: the button that opens the panel which says what it holds.
  Ref<Button> previewButton;
  Ref<SceneObject> specialReward;
  // Of the shelf stocker's tile, which holds a gift for a player who has one.
  std::vector<Ref<SceneObject>> staffLooks;
  std::vector<Ref<SceneObject>> giftLooks;

  void LoadInfor(const SevenDayXPStat& stat);
  void SetState(int xp);
  // Before its target is reached, this only shows what it holds.
  void Claim();

 private:
  bool IsClaimed() const;
  void Check(bool reached);
  void CheckCurrentItem();
  void SpecialRewardView();
  void Grant();

  const SevenDayXPStat* sevenDaysStat = nullptr;
};

class SevenDayXPReward : public Component {
 public:
  // These are siblings; the last tile stands at the bar's end.
  std::vector<Ref<SevenDayRewardUI>> _sevenDayRewardUIs;
  Ref<SceneObject> startTrans;
  Ref<SceneObject> finishTrans;
  Ref<Slider> process;
  Ref<Text> currentXpText;
  // What the icons fly to.
  Ref<SceneObject> xpRewardTrans;

  float duration = 1.25f;
  int spawnIconNumber = 10;
  float squareSpawnsSize = 200;
  float durationAnim = 0.8f;
  float durationSpawnIcon = 0.6f;

  // It is saved at once; the display follows as the icons arrive.
  void AddXP(int value, Ref<SceneObject> spawnTrans);
  // The bar reaches each tile exactly at that tile's target.
  float GetXPProcess(float xp) const;

 private:
  void Shown() override;

  Routine SpawnIcons(int value, Vec3 origin);
  Routine Fly(Vec3 origin, int share);
  void UpdateXPProcess(int value, float timeUpdateText);
  void ShowXP(int xp);
  void SetRewardState(int xp);

  float maxTarget = 0;
  // What the display is heading for.
  int currentXp = 0;
  Tween counting;
  RandomSource scatter;
};

}  // namespace dunholt
