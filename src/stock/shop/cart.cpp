/*
 * Keeps the shop's cart as a list of rows, each holding one order line, and works out what the
 * order costs. The rows don't call the controller to change the cart: they raise RemoveCart and
 * UpdateCart, which it listens to from Shown on. UpdateCart derives the units, the cash and the
 * visible buttons from the rows, and Pay charges the cash it left behind. EmptyAfterOrder then
 * clears the cart for the next order.
 */
#include "stock/shop/cart.h"

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/utils/collections.h"
#include "framework/utils/utils_of_pellin.h"
#include "monetisation/ads/max_ads_manager.h"
#include "shell/config/item_utils.h"
#include "stock/shop/shop_rows.h"
#include "stock/shop/shop_rules.h"

namespace dunholt {

void CartRow::SetPayController(PayControllerBase& cart) { cart_ = cart; }

void CartRow::InitItem(const ItemCart& order) {
  line = ItemUtils::ConvertItemCartToItemProductPay(order);
  ShowItem();
  ShowNumber("");
}

// Also whenever the shop opens: the language may have changed.
void CartRow::ShowItem() {
  if (!cart_) return;
  productName->SetText(cart_->NameOf(line));
  icon->SetSprite(shop::PictureOrParcel(cart_->PictureOf(line)));
}

void CartRow::ShowNumber(const char* currencySign) {
  numberText->SetText(std::to_string(line.number));
  priceText->SetText(currencySign +
                     UtilsOfPellin::ShowNumberInDisplay(line.pricePerOneProduct * line.number));
}

// Raises no UpdateCart, unlike Increase, so the caller has to see to the totals.
void CartRow::AddItem(int number) {
  line.number += number;
  ShowNumber("");
}

void CartRow::Increase() {
  // The cart decides whether another unit is allowed; a refusal leaves the row and the totals as
  // they are.
  if (!cart_->AllowsOneMore(line)) return;
  ++line.number;
  ShowNumber("$");
  GameEvent::UpdateCart.Raise();
}

void CartRow::Decrease() {
  if (line.number > 1) {
    --line.number;
    ShowNumber("$");
  } else {
    // At one unit the whole row goes instead of showing 0: RemoveProduct finds it by these two ids
    // and despawns it.
    GameEvent::RemoveCart.Raise(line.productID, line.idItemCart);
  }
  GameEvent::UpdateCart.Raise();
}

void PayControllerBase::Shown() {
  Listen(GameEvent::AddCart, &PayControllerBase::AddProduct);
  Listen(GameEvent::RemoveCart, &PayControllerBase::RemoveProduct);
  Listen(GameEvent::UpdateCart, &PayControllerBase::UpdateCart);
  Listen(GameEvent::CompleteTut, &PayControllerBase::CheckHandTut);
  UpdateCart();
  CheckHandTut();
}

Ref<CartRow> PayControllerBase::CheckProductExistInCart(int productId, int idItemCart) const {
  // By product id alone, a decoration and a product of the same id shared one row: one was
  // delivered for the other.
  for (const Ref<CartRow>& row : listProductPay) {
    if (row->line.productID == productId && row->line.idItemCart == idItemCart) return row;
  }
  return {};
}

void PayControllerBase::SpawnItemProductPay(const ItemCart& order) {
  CartRow& row = *ItemsUI().Spawn("ItemProductPay", contentTrans).Get<CartRow>();
  // Must precede InitItem: ShowItem returns early without a cart, and the row would get neither
  // its name nor its picture.
  row.SetPayController(*this);
  row.InitItem(order);
  listProductPay.push_back(row);
  contentTrans->GetInParents<ScrollView>()->ScrollIntoView(*row.Get<Widget>());
}

void PayControllerBase::ShowButtonsAndUpdate() {
  clearProduct->On();
  buyButton->On();
  // Comes last because, until the first order is done, it sets both buttons by whether the cart
  // has rows.
  UpdateCart();
}

void PayControllerBase::RemoveProduct(int productId, int idItemCart) {
  if (const Ref<CartRow> row = CheckProductExistInCart(productId, idItemCart)) {
    RemoveFirst(listProductPay, row);
    ItemsUI().Despawn(row->Object());
  }
  UpdateCart();
}

// An applied voucher survives this; only EmptyAfterOrder uses it up.
void PayControllerBase::RemoveAllProduct() {
  for (; !listProductPay.empty(); listProductPay.pop_back()) {
    ItemsUI().Despawn(listProductPay.back()->Object());
  }
  UpdateCart();
}

// Returns copies, which stay valid after the rows are despawned.
std::vector<ItemProductPay> PayControllerBase::Lines() const {
  std::vector<ItemProductPay> lines;
  for (const Ref<CartRow>& row : listProductPay) lines.push_back(row->line);
  return lines;
}

void PayControllerBase::UpdateCart() {
  // Counted from zero each time, so repeated events do no harm: lines of 2 at 10 and 1 at 5 give 3
  // units and 25 before any voucher.
  currentCash = 0;
  cntUnit = 0;
  for (const Ref<CartRow>& row : listProductPay) {
    currentCash += row->line.pricePerOneProduct * row->line.number;
    cntUnit += row->line.number;
  }
  // The discount is taken once from the whole sum and stays in currentCash, so Pay charges the
  // reduced amount.
  if (applyVoucher) currentCash -= currentCash * (kVoucherPercent / 100);
  cntUnitText->SetText(std::to_string(cntUnit));
  currentCashText->SetText("$" + UtilsOfPellin::ShowNumberInDisplay(currentCash));

  const bool hasRows = !listProductPay.empty();
  emptyHint->SetActive(!hasRows);
  applyVoucherBtn->SetActive(hasRows && !applyVoucher);
  appliedVoucher->SetActive(hasRows && applyVoucher);
  // Paying for nothing must not end the first order's lesson.
  if (!shop::Tutorial().order) {
    buyButton->SetActive(hasRows);
    clearProduct->SetActive(hasRows);
  }
  CheckTypeVoucher();
}

void PayControllerBase::CheckTypeVoucher() {
  const float tickets = DataManager::Instance()->UserPrefs().ticket;
  // With whole tickets just one of the two shows: 0 tickets show the ad, 3 show the ticket.
  adsVoucher->SetActive(tickets < 1);
  ticketVoucher->SetActive(tickets > 0);
}

void PayControllerBase::CheckHandTut() {
  handTut->SetActive(shop::Tutorial().pickItemShop && !shop::Tutorial().order);
}

void PayControllerBase::ApplyVoucher() {
  // Locked while the claim runs, so that a second press can't start another. Both outcomes unlock
  // it.
  applyVoucherBtn->SetInteractable(false);
  MaxAdsManager::Instance()->ClaimByTicketOrAd(
      *this, AdsPoint::voucher_in_shop, [this] { OnApplyVoucher(); },
      [this] {
        Log::Info("ad_reward_skipped");
        applyVoucherBtn->SetInteractable(true);
      });
}

void PayControllerBase::OnApplyVoucher() {
  applyVoucher = true;
  // UpdateCart hides the button now that the voucher is applied; it is unlocked here to be ready
  // for a later order.
  applyVoucherBtn->SetInteractable(true);
  UpdateCart();
}

bool PayControllerBase::Pay(PointType point) {
  // Charges the total of the last UpdateCart without recounting. A refused payment adds nothing to
  // the day's supply cost.
  if (!CurrencyManager::Instance()->SpendCash(currentCash, true, point)) return false;
  DataManager::Instance()->DayGameplayPrefs().supplyCost += currentCash;
  return true;
}

void PayControllerBase::EmptyAfterOrder() {
  // Checked before the rows go: an order uses up the voucher, while a call on an empty cart keeps
  // it.
  if (!listProductPay.empty()) applyVoucher = false;
  RemoveAllProduct();
}

}  // namespace dunholt
