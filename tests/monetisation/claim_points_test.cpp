// Every place that takes a ticket or an ad pays once for either, and nothing otherwise.
#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "framework/events/game_event.h"
#include "monetisation/gifts/ad_reward_invoker.h"
#include "monetisation/gifts/gift_list.h"
#include "monetisation/offers_fixture.h"
#include "monetisation/rewards/reward_box.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "staff/ambience/speaker.h"
#include "support/reports.h"

namespace dunholt {
namespace {

const std::string kThreeOrders =
    R"(set /deliveryPrefs {"remainingTime": 500, "itemsCart": [)"
    R"({"productId": 1, "productName": "item_Red_Apple", "number": 1, "deliveryTime": 500, "spawnInStore": true},)"
    R"({"productId": 2, "productName": "item_Banana", "number": 1, "deliveryTime": 600, "spawnInStore": true},)"
    R"({"productId": 3, "productName": "item_Corn_Flakes", "number": 1, "deliveryTime": 700, "spawnInStore": true}]})";

// One register, free, with the cashier service open: a candidate for a short shift waits.
const std::string kCandidateAndFreeRegister =
    R"(set /cashRegisterContainerPrefs {"cashRegisterCount": 1, "keys": ["CashRegister_0"], )"
    R"("values": [{"id": 0, "_position": {"x": 2.9, "y": 0, "z": -2.4}, )"
    R"("_rotation": {"x": 0, "y": -0.7071, "z": 0, "w": 0.7071}}]})"
    "\nset /tutorialPrefs/isTrailCashier true\n"
    R"(set /servicePrefs {"listUnlock": [false, true, true]})";

DataManager& Save() { return *DataManager::Instance(); }
int Orders() { return std::ssize(Save().DeliveryPrefs().itemsCart); }

// One place that takes a ticket or an ad, as data for both claim tests. The scripts run in the
// order edits, reach, then one of the two claims, and `measure` is compared before and after. A
// new place needs just an entry in ClaimPoints().
struct ClaimPoint {
  std::string name;
  // The name expected in the ticket_use report, which for some places is not their own.
  std::string point;
  std::string edits;
  // The lines that lead up to it, and those that claim.
  std::string reach;
  // The same text as `byAd` where one button serves both: the tickets in hand then decide which
  // way it goes.
  std::string byTicket;
  std::string byAd;
  // It grows by `step` with each payment.
  std::function<float()> measure;
  float step = 1;
  // False where a payment uses the place up, so that a second tap must find nothing to press. True
  // where the place stays open, as with three orders of which one arrives.
  bool repeats = false;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName turns its output into the
// test's name, so every name has to be unique and made of letters, digits and underscores.
void PrintTo(const ClaimPoint& point, std::ostream* out) { *out << point.name; }

// GoogleTest calls this while it registers the tests, before any of them runs, so the body only
// builds strings and lambdas. The save and the scene are read inside the lambdas, when a test
// calls `measure`.
std::vector<ClaimPoint> ClaimPoints() {
  // PiggyBank adds this to the next one, so a payment in either currency counts; its lambda copies
  // both, as references would dangle once this function returns.
  const auto cash = [] { return Save().UserPrefs().money; };
  const auto mcoin = [] { return Save().UserPrefs().mcoin; };
  const auto boxes = [] { return Save().BoxContainerPrefs().boxCount; };
  // Negated so that an arrival counts upwards: three orders give -3, two give -2, a growth of one
  // step.
  const auto arrived = [] { return -Orders(); };
  const auto voucher = [] { return AdRewardInvoker::Instance()->applyVoucherShop; };
  const auto noTax = [] { return AdRewardInvoker::Instance()->applyFreeTax; };
  const auto gift = [](std::string point, std::function<float()> measure, float step = 1,
                       bool repeats = false, std::string edits = "") {
    return ClaimPoint{"Gift_" + point,
                      point,
                      edits,
                      "tap Gifts\nscroll " + point,
                      "tap " + point + "/UseTicket",
                      "tap " + point + "/Watch",
                      measure,
                      step,
                      repeats};
  };
  const std::string tips = "set /userPrefs/tip 12";
  return {
      gift("skip_delivery", arrived, 1, true, kThreeOrders),
      gift("claim_mystery_box", boxes),
      gift("free_cash_tip", cash, 12, false, tips),
      gift("voucher_in_shop", voucher),
      gift("claim_cash", cash, 10, true),
      gift("claim_mcoin", mcoin, 10, true),
      gift("free_tax_end_day", noTax),
      {"DeliveryBoard", "skip_delivery", kThreeOrders, "", "tap SpeedUpFree", "tap SpeedUpFree",
       arrived, 1, true},
      {"Cart", "voucher_in_shop", "", "tap Shop\ntap StockGroup\nwait 1\ntap Banana/Add",
       "tap Voucher", "tap Voucher", voucher},
      {"DaySummary", "free_tax_end_day",
       R"(set /dayGameplayPrefs {"income": 250, "timeInGameplay": 779, "isStartDay": true})",
       "tap NextDay\nuntil FreeTax", "tap FreeTax", "tap FreeTax", noTax},
      // These spend a ticket before they name their point, so the ticket goes under the
      // previous one, which in a fresh run is the first.
      {"TipJar", "skip_delivery", tips, "tap Tips", "tap UseTicket", "tap WatchAd", cash, 12},
      {"Speaker", "skip_delivery", "", "walk Speaker\ntouch Speaker", "tap PopupSpeaker/Free",
       "tap PopupSpeaker/Free",
       [] {
         // This reward is read from the scene, not from the save: the result goes from 0 to 1 when
         // the dancer's state changes to one whose name begins with "Dance". The lookup is
         // repeated on each call because every test has its own scene.
         const auto dancer = Scenes::FindFirst<MusicDance>()->GetInChildren<Animator>();
         return dancer->Current().starts_with("Dance");
       }},
      {"Guard", "skip_delivery",
       R"(set /servicePrefs {"isBuySecurityGate": true, "isBuyServiceSecurityStaff": true})",
       "walk Guard\ntouch Guard\ntap FreeTab", "tap HireFree", "tap HireFree",
       [] { return Save().ServicePrefs().isActiveSecurityStaff; }},
      {"Cashier", "skip_delivery", kCandidateAndFreeRegister,
       "walk Char_Cashier_2\ntouch Char_Cashier_2", "tap HireByAd", "tap HireByAd",
       [] {
         return Save()
                    .CashRegisterContainerPrefs()
                    .cashRegisterDataContainer.At("CashRegister_0")
                    .cashierID >= 0;
       }},
      {"CashRow", "claim_cash", "", "tap CashCounter\nwait 0.5", "tap CashSection/Watch",
       "tap CashSection/Watch", cash, 10, true},
      {"McoinRow", "claim_mcoin", "", "tap McoinCounter\nwait 0.5", "tap McoinSection/Watch",
       "tap McoinSection/Watch", mcoin, 10, true},
      {"RewardBox", "claim_mystery_box", "", "walk RewardBox\naim RewardBox", "tap Hand",
       "tap Hand", boxes},
      {"PiggyBank", "currency_reward", "", "wait 22\nwalk CurrencyReward\naim CurrencyReward",
       "tap Hand", "tap Hand", [=] { return cash() + mcoin(); }, 10},
      {"MaterialPickup", "claim_mystery_house_mat",
       R"(set /houseBuildingPrefs {"buyLand": true, "currentMaterialExistTime": 200, "currentMatTypeReward": 4})",
       "walk MaterialPickup\naim MaterialPickup", "tap Hand", "tap Hand",
       [] {
         // The edits put type 4 on offer, so the measure is 0 until a claim replaces it. The cast
         // follows the field's own type, whatever that is.
         return Save().HouseBuildingPrefs().currentMatTypeReward !=
                static_cast<decltype(HouseBuildingPrefs::currentMatTypeReward)>(4);
       }},
  };
}

class ClaimPointTest : public OffersTest, public testing::WithParamInterface<ClaimPoint> {
 protected:
  // By then an ad has loaded.
  void Reach(int tickets) {
    Start(GetParam().edits + "\nset /userPrefs/ticket " + std::to_string(tickets));
    Play("wait 40\n" + GetParam().reach + "\nwait 0.5");
    before = GetParam().measure();
  }
  // Counts everything paid since Reach, not since the last call, so a late payment from an earlier
  // attempt would still show. The wait lets the reward land; with a step of 12, a gain of 12 gives
  // 1 and 24 gives 2.
  int Payments() {
    StepSeconds(1.5);
    return RoundToInt((GetParam().measure() - before) / GetParam().step);
  }

