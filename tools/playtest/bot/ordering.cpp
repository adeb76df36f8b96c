// Using the store's computer, and ordering a box for every empty compartment.
#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"
#include "playtest/bot/shopkeeper.h"
#include "playtest/bot/survey.h"
#include "playtest/sight.h"
#include "shell/config/item_utils.h"

namespace dunholt::playtest {
namespace {

constexpr std::size_t kMostBoxes = 12;
constexpr int kMostSwipes = 200;
// Of the list's width, for one swipe.
constexpr float kSwipeShare = 0.4f;
// A list that moves less than this share of its length in a swipe is at its end.
constexpr float kStill = 1e-3f;
// The pack of 2,000 in cash: enough for a first order, or a register.
constexpr const char* kCashPack = "CashSection/Row_3/Buy";

// The scarcest products first, as far as the room and the money go.
std::vector<const ProductStat*> PlanOrder() {
  std::map<TypeContain, int> room;
  std::map<int, int> places;
  for (const Ref<AreaStorage>& area : Compartments()) {
    ++(area->CheckEmptyProduct() ? room[area->typeContain]
                                 : places[area->shelfCompartment->idProduct]);
  }
  for (const Ref<Box>& box : LooseBoxes()) {
    if (const ProductStat* product = ContentsOf(*box)) --room[product->shelfType];
  }

  std::vector<const ProductStat*> order, candidates = LicensedProducts();
  // The lesson on ordering leaves enough for those on licences and shelves.
  const std::size_t most = Lessons().buyShelfOrFreezer ? kMostBoxes : 3;
  for (float cash = User().money; order.size() < most;) {
    std::erase_if(candidates, [&](const ProductStat* product) {
      return room[product->shelfType] <= 0 || product->purchasePricePerBox > cash;
    });
    if (candidates.empty()) break;
    const ProductStat* scarcest =
        std::ranges::min(candidates, {}, [&](const ProductStat* p) { return places[p->id]; });
    order.push_back(scarcest);
    ++places[scarcest->id];
    --room[scarcest->shelfType];
    cash -= scarcest->purchasePricePerBox;
  }
  std::ranges::sort(order, {}, &ProductStat::id);
  return order;
}

}  // namespace

bool Shopkeeper::OrderProducts() {
  if (IsDeliveryDue()) return false;
  std::vector<std::string> offers;
  for (const ProductStat* product : PlanOrder()) {
    offers.push_back(ItemUtils::GetFormattedProductName(product->productName));
  }
  if (offers.empty()) return false;
  Order("ProductsTab", "ProductShop", offers);
  return true;
}

void Shopkeeper::Order(const char* tab, const char* list, const std::vector<std::string>& offers) {
  OpenShop("StockGroup", tab);
  if (IsWidgetReady("Cart/Clear")) player_.Tap("Cart/Clear");
  for (const std::string& offer : offers) {
    Browse(list, offer + "/Add");
    player_.Tap(offer + "/Add");
  }
  player_.Tap("Cart/Order");
  Idle();
}

// Every pack in the shop is free: its card says so, and the answer to it is "Accept".
bool Shopkeeper::TakeCash(float needed) {
  if (User().money >= needed) return false;
  // The computer may not be open yet; the cash counter at the top of the screen always is.
  if (!IsWidgetReady("OffersGroup")) player_.Tap("CashCounter");
  player_.Tap("OffersGroup");
  run_.Wait(1.2);
  player_.ScrollTo(kCashPack);
  player_.Tap(kCashPack);
  Idle();
  return true;
}

void Shopkeeper::OpenShop(const char* group, const char* tab) {
  if (!IsWidgetReady(group)) Use(FindObject("Computer"));
  player_.Tap(group);
  player_.Tap(tab);
  // A list may slide to its newest offer.
  run_.Wait(1.2);
}

// Swipes towards the list's end until the list goes no further, and then back to its start. The
// full catalogue is longer than a fixed number of swipes would reach.
void Shopkeeper::Browse(const char* list, const std::string& widget) {
  float reach = -kSwipeShare;
  for (int swipe = 0; !IsWidgetReady(widget); ++swipe) {
    const std::vector<Ui::VisibleWidget> lists = MatchWidgets(list);
    if (lists.empty() || swipe == kMostSwipes) Fail("{}", WhyNotReady(widget));
    SceneObject& shown = lists.front().widget->Object();
    Ref<ScrollView> scroll = shown.GetInChildren<ScrollView>();
    if (!scroll) scroll = shown.GetInParents<ScrollView>();
    const float before = scroll->NormalizedPosition().x;
    const Rect view = lists.front().rect;
    player_.Drag(view.Center(), view.Center() + Vec2(view.Size().x * reach, 0), 0.5);
    Idle();
    if (std::abs(scroll->NormalizedPosition().x - before) > kStill) continue;
    if (reach > 0) Fail("{}", WhyNotReady(widget));
    reach = kSwipeShare;
  }
}

}  // namespace dunholt::playtest
