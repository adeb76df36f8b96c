// A counter's tip jar. All jars show the one saved total.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

// Which of `levels` pictures, emptiest first, stands for a tip.
int TipLevel(float tip, int levels);
// Shows that one, or the last when there are too few, and hides the others.
void ShowTipLevel(const std::vector<Ref<SceneObject>>& levels, int index);

// Its points are its children, and its lengths are in its own units.
class TipJar : public Component {
 public:
  // The fill levels, emptiest first.
  std::vector<Ref<SceneObject>> tipJar;
  // In cents, both included.
  int minTipRandom = 5;
  int maxTipRandom = 20;

  // Coins appear in a cube around the first, and fly to a square around the second.
  Ref<SceneObject> spawnTrans;
  Ref<SceneObject> desTrans;
  float squareSpawn = 0.5f;
  float squareDes = 1.5f;
  float timeDelaySpawnBetweenCoin = 0.12f;
  float durationMoveToDes = 0.25f;
  float delayToMove = 0.1f;

  // The label rises to the world height that is this point's local height plus textAnimHeight.
  Ref<SceneObject> spawnText;
  float textAnimHeight = 0;
  float textDuration = 0.9f;
  float delayForDeSpawnText = 0.1f;

  // The coins of a tip, in cents, largest first.
  static std::vector<int> GetListChange(int amount);
  static std::vector<int> GetCoinSpawn(int tipValue);

  void Tip();

 private:
  void Shown() override;
  void UpdateTipAfterReward();
  void UpdateTipJar(int index) { ShowTipLevel(tipJar, index); }
  void ShowFill();
  Routine DropCoins(int randomTip);
  void DropCoin(int cents);
  void Land(Ref<SceneObject> coin, int cents);
  void ShowLabel(int randomTip);

  // What the jar shows; it grows as coins land.
  float currentTipReceive = 0;
  // Every coin's, fixed by the first coin that this jar drops.
  Vec3 scale{0};
};

}  // namespace dunholt