  float before = 0;
};

TEST_P(ClaimPointTest, PaysOnceForATicket) {
  Reach(5);
  const Reports reports;
  Play(GetParam().byTicket);
  // The second tap comes straight after the first and before the count: it must fail, and should
  // it get through, a second payment would show.
  if (!GetParam().repeats) PlayError(GetParam().byTicket);
  EXPECT_EQ(Payments(), 1);
  EXPECT_EQ(User().ticket, 4);
  const std::vector<AnalyticsParameters> expected{{{"ticket_out", GetParam().point}}};
  EXPECT_EQ(reports.Named("ticket_use"), expected);
}

TEST_P(ClaimPointTest, PaysOnceForAFinishedAdAndForNoOther) {
  Reach(0);
  const std::string tap = GetParam().byAd + "\n";
  // The three failures come first and the finished ad last, so the single payment at the end also
  // proves that no earlier attempt left one behind.
  Play("service ads empty\n" + tap);
  EXPECT_EQ(Payments(), 0) << "missing";
  Play("service ads ok\n" + tap + "tap Skip");
  EXPECT_EQ(Payments(), 0) << "skipped";
  Play("service ads fail\n" + tap);
  EXPECT_EQ(Payments(), 0) << "failed";
  Play("service ads ok\nwait 5\n" + tap);
  // While the ad is open the button must be out of reach, so one ad cannot be claimed twice.
  PlayError(tap);
  Play("until Finish 6\ntap Finish");
  EXPECT_EQ(Payments(), 1);
}

INSTANTIATE_TEST_SUITE_P(All, ClaimPointTest, testing::ValuesIn(ClaimPoints()),
                         testing::PrintToStringParamName());

using GiftListTest = OffersTest;

TEST_F(GiftListTest, ADeliveryRowKeepsToItsLineWhileTheQueueMovesOn) {
  Start(kThreeOrders + "\nset /userPrefs/ticket 2");
  Play("tap Gifts\nscroll skip_delivery@3\nsee \"1 Corn Flakes · due in 29:5\"");
  std::vector<ItemCart>& queue = Data().DeliveryPrefs().itemsCart;
  // The bananas arrive by other means, and the rows have not heard of it.
  queue.erase(queue.begin() + 1);
  // Row 2 is the bananas, whose line has gone. Acting on the row's position would deliver the corn
  // flakes instead; the tap must cost nothing and leave both orders.
  Play("tap skip_delivery/UseTicket@2");
  EXPECT_EQ(User().ticket, 2);
  EXPECT_EQ(Orders(), 2);
  Play("unseen Banana\nscroll skip_delivery@2");

  queue.erase(queue.begin());
  // Row 2 now stands for the corn flakes, which have moved to the front of the queue. The box that
  // arrives has to hold product 3, and the queue ends empty.
  Play("tap skip_delivery/UseTicket@2\nwait 1.5");
  EXPECT_EQ(Orders(), 0);
  EXPECT_EQ(Saved("/boxContainerPrefs/boxData/0/_idItem"), Json(3));
}

// Goods go by their formatted names and fixtures by their raw ones, whatever the language.
TEST_F(GiftListTest, ADeliveryRowNamesWhatIsOrderedAsTheOrderDoes) {
  // The translation is there to be ignored: a row that used it would read "Grand rayon" and miss
  // the last line of the script, while the rest of the row does follow the language.
  Start(
      "pref TextLanguage fr\n"
      "translation fr \"House Furniture/Big_Shelf\" \"Grand rayon\"\n"
      R"(set /deliveryPrefs {"remainingTime": 500, "itemsCart": [)"
      R"({"productId": 3, "productName": "item_Corn_Flakes", "number": 2, "deliveryTime": 500},)"
      R"({"itemCartID": 102, "productName": "Big_Shelf", "number": 1, "deliveryTime": 600}]})");
  Play(R"(tap Gifts
          scroll skip_delivery@2
          see "2 Corn Flakes · arrive dans"
          see "1 Big_Shelf · arrive dans")");
}

TEST_F(GiftListTest, ABoxThatHasGoneCostsNothingAndOneWhoseAdShowsWaits) {
  Start(R"(set /boxRewardAdsPrefs {"currentBoxExistTime": 6, "currentProductId": 7})");
  // The row is tapped after the box's 6 s have run out, so the claim itself has to notice that
  // there is nothing to give.
  Play("tap Gifts\nuntil claim_mystery_box/UseTicket\nwait 6\ntap claim_mystery_box/UseTicket");
  EXPECT_EQ(User().ticket, 1);
  EXPECT_EQ(notice, "");

  // The last ticket goes, and every row asks for an ad.
  Play("tap claim_cash/UseTicket\nuntil claim_mystery_box/Watch 40\ntap claim_mystery_box/Watch");
  // Read once the ad has been asked for; it must be the same when the ad can be finished, or the
  // box could expire while its ad plays.
  const int waiting = Save().BoxRewardAdsPrefs().currentBoxExistTime;
  Play("until Finish 6");
  EXPECT_EQ(Save().BoxRewardAdsPrefs().currentBoxExistTime, waiting);
  Play("tap Finish\nwait 1");
  EXPECT_EQ(notice, "getBoxAdReward");
}

// The box button outside the store orders its box, of a licence yet to come, for a ticket or an ad.
TEST_F(GiftListTest, TheBoxButtonOrdersABoxOfALicenceYetToCome) {
  // Licences 0 and 1 are owned, so the ordered product must belong to 2 or 3.
  Start("set /licensePrefs/listUnlock [true,true,false,false]\nset /userPrefs/ticket 1");
  const auto button = Scenes::Root()
                          .BuildChild("BoxButton",
                                      [](SceneObject& root) {
                                        auto& box = root.Add<BoxRewardAds>();
                                        box.rewardAds = root.AddChild("Ad");
                                        box.rewardTicket = root.AddChild("Ticket");
                                      })
                          .Get<BoxRewardAds>();
  EXPECT_TRUE(button->rewardTicket->IsActive() && !button->rewardAds->IsActive());
  std::vector<int> ordered;
  GameEvent::BuyItem.Subscribe(listener, [&](const std::vector<ItemCart>& lines) {
    for (const ItemCart& line : lines) ordered.push_back(line.productId);
  });
  button->ClaimProduct();
  EXPECT_EQ(User().ticket, 0);
  EXPECT_TRUE(button->rewardAds->IsActive() && !button->rewardTicket->IsActive());
  EXPECT_EQ(ordered.size(), 1);
  Play("wait 40");
  EXPECT_EQ(Boxes(), 1) << "it has been delivered";
  button->ClaimProduct();
  Play("until Finish 6\ntap Finish\nwait 1");
  ASSERT_EQ(ordered.size(), 2);
  for (const int product : ordered) {
    const int licence = GameManager::Instance()->GetProductStat(product).licenseUnlock;
    EXPECT_TRUE(licence == 2 || licence == 3) << product;
  }
}

TEST_F(GiftListTest, AHiredCashierAdvancesHisMissionOnEveryDayThatHasIt) {
  Start(kCandidateAndFreeRegister + "\nset /userPrefs/ticket 1");
  Play("wait 12\nwalk Char_Cashier_2\ntouch Char_Cashier_2\ntap HireByAd\nwait 1");
  int days = 0;
  for (const auto& [key, record] : Data().SevenDayPrefs().missionPrefs) {
    // The last two digits of a key name the mission: for an id of 7, keys 107 and 307 would both
    // match. The hire has to count in each matching record, not just in one.
    if (key % 100 != MissionId::kHireCashier) continue;
    ++days;
    EXPECT_EQ(record.currentProcess, 1) << key;
  }
  // Without this the test would pass when no key matched.
  EXPECT_GT(days, 0);
}

// The badge counts the rows that can be claimed, leaving out a pack's own, and every order on the
// way even when the free delivery pack hides their rows.
struct OwnedPacks {
  std::string name;
  std::string edits;
  // What the badge should show, which can differ from the rows in the list: the free delivery pack
  // gives 7 with no delivery row.
  int badge = 0;
  bool hasTaxRow = true;
  int deliveryRows = 0;
};

void PrintTo(const OwnedPacks& packs, std::ostream* out) { *out << packs.name; }

class GiftBadgeTest : public OffersTest, public testing::WithParamInterface<OwnedPacks> {};

TEST_P(GiftBadgeTest, CountsWhatCanBeClaimedAndEveryOrderOnTheWay) {
  // No reward box waits and the tip jar has been emptied today: cash, mcoin, voucher and tax are
  // left, with the three orders.
  Start(kThreeOrders + "\n" +
        R"(set /boxRewardAdsPrefs {"currentBoxExistTime": -1, "currentWaitForApear": 900})" +
        "\nset /userPrefs/lastDayRewardTip 9999\n" + GetParam().edits);
  // Asked before the list is opened: four rewards and three orders make 7, or 6 once the tax pack
  // takes its row away.
  EXPECT_EQ(AdRewardInvoker::Instance()->GetCanClaimRewardAdNumber(), GetParam().badge);
  Play("tap Gifts\nwait 0.5");
  const auto list = Scenes::FindFirst<RewardAdItemUIList>();
  ASSERT_TRUE(list);
  const auto rows = [&](AdsPoint point) {
    return std::ranges::count(list->Object().GetAllInChildren<RewardAdItemUI>(), point,
                              [](const Ref<RewardAdItemUI>& row) { return row->Point(); });
  };
  EXPECT_EQ(rows(AdsPoint::free_tax_end_day), GetParam().hasTaxRow ? 1 : 0);
  EXPECT_EQ(rows(AdsPoint::skip_delivery), GetParam().deliveryRows);
}

INSTANTIATE_TEST_SUITE_P(
    Packs, GiftBadgeTest,
    testing::Values(OwnedPacks{"None", "", 7, true, 3},
                    OwnedPacks{"FreeTax", "set /packPrefs/buyFreeTax true", 6, false, 3},
                    OwnedPacks{"FreeDelivery", "set /packPrefs/buyFreeDelivery true", 7, true, 0}),
    [](const testing::TestParamInfo<OwnedPacks>& info) { return info.param.name; });

}  // namespace
}  // namespace dunholt
