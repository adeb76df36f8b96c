// Grants and spends cash, mcoin and tickets. It is also the one listener that books the claim and
// spend events in the save, whoever raises them and whether or not a counter is on the screen.
#pragma once

#include <string_view>

#include "engine/core/enum_names.h"
#include "framework/singleton.h"

namespace dunholt {

// Where cash comes from; analytics receive the name.
DUNHOLT_ENUM(CashInPoint, none, iap, reward, no_ads_3, tip_reward, seven_day, special_startup_pack,
             starter_pack, vip_pack, subcription, sell_shelf, big_sale, bonus_cash,
             sell_house_furniture, liffting_cash, survey, gift_code, currency_reward,
             surpirse_offer);

// Where cash or mcoin goes, or mcoin comes from; analytics receive the name.
DUNHOLT_ENUM(PointType, skip_delivery, remove_garbage, set_price_with_mcoin,
             rent_cashier_with_mcoin, watch_dance, none, shop, tip_reward, seven_day,
             special_startup_pack, no_ads_3, free_staff, rent_cleaner, cashier, product, decor,
             fish_item, cleaner, updrage_shelf, extend, license, warehouse, Service_Gara, lifting,
             item_building, clean_ground, unlock_ground, skip_building, skip_clear_ground,
             gift_code, currency_reward, surprise_offer);

// `spawnTrans` is the widget that icons fly from to the counter; it may be empty.
class CurrencyManager : public SingletonDontDestroy<CurrencyManager> {
 public:
  void AddCash(float value, Ref<SceneObject> spawnTrans, CashInPoint pointType);
  // False, with a notice, when the player has too little. With `otherCondition` false it only
  // checks.
  bool SpendCash(float value, bool otherCondition, PointType pointType);

  void AddMcoin(int value, Ref<SceneObject> spawnTrans);
  // Also reports it.
  void AddMcoin(int value, Ref<SceneObject> spawnTrans, PointType pointType);
  // Like SpendCash, but the caller reports the spend.
  bool SpendMcoin(int value, bool otherCondition);
  void SendEventMcoinIn(int value, PointType pointType);
  void SendEventMcoinOut(int value, PointType pointType);
  void SendEventMcoinOutService(int value, std::string_view pointType);

  void AddTicket(int value, Ref<SceneObject> spawnTrans);
  // False, without a notice, when the player has too few or none.
  bool SpendTicket(int value);

 private:
  void Shown() override;
};

}  // namespace dunholt
