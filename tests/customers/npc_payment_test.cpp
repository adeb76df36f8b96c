/*
 * Checks the random basket sizes and cash amounts by drawing thousands of times from a fixed seed
 * and gathering the results in a set. The set shows both that nothing outside the range came up
 * and that its ends were reached.
 */
#include <gtest/gtest.h>

#include <set>

#include "customers/npc/npc_payment_generate.h"
#include "engine/core/random.h"

namespace dunholt {
namespace {

constexpr int kDraws = 3000;

TEST(NpcPayment, BasketsCoverTheBracketAboveTheLevel) {
  Random::Seed(1);
  const NpcPaymentGenerate table{{3, 6}, {2, 7}, {1, 5}, {}};
  // Level 2 is below the first bound, 3, and gives 1 to 2. Level 3 has reached it and moves on to
  // 5 to 7, where 99, past both bounds, stays.
  const std::pair<int, std::set<int>> cases[] = {{2, {1, 2}}, {3, {5, 6, 7}}, {99, {5, 6, 7}}};
  for (const auto& [level, expected] : cases) {
    std::set<int> sizes;
    for (int i = 0; i < kDraws; ++i) sizes.insert(table.QuantityProductBuy(level));
    EXPECT_EQ(sizes, expected) << "level " << level;
  }
}

TEST(NpcPayment, CashHandedOverAlwaysCoversTheTotal) {
  Random::Seed(1);
  struct Case {
    float total, least, most;
  };
  const Case cases[] = {{0.5f, 5, 100},      {10.01f, 20, 100},  {100, 100, 100},
                        {100.01f, 105, 200}, {199.5f, 300, 300}, {450, 500, 500}};
  for (const Case& c : cases) {
    std::set<float> amounts;
    for (int i = 0; i < kDraws; ++i)
      amounts.insert(NpcPaymentGenerate::Shipped().RandomPrice(c.total));
    // The set is sorted, so its first and last elements are the extremes.
    EXPECT_EQ(*amounts.begin(), c.least) << c.total;
    EXPECT_EQ(*amounts.rbegin(), c.most) << c.total;
  }
}

}  // namespace
}  // namespace dunholt
