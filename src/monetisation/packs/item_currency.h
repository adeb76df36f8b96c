// The rows of cash, mcoin and tickets on the shop's currency page: free for an ad or a ticket, or a
// pack on which members get a bonus once a day.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "monetisation/packs/entitlements.h"

namespace dunholt {

class Button;
class Image;
class Text;

struct DetailCurrency {
  bool isAds = false;
  Sprite icon;
  float unit = 0;
  // Unless it is claimed for an ad.
  EntitlementType pack = EntitlementType::cash_01;
};

// At most PackPrefs::kCurrencyRows each. An ad row among the tickets would give mcoin.
struct CurrencyData {
  std::vector<DetailCurrency> ticketCurrencies;
  std::vector<DetailCurrency> cashCurrencies;
  std::vector<DetailCurrency> coinCurrencies;
};

class ItemCurrency : public Component {
 public:
  enum class CurrencyType { Cash, Mcoin, Ticket };

  CurrencyType currencyType = CurrencyType::Cash;
  // Its place in the list of its currency.
  int id = 0;
  const CurrencyData* currencyData = nullptr;
  // The first shows by itself whether it takes a ticket or an ad.
  Ref<Button> claim;
  Ref<Button> buy;
  Ref<Image> icon;
  Ref<Text> textUnit;
  Ref<SceneObject> premiumBonus;
  Ref<Text> bonusValueText;

  void LoadInfor();
  void CheckBonus();
  void UpdatePremium();
  void ClaimAds();

 private:
  void Created() override;
  void Shown() override;

  const DetailCurrency& Record() const;
  std::vector<bool>& BonusesUsed() const;
  float BonusFraction() const;
  void ClaimCurAds();
  void CompleteBuy();

  // With the bonus, while its badge shows.
  float _unit = 0;
};

}  // namespace dunholt
