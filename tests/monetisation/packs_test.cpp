/*
 * Grants packs in batches, through the confirming service and from bonus popups, and checks what
 * the player ends up with. A batch sets flags and unlocks at once but leaves currency pending in
 * packPrefs; tapping Claim in PopupRewardIAP moves it to userPrefs and empties the pending sums.
 * The tests therefore look at the save on both sides of the claim.
 */
#include <fstream>
#include <ranges>

#include "monetisation/offers_fixture.h"
#include "monetisation/packs/pack_grant_processor.h"
#include "monetisation/rewards/bonus_popups.h"
#include "services/pack_service.h"
#include "shell/config/product_container.h"

namespace dunholt {
namespace {

using PacksTest = OffersTest;

// Joins the names of the active rows with spaces, skipping the first three, so a batch of currency
// alone gives an empty string. So does a popup that is not open, which is why the table test
// checks for the popup separately.
std::string ListedItems() {
  std::string names;
  if (const auto popup = PopupRewardIAP::Instance()) {
    for (const auto& row : popup->entitlementIAPs | std::views::drop(3)) {
      if (row->Object().IsActiveSelf()) names += (names.empty() ? "" : " ") + row->Object().name;
    }
  }
  return names;
}

TEST_F(PacksTest, TheGrantTable) {
  struct Case {
    std::vector<std::string> keys;
    Bundle pending;
    std::string listed;
    std::vector<std::string> holds;
    int boxes = 0;
  };
  // Keys of one batch add up: 100 of the 250 cash from startup_2 and startup_1 is startup_1's. A
  // lower tier that comes last does not undo a higher one, so isBuyRemoveAds stays at 2 after
  // noads_02 and noads_01, and currentProcess at 13 after startup_2 and startup_1.
  const Case cases[] = {
      {{"big_sale_cash", "big_sale_mcoin", "big_sale_ticket"},
       {1200, 1200, 120},
       "",
       {"/packPrefs/buyBigSalesCash_1 == false"}},
      {{"big_sale_cash_2", "big_sale_mcoin_2", "big_sale_ticket_2"}, {1200, 1200, 120}},
      {{"cash_01", "mcoin_01", "ticket_01"}, {100, 100, 10}},
      {{"cash_02", "mcoin_02", "ticket_02"}, {600, 600, 60}},
      {{"cash_03", "mcoin_03", "ticket_03"}, {2000, 1400, 180}},
      {{"cash_04", "mcoin_04", "ticket_04"}, {7500, 3200, 350}},
      {{"cashier"}, {}, "cashier", {"/cashRegisterContainerPrefs/countCashierIAPMax == 1"}},
      {{"free_tax"}, {}, "free_tax", {"/packPrefs/buyFreeTax == true"}},
      {{"freedelivery"}, {}, "freedelivery", {"/packPrefs/buyFreeDelivery == true"}},
      {{"noads_01"},
       {},
       "noads_01",
       {"/packPrefs/buyNoAds1 == true", "/userPrefs/isBuyRemoveAds == 1"}},
      {{"noads_02", "noads_01"},
       {},
       "noads_01",
       {"/packPrefs/buyNoAds2 == true", "/userPrefs/isBuyRemoveAds == 2"}},
      {{"noads_03", "noads_02"},
       {600, 600, 60},
       "noads_01",
       {"/packPrefs/buyNoAds3 == true", "/userPrefs/isBuyRemoveAds == 3"}},
      {{"staff"}, {}, "staff", {"/warehousePrefs/isBuyStaff == true"}},
      {{"security"}, {}, "security"},
      {{"starter_pack"}, {200, 0, 10}, "", {"/packPrefs/buyStarterPack == true"}, 3},
      {{"tip_reward"}, {300, 100, 10}, "", {}, 5},
      {{"startup_1"}, {100, 60, 10}, "", {"/startupPrefs/currentProcess == 7"}},
      {{"startup_2", "startup_1"}, {250, 210, 25}, "", {"/startupPrefs/currentProcess == 13"}},
      {{"startup_3"}, {300, 400, 30}, "", {"/startupPrefs/currentProcess == 19"}},
      {{"startup_4"}, {600, 650, 60}, "", {"/startupPrefs/currentProcess == 25"}},
      {{"vip_pack"},
       {},
       "cashier freedelivery noads_01",
       {"/packPrefs/buyVIPPack == true", "/packPrefs/buyFreeDelivery == true",
        "/packPrefs/buyNoAds1 == true", "/packPrefs/buyNoAds3 == true",
        "/userPrefs/isBuyRemoveAds == 3", "/servicePrefs/listUnlock/2 == true",
        "/tutorialPrefs/isTrailCashier == true"}},
      {{"noads_02", "vip_pack"}, {600, 0, 0}, "cashier freedelivery noads_01"},
      {{"unheard_of"}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.back());
    // The reference is bound to the stored prefs, so it sees the grant made below. Box counts and
    // start-up progress are not reset between cases, hence boxes are compared as a difference.
    PackPrefs& packs = Data().PackPrefs() = {};
    User().isBuyRemoveAds = 0;
    User().money = User().mcoin = User().ticket = 1000;
    const int boxesBefore = Boxes();
    PackGrantProcessor::Instance()->GrantBatch(c.keys);
    EXPECT_EQ(Boxes() - boxesBefore, c.boxes);
    EXPECT_EQ(Vec3(packs.cash, packs.mcoin, packs.ticket),
              Vec3(c.pending.cash, c.pending.mcoin, c.pending.ticket));
    EXPECT_EQ(ListedItems(), c.listed);
    for (const std::string& fact : c.holds) EXPECT_EQ(PlayError("expect " + fact), "");
    const bool opens = c.pending != Bundle{} || !c.listed.empty();
    ASSERT_EQ(static_cast<bool>(PopupRewardIAP::Instance()), opens);
    if (!opens) continue;
    Play("tap PopupRewardIAP/Claim\nwait 0.3");
    EXPECT_EQ(Vec3(User().money, User().mcoin, User().ticket) - 1000.f,
              Vec3(c.pending.cash, c.pending.mcoin, c.pending.ticket));
    EXPECT_EQ(packs.cash + packs.mcoin + packs.ticket, 0);
  }
}

TEST_F(PacksTest, TheServiceAnswersEachRequestOnceAndASettingSparesTheQuestion) {
  Start();
  std::string answers;
  const auto request = [&] {
    PackService::Instance().Request("cash_01", listener,
                                    [&](bool granted) { answers += granted ? "Y" : "N"; });
  };
  // Each script ends one request: N for declining, Y for accepting, then N for the service set to
  // fail and N for the service set to empty.
  for (const char* script :
       {"tap Decline", "tap Accept", "service packs fail\nwait 1", "service packs empty\nwait 1"}) {
    request();
    Play(script);
  }
  EXPECT_EQ(answers, "NYNN");

  // The temporary stream closes at the end of the statement, so the file is complete before the
  // relaunch. After that the fifth request is granted with no tap.
  std::ofstream(Profile() / "settings.json") << R"({"pack_confirmation": "off"})";
  Play("quit\nservice packs ok\nlaunch");
  request();
  StepSeconds(1);
  EXPECT_EQ(answers, "NYNNY");
}

// Buy is tapped twice while the service stalls, yet the balance rises by a single 600. Quitting
// before Claim must keep the grant pending: the save still holds 5000, and the reward popup comes
// back at the next launch without a second question.
TEST_F(PacksTest, APackThatComesAfterItsRowHasGoneWaitsToBeClaimedEvenOverARestart) {
  Start();
  Play(R"(service packs stall
          tap CashCounter
          wait 0.5
          tap CashSection/Row_2/Buy
          tap CashSection/Row_2/Buy
          tap PopupShop/Close
          wait 1
          service packs ok
          tap Accept
          until PopupRewardIAP/Claim
          quit
          expect /userPrefs/money == 5000
          expect /userPrefs/buyInApp == true
          launch
          until PopupRewardIAP/Claim
          tap PopupRewardIAP/Claim
          wait 4
          unseen "Take this pack?"
          expect /userPrefs/money == 5600)");
}

TEST_F(PacksTest, TheOneTimeBonusesPay) {
  Start();
  StepSeconds(36);
  PopupBonusCash::Show();
  // Skipping the ad pays nothing and leaves Watch there for another try; watching to the end pays
  // 150. Claim below pays 30 with no ad, and the tickets stay at the 1 the save began with.
  Play(
      "tap Watch\ntap Skip\ntap Watch\nuntil Finish 6\ntap Finish\nwait 1\nexpect /userPrefs/money "
      "== 5150");
  PopupBonusCash::Show();
  Play("tap Claim\nwait 1\nexpect /userPrefs/money == 5180\nexpect /userPrefs/ticket == 1");
  PopupBonusWarehouse::Show();
  Play("tap Claim\nwait 1");
  EXPECT_EQ(Saved("/boxContainerPrefs/boxData/0/_shelfType"),
            Json(static_cast<int>(TypeContain::Warehouse_shelves)));

  for (int i = 0; i < 2; ++i) {
    PopupReward::Show(XPRewardType::Human);
    Play("tap Claim\nwait 1");
  }
  EXPECT_TRUE(Data().WarehousePrefs().isBuyStaff);
  EXPECT_EQ(Vec3(User().money, User().mcoin, User().ticket), Vec3(6180, 700, 21));
}

}  // namespace
}  // namespace dunholt
