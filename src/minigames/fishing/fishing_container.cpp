/*
 * Builds the fishing catalogue from one tuning file and several tables, once, when it is first
 * asked for. Each reader turns rows into records and checks them as it goes, so the rolling code
 * can rely on ids that equal indexes and on rates that add up to 100. Prices and percents have
 * shared readers, used by both rods and baits. The finished catalogue is constant and shared by
 * all callers.
 */
#include "minigames/fishing/fishing_container.h"

#include <cmath>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/data/csv.h"
#include "engine/data/record.h"
#include "shell/config/product_container.h"
#include "shell/save/pastime_prefs.h"

namespace dunholt {
namespace {

// Sums of floats rarely hit 100 exactly, so a small gap is allowed: 99.995 passes and 99.98 does
// not.
bool IsWhole(float percent) { return std::abs(percent - 100) < 0.01f; }

// Callers pass the number of records read so far, which is the index the new one will get. A gap,
// a duplicate or a reordered row therefore fails here, and lookups by id can index the list
// directly.
int ReadId(const CsvRow& row, std::size_t index) {
  row.Require(row.Int("id") == static_cast<int>(index), "id", fmt::format("must be {}", index));
  return static_cast<int>(index);
}

// From the columns commonFishRate, greatFishRate and so on.
FishPercents ReadPercents(const CsvRow& row, const char* suffix) {
  FishPercents percents{};
  for (const FishType type : EnumValues<FishType>()) {
    // The lower-case rarity name comes first, so Great with the suffix FishBonus reads
    // greatFishBonus.
    const std::string column = ToLower(EnumName(type)) + suffix;
    percents[type] = row.Float(column);
    row.Require(percents[type] >= 0, column, "must not be negative");
  }
  return percents;
}

TacklePrice ReadPrice(const CsvRow& row) {
  TacklePrice price{.rewardType = row.Enum<RewardType>("rewardType")};
  row.Require(row.Float("price") >= 0, "price", "must not be negative");
  // Only the field for the chosen currency is filled and the other stays 0. Cash may have a
  // fraction, while mcoin is read as a whole number.
  if (price.IsCash()) {
    price.cashRequire = row.Float("price");
  } else {
    price.mcoinRequire = row.Int("price");
  }
  return price;
}

void ReadRarities(const CsvTable& table, FishingContainer& fishing) {
  table.Require(table.size() == kFishTypeCount, "needs one row for each rarity");
  for (const FishType type : EnumValues<FishType>()) {
    const CsvRow& row = table[static_cast<std::size_t>(type)];
    // Rows are taken by position, and the type column confirms that each stands in its rarity's
    // place.
    row.Require(row.Enum<FishType>("type") == type, "type", "must be " + EnumName(type));
    row.Require(row.Float("time") > 0, "time", "must be above 0");
    row.Require(row.Float("stability") >= 0, "stability", "must not be negative");
    fishing.fishRarityStat.fishRarity[type] = {type, row.Float("time"), row.Float("stability"),
                                               row.Float("iconScale")};
    fishing.goldenTimeBonusStat[type] = row.Float("goldenTimeBonus");
  }
}

std::vector<FishingRodStat> ReadRods(const CsvTable& table) {
  // A default FishingPrefs is made just for the size of its list. The counts must match exactly,
  // so a new rod needs room in the saved game too.
  table.Require(table.size() == FishingPrefs().fishingRodUnlock.size(),
                "needs as many rods as a saved game has room for");
  std::vector<FishingRodStat> rods;
  for (const CsvRow& row : table) {
    const std::string& name = row.Text("fishingRodName");
    const FishPercents rates = ReadPercents(row, "FishRate");
    // The start value 0.f keeps the sum a float; a plain 0 would cut off the fraction at every
    // step.
    row.Require(IsWhole(std::accumulate(rates.begin(), rates.end(), 0.f)), "commonFishRate",
                "must add up to 100 with the other rates");
    // The price fills the TacklePrice base, which comes first in the braces; the rest follow in
    // the order FishingRodStat declares them. The id is taken before the new rod is added, so the
    // first one gets 0.
    rods.push_back({ReadPrice(row), ReadId(row, rods.size()), name, Sprite("Rod Icon/" + name),
                    RarityGround(row.Enum<FishType>("border")), rates});
  }
  return rods;
}

std::vector<BaitStat> ReadBaits(const CsvTable& table, const CsvTable& packs) {
  table.Require(table.size() == FishingPrefs().currentBaitNumber.size(),
                "needs as many baits as a saved game has room for");
  std::vector<BaitStat> baits;
  for (const CsvRow& row : table) {
    baits.push_back({.id = ReadId(row, baits.size()),
                     .baitName = row.Text("baitName"),
                     .icon = Sprite("Bait Icon/" + row.Text("baitName")),
                     .bgUi = RarityGround(row.Enum<FishType>("border")),
                     .prices = {},
                     .fishBonuses = ReadPercents(row, "FishBonus")});
  }
  for (const CsvRow& row : packs) {
    const int bait = row.Int("bait");
    // Checked before the id is used as an index below. With four baits, 1 to 3 pass, while 0, the
    // free bait, is refused.
    row.Require(bait > FishingContainer::kFreeBait && bait < std::ssize(baits), "bait",
                "must be the id of a bait that is sold");
    row.Require(row.Int("buyQuantity") > 0, "buyQuantity", "must be above 0");
    baits[bait].prices.push_back({ReadPrice(row), row.Int("buyQuantity")});
  }
  // Packs may be listed in any order, so their number per bait can be checked only after the last
  // row. The free bait is exempt, as the loop above lets it have none.
  for (const BaitStat& bait : baits) {
    packs.Require(
        bait.id == FishingContainer::kFreeBait ||
            bait.prices.size() == FishingContainer::kPacksPerBait,
        fmt::format("needs {} packs of {}", FishingContainer::kPacksPerBait, bait.baitName));
  }
  return baits;
}

FishStat ReadSpecies(const CsvRow& row, std::size_t index) {
  const FishStat fish{.id = ReadId(row, index),
                      .fishName = row.Text("fishName"),
                      .fishType = row.Enum<FishType>("fishType"),
                      .fishDescription = row.Text("fishDescription"),
                      .icon = Sprite("Fish Icon/" + row.Text("fishName")),
                      .minNormalWeight = row.Int("minNormalWeight"),
                      .minSilverWeight = row.Int("minSilverWeight"),
                      .minGoldWeight = row.Int("minGoldWeight"),
                      .rate = row.Float("rate")};
  // Both steps must be strict, because WeightOfDraw picks from normal to silver and from silver to
  // gold, and each range needs some width. Weights of 2, 5 and 9 pass; 2, 5 and 5 do not.
  row.Require(
      fish.minNormalWeight < fish.minSilverWeight && fish.minSilverWeight < fish.minGoldWeight,
      "minSilverWeight", "must lie between the normal and the gold weight");
  // A fish with a rate of 0 would add nothing to the running total in FishOfDraw.
  row.Require(fish.rate > 0, "rate", "must be above 0");
  return fish;
}

std::vector<FishStat> ReadFish(const CsvTable& table) {
  // Unlike rods and baits, fish may be fewer than the saved game has room for.
  table.Require(table.size() <= FishingPrefs::kSpecies, "has more fish than a saved game holds");
  std::vector<FishStat> fish;
  FishPercents shares{};
  for (const CsvRow& row : table) {
    fish.push_back(ReadSpecies(row, fish.size()));
    shares[fish.back().fishType] += fish.back().rate;
  }
  for (const FishType type : EnumValues<FishType>()) {
    // Rates are summed within a rarity, so two Rare fish at 60 and 40 pass. A rarity without fish
    // sums to 0 and fails, which guarantees at least one species for whatever rarity is rolled.
    table.Require(IsWhole(shares[type]), "needs " + EnumName(type) + " rates that add up to 100");
  }
  return fish;
}

FishingContainer Load() {
  // The tuning file supplies the single values; the tables then fill the lists and the figures for
  // each rarity.
  auto fishing = LoadTuning<FishingContainer>("fishing.json");
  ReadRarities(CsvTable::Load("fish_rarities.csv"), fishing);
  fishing.fishingRodContainer = ReadRods(CsvTable::Load("fishing_rods.csv"));
  fishing.baitContainer =
      ReadBaits(CsvTable::Load("fishing_baits.csv"), CsvTable::Load("fishing_bait_prices.csv"));
  fishing.fishContainer = ReadFish(CsvTable::Load("fish.csv"));
  return fishing;
}

}  // namespace

bool TacklePrice::IsCash() const { return rewardType == RewardType::Cash; }

const FishingContainer& FishingContainer::Shipped() {
  // A local static is built on the first call and lives until the program ends, so references and
  // pointers into it stay valid throughout play.
  static const FishingContainer shipped = Load();
  return shipped;
}

Sprite RarityGround(FishType type) { return Sprite("Fish Ground/" + EnumName(type)); }

}  // namespace dunholt
