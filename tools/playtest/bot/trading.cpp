// The daily round.
#include "playtest/bot/shopkeeper.h"
#include "playtest/bot/survey.h"
#include "playtest/sight.h"

namespace dunholt::playtest {
namespace {

constexpr double kLongestDay = 3000;
// What is kept back for stock and tax when the store is extended.
constexpr float kReserve = 150;
// With fewer units on sale, restocking comes before the queue.
constexpr int kLowStock = 12;
// More boxes than a morning takes to unpack are unpacked between customers.
constexpr std::size_t kMorningsBoxes = 12;

}  // namespace

void Shopkeeper::TradeDays(int days) {
  if (!Lessons().buyShelfOrFreezer) PlayTutorial();
  for (int left = days; left > 0; --left) {
    boxesOutOfReach_.clear();
    compartmentsOutOfReach_.clear();
    WorkUntil([day = Today().day] { return Today().day > day; }, &Shopkeeper::Trade, kLongestDay);
  }
}

void Shopkeeper::Trade() {
  if (PlaceShelf() || EmptyHands()) return;
  const bool isMorning = !Today().isStartDay;
  const bool isShort = UnitsOnShelves() < kLowStock && !Today().isEndDay;
  if (!isMorning && !isShort && Serve()) return;
  if (CollectLoot() || HireCleaner(kReserve)) return;
  if (isMorning && !isShort && LooseBoxes().size() > kMorningsBoxes && OpenStore()) return;
  if (EndDay() || UnpackShelf() || FetchBox()) return;
  if (isMorning && (BuyLicense(kReserve) || BuyShelf(kReserve) || BuySection(kReserve))) return;
  if (isMorning && IsDeliveryDue()) return Idle();
  if ((isMorning || isShort) && OrderProducts()) return;
  if (!OpenStore() && !Serve() && !GiveWay()) Idle();
}

bool Shopkeeper::OpenStore() {
  if (Today().open || Today().isEndDay) return false;
  Use(FindObject("StoreSign"));
  return true;
}

bool Shopkeeper::EndDay() {
  if (!IsWidgetReady("NextDay")) return false;
  LeaveCounter();
  player_.Tap("NextDay");
  Idle();
  return true;
}

}  // namespace dunholt::playtest
