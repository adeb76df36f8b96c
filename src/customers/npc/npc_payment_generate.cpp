/*
 * Draws basket sizes and cash sums at random from tables that are read from a data file and
 * checked once. QuantityProductBuy looks up the bracket of a store level and draws between its two
 * bounds. RandomPrice finds the smallest note that covers a total, and GetRandomPrice picks the
 * note actually handed over by the weights of that row. Rows and columns share their indices with
 * upperValueTotalPrice, so Load insists on its length and order.
 */
#include "customers/npc/npc_payment_generate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/record.h"

namespace dunholt {
namespace {

using PriceCalculator::kNotes;

constexpr char kFile[] = "npc_payment.json";
constexpr int kHundred = 100;

// Percent. The row is the smallest note that covers the total, the column the note handed over.
// clang-format off
constexpr int priceTable[kNotes][kNotes] = {
    {30, 25, 20,  0,  0, 15,  0,  0,  0,  0,  10},
    { 0, 35, 30,  0,  0, 20,  0,  0,  0,  0,  15},
    { 0,  0, 45,  0,  0, 35,  0,  0,  0,  0,  20},
    { 0,  0,  0, 45,  0, 35,  0,  0,  0,  0,  20},
    { 0,  0,  0,  0, 45, 35,  0,  0,  0,  0,  20},
    { 0,  0,  0,  0,  0, 65,  0,  0,  0,  0,  35},
    { 0,  0,  0,  0,  0,  0, 65,  0,  0,  0,  35},
    { 0,  0,  0,  0,  0,  0,  0, 65,  0,  0,  35},
    { 0,  0,  0,  0,  0,  0,  0,  0, 65,  0,  35},
    { 0,  0,  0,  0,  0,  0,  0,  0,  0, 65,  35},
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 100},
};
// clang-format on

// The index of `found`, or the last one when nothing was found.
std::size_t IndexOrLast(const std::vector<int>& list, std::vector<int>::const_iterator found) {
  // A search without a match returns end(), one past the last index, hence the clamp. The list
  // must not be empty, or size() - 1 would wrap.
  return std::min<std::size_t>(found - list.begin(), list.size() - 1);
}

NpcPaymentGenerate Load() {
  const auto table = LoadTuning<NpcPaymentGenerate>(kFile);
  const std::size_t brackets = table.levelStore.size();
  if (brackets == 0 || !std::ranges::is_sorted(table.levelStore) ||
      table.upperQualityProductWithLevelStore.size() != brackets ||
      table.lowerQualityProductWithLevelStore.size() != brackets) {
    Fail("{}: levelStore must ascend, with both basket sizes for each entry", kFile);
  }
  const std::vector<int>& notes = table.upperValueTotalPrice;
  if (notes.size() != kNotes || !std::ranges::is_sorted(notes) || notes.back() < kHundred) {
    Fail("{}: upperValueTotalPrice must be {} notes that ascend to 100", kFile, kNotes);
  }
  return table;
}

}  // namespace

int PriceCalculator::GetRandomPrice(int row) {
  int roll = Random::Range(0, kHundred);
  for (int column = 0; column < kNotes; ++column) {
    // In row 1 a roll of 50 becomes 15 after the weight 35 and -15 after 30, which picks column 2.
    // A weight of 0 can never turn the roll negative, so notes below the row's own are never
    // picked.
    roll -= priceTable[row][column];
    if (roll < 0) return column;
  }
  return kNotes - 1;
}

const NpcPaymentGenerate& NpcPaymentGenerate::Shipped() {
  static const NpcPaymentGenerate table = Load();
  return table;
}

int NpcPaymentGenerate::QuantityProductBuy(int level) const {
  const std::size_t i = IndexOrLast(levelStore, std::ranges::upper_bound(levelStore, level));
  return Random::Range(lowerQualityProductWithLevelStore[i],
                       upperQualityProductWithLevelStore[i] + 1);
}

float NpcPaymentGenerate::RandomPrice(float total) const {
  const bool large = total > kHundred;
  // A total of 120 splits into 100 and a key of 20; a note of 50 with digit 3 then makes 153.
  const int hundreds = large ? RoundToInt(std::ceil(total)) / kHundred * kHundred : 0;
  const int key = RoundToInt(std::ceil(large ? total - kHundred : total));
  const std::vector<int>& notes = upperValueTotalPrice;
  const std::size_t row = IndexOrLast(notes, std::ranges::lower_bound(notes, key));
  const int note = notes[PriceCalculator::GetRandomPrice(static_cast<int>(row))];
  const int digit = note == kHundred ? 0 : Random::Range(0, 10);
  return static_cast<float>(note + digit) + static_cast<float>(hundreds);
}

}  // namespace dunholt
