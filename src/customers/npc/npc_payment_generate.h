// How much a customer buys, and how much cash they hand over for it.
#pragma once

#include <vector>

namespace dunholt {

namespace PriceCalculator {

inline constexpr int kNotes = 11;

// A weighted choice among the notes from index `row` up.
int GetRandomPrice(int row);

}  // namespace PriceCalculator

struct NpcPaymentGenerate {
  // Each bracket holds the store levels below its entry; the last one holds the rest too.
  std::vector<int> levelStore;
  // The largest and the smallest basket of each bracket.
  std::vector<int> upperQualityProductWithLevelStore;
  std::vector<int> lowerQualityProductWithLevelStore;
  // The notes in dollars, ascending.
  std::vector<int> upperValueTotalPrice;

  // data/npc_payment.json, read and checked on first use.
  static const NpcPaymentGenerate& Shipped();

  int QuantityProductBuy(int level) const;
  // Never less than the total.
  float RandomPrice(float total) const;

  void Fields(auto& field) {
    field("levelStore", levelStore);
    field("upperQualityProductWithLevelStore", upperQualityProductWithLevelStore);
    field("lowerQualityProductWithLevelStore", lowerQualityProductWithLevelStore);
    field("upperValueTotalPrice", upperValueTotalPrice);
  }
};

}  // namespace dunholt
