// The rods, baits and fish of the pier, as the tables in the data folder give them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/ui/sprite.h"

namespace dunholt {

enum class RewardType;

// How rare a fish is.
DUNHOLT_ENUM(FishType, Common, Great, Rare, Epic, Legendary, Mythical);

inline constexpr int kFishTypeCount = 6;

// One value for each rarity, from the commonest up.
template <class T>
struct PerFishType : std::array<T, kFishTypeCount> {
  using Values = std::array<T, kFishTypeCount>;
  using Values::operator[];
  T& operator[](FishType type) { return (*this)[static_cast<int>(type)]; }
  const T& operator[](FishType type) const { return (*this)[static_cast<int>(type)]; }
};

// Chances in percent, or points that are added to them.
using FishPercents = PerFishType<float>;

// The prefix of the terms of rod names, fish names and descriptions.
inline constexpr char kFishingTerms[] = "Fishing/";

// How a rarity fights, and how it is shown.
struct FishRarityInfor {
  FishType type = FishType::Common;
  // The seconds in the catch zone that a whole bar takes.
  float time = 0;
  // Makes both the drift and the pull more sudden.
  float stability = 0;
  float iconScale = 1;
};

// One for each rarity, in its order.
struct FishRarityStat {
  PerFishType<FishRarityInfor> fishRarity{};
};

struct FishStat {
  int id = 0;
  std::string fishName;
  FishType fishType = FishType::Common;
  std::string fishDescription;
  Sprite icon;
  // In kilograms. A gold catch weighs exactly its minimum.
  int minNormalWeight = 0;
  int minSilverWeight = 0;
  int minGoldWeight = 0;
  // Its share, in percent, among the fish of its rarity.
  float rate = 0;
};

// Whatever is not cash is paid in mcoin.
struct TacklePrice {
  RewardType rewardType{};
  float cashRequire = 0;
  int mcoinRequire = 0;

  bool IsCash() const;
};

struct FishingRodStat : TacklePrice {
  int id = 0;
  std::string fishingRodName;
  Sprite icon;
  Sprite borderUI;
  FishPercents fishRates{};
};

struct BaitPrice : TacklePrice {
  int buyQuantity = 0;
};

struct BaitStat {
  int id = 0;
  std::string baitName;
  Sprite icon;
  Sprite bgUi;
  std::vector<BaitPrice> prices;
  FishPercents fishBonuses{};
};

// In every list, an id is its record's index.
struct FishingContainer {
  // It is never counted and never sold.
  static constexpr int kFreeBait = 0;
  static constexpr int kPacksPerBait = 3;

  FishPercents goldenTimeBonusStat{};
  FishRarityStat fishRarityStat{};
  // The catches that the lesson asks for.
  int sentencesFishTutNumber = 2;
  std::vector<FishingRodStat> fishingRodContainer;
  std::vector<FishStat> fishContainer;
  std::vector<BaitStat> baitContainer;
  // Chances in percent; every other catch has a normal weight.
  float silverWeightRarity = 0;
  float goldWeightRarity = 0;

  static const FishingContainer& Shipped();

  void Fields(auto& field) {
    field("sentencesFishTutNumber", sentencesFishTutNumber);
    field("silverWeightRarity", silverWeightRarity);
    field("goldWeightRarity", goldWeightRarity);
  }
};

// The water behind the picture of a fish, a rod or a bait of that rarity.
Sprite RarityGround(FishType type);

}  // namespace dunholt
