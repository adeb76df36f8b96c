// Flights of coins from a fixed stock. A coin that has landed is hidden and can fly again.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/singleton.h"

namespace dunholt {

class GoldManager;

class GoldFly : public Component {
 public:
  void Init(GoldManager& manager);
  // Puts the coin back under its manager.
  void Push();

 private:
  void Hidden() override { Push(); }

  Ref<GoldManager> goldManager;
};

class GoldManager : public SingletonNormal<GoldManager> {
 public:
  // The path of a template with a GoldFly.
  std::string animatedCoinPrefab;
  int maxCoins = 10;
  float minAnimDuration = 0.5f;
  float maxAnimDuration = 0.9f;
  Ease easeType = Ease::InOutQuad;
  float spread = 0;

  // The coins start at `target`. Those that the stock cannot supply are skipped.
  void SpawnGold(Vec3 collectedCoinPosition, SceneObject& target, float scale, int amount);
  void SpawnGoldUI(Vec3 collectedCoinPosition, SceneObject& target, SceneObject& parent,
                   float scale, int amount);
  // Ends every flight.
  void HideGold();

 private:
  void Created() override;
  void Animate(Vec3 collectedCoinPosition, SceneObject& target, int amount, float scale,
               Ref<SceneObject> parent);
  void Land(GoldFly& coin);

  std::vector<Ref<GoldFly>> flying;
  std::deque<Ref<GoldFly>> coinsQueue;
};

}  // namespace dunholt
