/*
 * Turns tackle odds into a catch by comparing draws with running totals. The combined percents
 * pick a rarity, its species share a second draw by their rates, and another draw settles the
 * weight class. Only the last two functions call the random generator.
 */
#include "minigames/fishing/catch_roll.h"

#include "engine/core/random.h"

namespace dunholt {

FishPercents CatchPercents(const FishPercents& rod, const FishPercents& bait,
                           const FishPercents& goldenTime) {
  FishPercents percents = rod;
  float total = 0;
  for (int i = 0; i < kFishTypeCount; ++i) {
    percents[i] += bait[i] + goldenTime[i];
    total += bait[i] + goldenTime[i];
  }
  // Common pays for every bonus, its own included. With Common 10, Great 20 and bonuses of 15 on
  // Epic, Common falls to -5, so the loop sets it to 0 and lowers Great to 15.
  percents[FishType::Common] -= total;
  for (int i = 0; i < static_cast<int>(FishType::Legendary) && percents[i] < 0; ++i) {
    percents[i + 1] += percents[i];
    percents[i] = 0;
  }
  return percents;
}

FishType RarityOfDraw(const FishPercents& percents, float draw) {
  float total = 0;
  for (int i = 0; i < kFishTypeCount; ++i) {
    total += percents[i];
    if (total >= draw) return static_cast<FishType>(i);
  }
  return FishType::Common;
}

int FishOfDraw(const std::vector<FishStat>& fish, FishType type, float draw) {
  float total = 0;
  for (const FishStat& species : fish) {
    if (species.fishType != type) continue;
    total += species.rate;
    if (total >= draw) return species.id;
  }
  return 0;
}

int WeightOfDraw(const FishingContainer& fishing, const FishStat& fish, float draw) {
  if (draw <= fishing.goldWeightRarity) return fish.minGoldWeight;
  // Gold takes the bottom of the range and silver the stretch above it: with gold 10 and silver
  // 30, a draw of 25 is silver and one of 50 is normal.
  if (draw <= fishing.goldWeightRarity + fishing.silverWeightRarity) {
    return Random::Range(fish.minSilverWeight, fish.minGoldWeight);
  }
  return Random::Range(fish.minNormalWeight, fish.minSilverWeight);
}

float DrawPercent() { return Random::Range(0.f, 100.f); }

}  // namespace dunholt
