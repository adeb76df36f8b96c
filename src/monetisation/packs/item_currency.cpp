/*
 * Fills a currency row from its record, adds the member bonus where one is due, and credits the
 * result after an ad or a purchase. The currency type picks a line of kFields, and `id` picks the
 * entry in both the record list and the list of used bonuses. `_unit` carries the amount from
 * LoadInfor through CheckBonus to the claim or purchase, so what is credited is what the row last
 * worked out.
 */
#include "monetisation/packs/item_currency.h"

#include <array>

#include "engine/core/strings.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/membership/subscription_manager.h"
#include "monetisation/packs/iap_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

// Where each currency keeps its things, in the order of CurrencyType.
struct CurrencyFields {
  std::vector<DetailCurrency> CurrencyData::*rows;
  std::vector<bool> PackPrefs::*bonusesUsed;
  float (ISubscriptionEffect::*bonus)() const;
};

// Indexed by the value of CurrencyType, so Cash, Mcoin and Ticket must keep these positions.
constexpr std::array<CurrencyFields, 3> kFields{{
    {&CurrencyData::cashCurrencies, &PackPrefs::buyCashBonus,
     &ISubscriptionEffect::GetDailyCashBonus},
    {&CurrencyData::coinCurrencies, &PackPrefs::buyMcoinBonus,
     &ISubscriptionEffect::GetDailyMcoinBonus},
    {&CurrencyData::ticketCurrencies, &PackPrefs::buyTicketBonus,
     &ISubscriptionEffect::GetDailyTicketBonus},
}};

const CurrencyFields& FieldsOf(ItemCurrency::CurrencyType type) {
  return kFields[static_cast<int>(type)];
}

}  // namespace

const DetailCurrency& ItemCurrency::Record() const {
  return (currencyData->*FieldsOf(currencyType).rows).at(id);
}

std::vector<bool>& ItemCurrency::BonusesUsed() const {
  return DataManager::Instance()->PackPrefs().*FieldsOf(currencyType).bonusesUsed;
}

float ItemCurrency::BonusFraction() const {
  // The first star dereferences subscriptionEffect, which must be set; `.*` then selects the
  // getter for this currency on that object.
  return (*SubscriptionManager::Instance()->subscriptionEffect.*FieldsOf(currencyType).bonus)();
}

void ItemCurrency::Created() {
  claim->onClick.Subscribe(*this, &ItemCurrency::ClaimAds);
  buy->onClick.Subscribe(*this, [this] {
    IAPManager::Instance()->Buy(Record().pack, *this, [this] { CompleteBuy(); });
  });
}

void ItemCurrency::Shown() {
  UpdatePremium();
  Listen(GamePlayEvent::UpdatePremiumMember, &ItemCurrency::UpdatePremium);
}

void ItemCurrency::UpdatePremium() {
  // LoadInfor has to come first: it resets _unit to the record's amount. Without that, each
  // refresh would add the bonus once more.
  LoadInfor();
  CheckBonus();
}

void ItemCurrency::LoadInfor() {
  const DetailCurrency& record = Record();
  _unit = record.unit;
  icon->SetSprite(record.icon);
  textUnit->SetText(ShortestText(_unit));
  claim->SetActive(record.isAds);
  buy->SetActive(!record.isAds);
}

void ItemCurrency::CheckBonus() {
  // The fraction is cut off: a bonus of 0.25 on 50 is 12.5 and counts as 12, which makes _unit 62.
  // A bonus below 1 shows no badge.
  const int bonus = static_cast<int>(BonusFraction() * _unit);
  const bool applies = bonus > 0 && !Record().isAds && !BonusesUsed().at(id);
  premiumBonus->SetActive(applies);
  if (!applies) return;
  bonusValueText->SetText(std::to_string(bonus));
  _unit += bonus;
}

void ItemCurrency::ClaimAds() {
  const bool isCash = currencyType == CurrencyType::Cash;
  // Blocks a second press until one of the two callbacks below enables the button again. Only the
  // first of them credits anything.
  claim->SetInteractable(false);
  MaxAdsManager::Instance()->ClaimByTicketOrAd(
      *this, isCash ? AdsPoint::claim_cash : AdsPoint::claim_mcoin,
      [this] {
        ClaimCurAds();
        claim->SetInteractable(true);
      },
      [this] { claim->SetInteractable(true); });
}

void ItemCurrency::ClaimCurAds() {
  if (currencyType == CurrencyType::Cash) {
    CurrencyManager::Instance()->AddCash(_unit, icon->Object(), CashInPoint::reward);
  } else {
    CurrencyManager::Instance()->AddMcoin(static_cast<int>(_unit), icon->Object());
  }
}

void ItemCurrency::CompleteBuy() {
  // Puts the whole amount in this row's currency and 0 in the others: an mcoin row with a _unit of
  // 62 credits {0, 62, 0}.
  const auto amountOf = [this](CurrencyType type) {
    return type == currencyType ? static_cast<int>(_unit) : 0;
  };
  Grants::Credit(
      {amountOf(CurrencyType::Cash), amountOf(CurrencyType::Mcoin), amountOf(CurrencyType::Ticket)},
      BundleOrigins::All(icon->Object()), CashInPoint::iap, PointType::shop);
  // An active badge means that _unit included the bonus, so only then is the bonus used up.
  // UpdatePremium must come last, as it hides the badge and brings _unit back to the plain amount.
  // When a batch grants the pack instead, this method does not run: the amount comes from BundleOf
  // and the bonus stays unused.
  if (!premiumBonus->IsActiveSelf()) return;
  BonusesUsed().at(id) = true;
  DataManager::Instance()->PackPrefs().SetResetDailyMembershipReward(Clock::Now());
  UpdatePremium();
}

}  // namespace dunholt
