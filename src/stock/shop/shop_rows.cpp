/*
 * Holds what the shop rows share: number, price and badge for things that go into the cart, and
 * level and ownership markers for things bought once. Present calls the row's own SetState, which
 * can pass its prices to SetPrice, and that ends in Choose. Choose alone writes the number and the
 * button's price, so the two agree.
 */
#include "stock/shop/shop_rows.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/utils_of_pellin.h"
#include "monetisation/membership/subscription_manager.h"
#include "shell/config/item_utils.h"
#include "stock/shop/popup_shop.h"
#include "stock/shop/shop_rules.h"

namespace dunholt {

void SaleUI::ShowReduction(float fraction) {
  SetActive(fraction > 0);
  // A fraction of 0.15 reads as -15%.
  saleValueText->SetText("-" + TrimmedText(fraction * 100, 1) + "%");
}

float CartOffer::PriceReduction() {
  return SubscriptionManager::Instance()->subscriptionEffect->GetPurchasePriceReduction();
}

std::string CartOffer::PlainPrice(float price) { return TrimmedText(price, 2); }

void CartOffer::Shown() {
  Listen(GamePlayEvent::UpdatePremiumMember, [this] {
    // The event may arrive before Present has run, when the row has no record for SetState to
    // read.
    if (isLoaded_) SetState();
  });
}

void CartOffer::Present(const std::string& name, const Sprite& sprite, std::string term) {
  isLoaded_ = true;
  Object().name = name;
  nameText->SetTerm(term.empty() ? ItemUtils::kGoodsTerms + name : term, name);
  picture->SetSprite(shop::PictureOrParcel(sprite));
  // A recycled cell would otherwise keep the number chosen for the thing it showed before.
  curentNumberChoose = 1;
  SetState();
}

void CartOffer::SetPrice(float listPrice, float reduction) {
  // A list price of 40 with a reduction of 0.1 gives 36, and three of them put 108 on the button.
  currentCash = listPrice - reduction * listPrice;
  sale->ShowReduction(reduction);
  // Choosing the same number again redoes the button at the new price and keeps the player's
  // choice.
  Choose(curentNumberChoose);
}

void CartOffer::Choose(int number) {
  curentNumberChoose = number;
  currentNumberChooseText->SetText(std::to_string(number));
  buttonTextPrice->SetText(ButtonPrice(currentCash * number));
}

void CartOffer::IncreaseFurniture() {
  if (AllowsOneMore()) Choose(curentNumberChoose + 1);
}

void CartOffer::DecreaseFurniture() { Choose(std::max(1, curentNumberChoose - 1)); }

void CartOffer::Offer(ItemCart line) const {
  line.number = curentNumberChoose;
  line.pricePerOneProduct = currentCash;
  line.spawnInStore = static_cast<bool>(PopupShop::Instance());
  GameEvent::AddCart.Raise(line);
}

void UnlockOffer::ShowTerms(float cost, int level) {
  level_ = level;
  price->SetText(TrimmedText(cost, 2));
  lvToUnlock->SetParameter("NUMBER", std::to_string(level));
}

void UnlockOffer::ShowState(bool isOwned, bool isNew) {
  newUnlock->SetActive(isNew);
  owner->SetActive(isOwned);
  buyButton->SetActive(shop::HasLevel(level_) && !isOwned);
  // Ownership plays no part here: a thing owned below its level shows both markers.
  unlock->SetActive(!shop::HasLevel(level_));
}

Routine RowShop::RevealNewRow(ShopType type) {
  if (!shop::Badges().Contains(type)) co_return;
  const Ref<SceneObject> rows = scrollRect->content->Object();
  // Read before MarkSeen erases the badge. A position past the end falls back to the last row: 12
  // among 8 rows gives 7.
  const int position = std::clamp(shop::Badges().At(type), 0, rows->ChildCount() - 1);
  shop::MarkSeen(type);
  co_await NextFrame();
  UtilsOfPellin::ViewContentAnchorLeftHorizontal(*scrollRect, *rows->Child(position).Get<Widget>());
}

}  // namespace dunholt
