// A customer between the door and the counter: its list, and one pick after another.
#include <algorithm>

#include "customers/npc/noti_market_no_product.h"
#include "customers/npc/npc_config.h"
#include "customers/npc/npc_manager.h"
#include "customers/store/customer_points.h"
#include "customers/store/market_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/utils/collections.h"
#include "player/player_value_manager.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "stock/products/product_item.h"

namespace dunholt {
namespace {

constexpr int kListSizeWithoutStock = 2;
constexpr int kProductsPerLicense = 4;
constexpr int kLitterPercent = 50;

constexpr float kWorthWalkingSquared = 0.15f;
constexpr float kWithinReachSquared = 0.3f;
constexpr float kApproachInterval = 0.1f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kTurnRate = 20;
constexpr float kPickSeconds = 1.2f;
constexpr float kLongestPickSeconds = 2.5f;
constexpr float kPatienceSeconds = 200;
constexpr Vec3 kInCart{0, -0.17f, 0};

// With nothing on sale, customers come for anything that the store could be selling.
std::vector<int> DrawProducts(int sizeTut) {
  const auto player = PlayerValueManager::Instance();
  const std::set<int> onSale = MarketManager::Instance()->CheckHaveProducts();
  const std::vector<int> stocked(onSale.begin(), onSale.end());
  const int licensed = kProductsPerLicense * player->GetMaxLicense();

  int size = player->QuantityProductBuy(DataManager::Instance()->UserPrefs().level);
  if (stocked.empty()) size = kListSizeWithoutStock;
  if (!GameManager::Instance()->CheckPayment1Complete()) size = sizeTut;

  std::vector<int> ids;
  for (int i = 0; i < size; ++i) {
    ids.push_back(stocked.empty() ? Random::Range(1, licensed + 1) : Random::Pick(stocked));
  }
  return ids;
}

}  // namespace

void CustomSort(std::vector<int>& idProducts, int draw) {
  std::ranges::sort(idProducts, {}, [draw](int id) { return std::pair(id % 2 == draw, id); });
}

Routine NpcConfig::MakeShoppingList() {
  co_await EndOfFrame();
  uiNotiNoProduct->Off();
  idProducts = DrawProducts(sizeTut);
  lastID = Back(idProducts);
  CustomSort(idProducts, Random::Range(0, 3));
  if (Random::Range(0, 100) < kLitterPercent) NpcManager::Instance()->SpawnGarbage(*this);
  StartBuy();
}

void NpcConfig::StartBuy() {
  watchdog = StartRoutine(Watchdog());
  stateNpcInMarket = StateNpcInMarket::buy;
  MarketManager::Instance()->StartBuy(Object(), Back(idProducts));
  Pop_Back(idProducts);
  pick = StartRoutine(Approach());
  if (SquaredDistanceToTarget() > kWorthWalkingSquared) {
    SetAnimation(AnimationClipCharacter::Walk_Hold_Bag);
  }
}

Routine NpcConfig::Approach() {
  co_await Seconds(kApproachInterval);
  cartEmpty->On();
  // Goods must be within reach; a waiting point that others crowd or furniture covers can't be, and
  // the visit would stand still there until its patience ran out.
  const bool isShelf = target && target->Get<CustomerPointBuy>();
  // Its shelf may burn down or be sold: it would walk to where the pool keeps it, and wait there.
  const auto isStanding = [this] { return target && target->IsActive(); };
  while (isStanding() && !(isShelf ? SquaredDistanceToTarget() < kWithinReachSquared
                                   : HasReachedTarget(kWithinReachSquared))) {
    // The shelf may be on the move.
    SetTarget(*target, true);
    co_await Seconds(kApproachInterval);
  }
  SetAnimation(AnimationClipCharacter::Idle_1);
  if (isStanding()) co_await FaceShelf();
  OnBuy();
}

Routine NpcConfig::FaceShelf() {
  const Quat toShelf = LookRotation(-target->Forward());
  for (float elapsed = 0; elapsed < kTurnSeconds; elapsed += Time::RealDelta()) {
    Object().SetRotation(
        Slerp(Object().Rotation(), toShelf, std::min(Time::Delta() * kTurnRate, 1.f)));
    co_await NextFrame();
  }
  Object().SetRotation(toShelf);
}

void NpcConfig::OnBuy() {
  // Whatever goes wrong from here on, the visit continues.
  pickFallback = AfterReal(kLongestPickSeconds, [this] { BuyComplete(); });
  const Ref<CustomerPointBuy> point = target ? target->Get<CustomerPointBuy>() : nullptr;
  const Ref<ProductItem> unit =
      point && point->IsEnabled() ? point->GetProductInFloor(idRow) : nullptr;
  if (!unit) return BuyComplete();

  unit->Object().SetParent(cartHaveProduct);
  unit->Object().SetLocalPosition(kInCart);
  productItems.push_back(unit);
  SetAnimation(point->ReachFor(idRow));
  pick = StartRoutine(Stow(unit));
}

Routine NpcConfig::Stow(Ref<ProductItem> unit) {
  co_await RealSeconds(kPickSeconds);
  unit->Off();
  cartEmpty->Off();
  cartHaveProduct->On();
  BuyComplete();
}

void NpcConfig::BuyComplete() {
  EndPick();
  if (idProducts.empty()) return OnPayment();
  StartBuy();
}

void NpcConfig::EndPick() {
  pick.Stop();
  watchdog.Stop();
  pickFallback.Kill();
}

Routine NpcConfig::Watchdog() {
  co_await Seconds(kPatienceSeconds);
  // The pick would run on, and its end would send the customer to pay once more.
  EndPick();
  idProducts.clear();
  if (productItems.empty()) {
    LeaveEmptyHanded();
  } else {
    OnPayment();
  }
}

}  // namespace dunholt
