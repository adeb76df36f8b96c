// The computer's shops and the management screens, worked by touch.
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "stock/management/popup_manager_product.h"
#include "stock/management/product_chooser.h"
#include "stock/management/shelf_manager_ui.h"
#include "stock/shelves/area_storage.h"
#include "stock/shop/decor_shop.h"
#include "stock/shop/furniture_shop.h"
#include "stock/shop/pay_controller_ui.h"
#include "stock/shop/popup_shop.h"
#include "stock/shop/product_shop.h"
#include "stock/shop/shop_rows.h"
#include "stock/shop/shop_rules.h"
#include "stock/shop/shop_tabs.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

// Plays the shop popup and the product management screens with scripted taps on a loaded save,
// then checks the cart, money, notices, layout and saved values. Start loads the save, applies a
// test's edits and launches the store; Open then shows the shop on a tab, and Reopen shows it
// again in the running game. Notices come back through the shared notice_, which Tap clears before
// it taps, so what Tap returns belongs to that call. Edits to the save have to go in through Start
// or Open, ahead of the launch that reads them.
class ShopTest : public GameTest {
 protected:
  // `edits` are script lines that change the save.
  void Start(const std::string& edits = "") {
    Play("load tests/saves/ready_to_shop.json\n" + edits + "\nlaunch Gameplay\nwait 2");
    // Subscribed after the launch and its two seconds, so a notice raised while the store starts
    // up is not recorded.
    GamePlayEvent::ShowFastNoti.Subscribe(listener_, [this](const std::string& k) { notice_ = k; });
  }
  void Open(ShopType type, const std::string& edits = "") {
    Start(edits);
    Reopen(type);
  }
  // Needs a running game. It steps time on both sides of showing the popup, so that what came
  // before can end and the next tap meets a popup that has had time to open.
  void Reopen(ShopType type) {
    StepSeconds(0.5);
    PopupShop::Show(type);
    StepSeconds(1.2);
  }
  // The fast notice that a tap brings, if any.
  std::string Tap(const std::string& widget, int times = 1) {
    notice_.clear();
    // Wholly into view when it lies in a list: a sliver at the list's edge takes no finger.
    if (PlayError(fmt::format("until \"{}\" 0.3", widget)).empty()) {
      (void)PlayError(fmt::format("scroll \"{}\"", widget));
    } else {
      // The widget did not come into view within 0.3 seconds, so the scroll has to bring it there
      // and its error is not dropped. In the branch above the widget is already visible and may
      // lie in no list at all, which is why a failed scroll is ignored there.
      Play(fmt::format("scroll \"{}\"", widget));
    }
    // Each notice overwrites the one before, so after several taps the last notice raised is the
    // one returned.
    for (int i = 0; i < times; ++i) Play(fmt::format("tap \"{}\"", widget));
    return notice_;
  }
  // Dereferences the popup, so the shop has to be open when this is called.
  static PayControllerUI& Cart() { return *PopupShop::Instance()->cart; }
  static float Money() { return DataManager::Instance()->UserPrefs().money; }

  Tracked listener_;
  std::string notice_;
};

TEST_F(ShopTest, TheCartTrimsLinesToThirtyUnitsAndThenRefuses) {
  Open(ShopType::Product);
  // A row's count starts at 1, so twelve taps on Plus make 13. The count survives an Add, and the
  // two Adds below therefore put 2 x 13 = 26 units in the cart.
  Tap("Banana/Plus", 12);
  Tap("Banana/Add", 2);
  // Seven taps make a count of 8, but only 30 - 26 = 4 units of room are left. The Add is trimmed
  // to 4 without a notice.
  Tap("Red Apple/Plus", 7);
  EXPECT_EQ(Tap("Red Apple/Add"), "");
  ASSERT_EQ(Cart().listProductPay.size(), 2u);
  EXPECT_EQ(Cart().listProductPay[0]->line.number, 26);
  EXPECT_EQ(Cart().listProductPay[1]->line.number, 4);
  // At exactly 30 units there is nothing left to trim to. A product already in the cart, a new one
  // and the cart's own Plus must all be refused in the same way.
  for (const char* more : {"Banana/Add", "Corn Flakes/Add", "Cart/Plus"}) {
    EXPECT_EQ(Tap(more), "maxUnitPayController") << more;
  }
  EXPECT_EQ(Cart().cntUnit, 30);
  Tap("Cart/Clear");
  EXPECT_EQ(Cart().currentCash, 0);
}

// Compares world rectangles in which y grows upwards, so a count under the icon has its top at or
// below the icon's bottom edge. Twelve units are bought so that the count has two digits.
TEST_F(ShopTest, ACartRowShowsItsCountUnderTheIconWithinItsPlace) {
  Open(ShopType::Product);
  Tap("Banana/Plus", 11);
  Tap("Banana/Add");
  ASSERT_EQ(Cart().listProductPay.size(), 1u);
  CartRow& row = *Cart().listProductPay[0];
  const Rect icon = row.icon->Get<Widget>()->WorldRect();
  const Rect count = row.numberText->Get<Widget>()->WorldRect();
  const Rect cell = row.icon->Get<Widget>()->ParentWidget()->WorldRect();
  EXPECT_FALSE(icon.Overlaps(count)) << "the count lies over the icon";
  EXPECT_GE(count.min.y, cell.min.y) << "the count hangs out of its place in the row";
  EXPECT_LE(count.max.y, icon.min.y);
  EXPECT_EQ(row.numberText->GetText(), "12");
}

TEST_F(ShopTest, ADecorationAndAProductWithTheSameIdKeepTheirOwnRows) {
  // The last flag opens the decorations tab. Without it the tap on the tab brings
  // unlockDecorService and no decoration could be added.
  Open(ShopType::Product, "set /servicePrefs/listUnlock [false,false,false,false,false,true]");
  Tap("Corn Flakes/Add");
  Tap("DecorationsTab");
  Tap("Chalkboard Sign/Add");
  ASSERT_EQ(Cart().listProductPay.size(), 2u);
  EXPECT_EQ(Cart().listProductPay[0]->line.productID, Cart().listProductPay[1]->line.productID);
  // "@2" picks the second Minus, that of the decoration. Its only unit goes and its row with it; a
  // cart that matched lines by id alone could have changed the product's row instead.
  Tap("Cart/Minus@2");
  ASSERT_EQ(Cart().listProductPay.size(), 1u);
  EXPECT_EQ(Cart().listProductPay[0]->line.typeInBox, TypeInBox::Product);
}

TEST_F(ShopTest, AVoucherLastsUntilSomethingIsPaidFor) {
  Open(ShopType::Product);
  Tap("Banana/Add");
  Tap("Voucher");
  // The ticket is spent at the tap on the voucher, before anything has been ordered.
  EXPECT_EQ(Saved("/userPrefs/ticket"), Json(0));
  // Neither clearing the cart nor ordering with nothing in it may use the voucher up; the order
  // after the reopening still has to get the discount.
  Tap("Cart/Clear");
  Tap("Cart/Order");
  Reopen(ShopType::Product);
  Tap("Banana/Add", 2);
  Tap("Cart/Order");
  // Two bananas at 10 each come to 20, and the voucher takes a quarter off: 20 x 0.75 = 15.
  EXPECT_FLOAT_EQ(Money(), 5000 - 15);
  EXPECT_EQ(Saved("/dayGameplayPrefs/supplyCost"), Json(15));

  // Without a ticket it takes an ad, and none has loaded yet.
  Reopen(ShopType::Product);
  Tap("Banana/Add");
  Tap("Voucher");
  EXPECT_FLOAT_EQ(Cart().currentCash, 10);
  // After five more seconds an ad can be shown. Its Finish button grants the voucher, which brings
  // the one banana from 10 down to 7.5.
  Play("wait 5\ntap Voucher\nuntil Finish 8\ntap Finish\nwait 1");
  EXPECT_FLOAT_EQ(Cart().currentCash, 7.5f);
}

TEST_F(ShopTest, TheRegisterQuotaCountsWhatIsInTheCart) {
  Open(ShopType::Funiture, "set /servicePrefs/listUnlock [false,true]");
  const int left = shop::RegistersLeft();
  ASSERT_GT(left, 0);
  // Uses up the whole quota with units that are only in the cart. Nothing has been paid for yet,
  // so the refusals below can come only from counting the cart.
  EXPECT_EQ(Tap("Cash Register/Add", left), "");
  EXPECT_EQ(Tap("Cash Register/Add"), "limitBuyCashRegister");
  EXPECT_EQ(Tap("Cart/Plus"), "limitBuyCashRegister");
  EXPECT_EQ(Tap("Cash Register/Plus", left), "limitBuyCashRegister");
  Tap("Small Shelf/Add", 2);

  std::vector<std::pair<int, int>> credits;
  // Subscribed just before the order, so that the list holds the credits of this payment alone.
  GamePlayEvent::UpdateMissionProcess.Subscribe(
      listener_, [&](int mission, int units) { credits.emplace_back(mission, units); });
  Tap("Cart/Order");
  EXPECT_EQ(shop::RegistersLeft(), 0);
  // Missions that gain nothing are still raised, with 0 units. The two small shelves count for
  // mission 12 and the registers for mission 17, in the order in which they are raised.
  const decltype(credits) expected{{4, 0},  {5, 0},  {6, 0},  {7, 0},    {11, 0},
                                   {12, 2}, {13, 0}, {14, 0}, {17, left}};
  EXPECT_EQ(credits, expected);
}

TEST_F(ShopTest, TheFurnitureTabSlidesToItsFridgeOnSaleWithNoCardCutOff) {
  // A 16:9, a 4:3 and a 21:9 screen. The number of columns that fit differs with the shape, and so
  // does the place where the slide must stop.
  for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    Open(ShopType::Funiture);
    StepSeconds(1.5);
    Play("see \"Small Fridge\"");
    SceneObject& shop = *PopupShop::Instance()->Object().Find("FurnitureShop");
    const Rect view = shop.GetInChildren<ScrollView>()->Viewport().WorldRect();
    // A card in view is whole: the slide ends on a column's edge, or on the list's last page.
    int whole = 0;
    for (const Ref<FurnitureItemUI>& card : shop.GetAllInChildren<FurnitureItemUI>()) {
      const Rect rect = card->Get<Widget>()->WorldRect();
      // Skips cards that lie outside the viewport. The margin of 1 keeps a card that merely
      // touches the edge from counting as one in view and cut off.
      if (rect.max.x <= view.min.x + 1 || rect.min.x >= view.max.x - 1) continue;
      EXPECT_GE(rect.min.x, view.min.x - 1) << card->Object().name << " is cut at the left";
      EXPECT_LE(rect.max.x, view.max.x + 1) << card->Object().name << " is cut at the right";
      ++whole;
    }
    EXPECT_GT(whole, 0);
    // The visible rectangle of a price label is compared with its full rectangle. Equal widths
    // mean that nothing clips the price at either side.
    for (const Ui::VisibleWidget& widget : Ui::VisibleWidgets()) {
      if (!widget.path.ends_with("/Price/Label") || !widget.widget->Object().IsUnder(shop)) {
        continue;
      }
      EXPECT_NEAR(widget.rect.Size().x, widget.widget->WorldRect().Size().x, 1) << widget.path;
    }
    // Each pass launches the store afresh through Open, so the game of this screen size has to end
    // first.
    Kill();
  }
}

TEST_F(ShopTest, OneFridgeIsOnSaleAndMembersPayLessForTheRest) {
  Open(ShopType::Funiture, "set /packPrefs/buyMonthSub true\nset /packPrefs/lastClaimTime " +
                               std::to_string(DateTime::FromDate(2026, 3, 6).Ticks()));
  Play("tap \"Small Fridge/Plus\"");
  Tap("Small Fridge/Add", 2);
  Tap("Cart/Plus");
  // Plus, two Adds and the cart's own Plus still leave one fridge: the sale price of 20 is for a
  // single unit.
  EXPECT_EQ(Cart().cntUnit, 1);
  EXPECT_FLOAT_EQ(Cart().currentCash, 20);
  Tap("Cart/Order");
  Reopen(ShopType::Funiture);
  Tap("Small Fridge/Add");
  // The sale is used up by the order, so the member's price holds: 200 less 10 percent is 180 for
  // each of the two fridges that this Add brings.
  EXPECT_FLOAT_EQ(Cart().currentCash, 2 * 180);
  Play("see -10%");
}

TEST_F(ShopTest, EveryRefusalHasItsNoticeAndCostsNothing) {
  // Enough for no purchase tried below, so any tap that gets past the unlock checks is stopped by
  // the price.
  Open(ShopType::Product, "set /userPrefs/money 5\nset /userPrefs/mcoin 5");
  // The order matters, as all taps run in one open shop: a tab or group has to be opened before
  // the rows that follow it can be tapped. An empty notice stands for a tap that is accepted.
  const std::pair<const char*, const char*> taps[] = {
      {"Banana/Add", ""},
      {"Cart/Order", "notEnoughCash"},
      {"DecorationsTab", "unlockDecorService"},
      {"FurnitureTab", ""},
      {"Decor Shelf Horizontal/Add", "unlockDecorServiceToBuyShelfDecor"},
      {"Big Warehouse Shelves/Add", "unlockGaraToBuyWarehouseShelf"},
      {"Cash Register/Add", "unlockCashRegisterServiceToBuyMoreCashRegister"},
      {"GrowGroup", ""},
      {"License_1/Buy", "notEnoughCash"},
      {"WarehouseTab", "unlockWarehouseServiceToBuyWarehouse"},
      {"SectionsTab", ""},
      {"Section_2/Buy", "unlockSeactionInOrder"},
      {"Section_1/Buy", "notEnoughCash"},
      {"ServicesGroup", ""},
      {"Service_Register/Buy", "notEnoughMcoin"},
      {"Service_Gate/Buy", "notEnoughCash"},
  };
  for (const auto& [widget, notice] : taps) {
    EXPECT_EQ(Tap(widget), notice) << widget;
    // Gives the screen time to settle before its layout is searched for faults, which is done
    // after every tap and not just at the end.
    StepSeconds(1.1);
    EXPECT_EQ(Ui::FindFaults(PopupShop::Instance()->Object()), std::vector<std::string>())
        << widget;
  }
  EXPECT_EQ(Money(), 5);
  // The banana of the first tap is still in the cart: the refused order did not empty it and no
  // refused Add put anything beside it.
  EXPECT_EQ(Cart().cntUnit, 1);
}

TEST_F(ShopTest, ABadgeBringsItsRowIntoViewOnce) {
  Start();
  // Set before the shop opens. Opening the group has to bring a licence far down the list into
  // view and also remove the badge, so that the list is not moved again on a later visit.
  shop::Badges()[ShopType::License] = 99;
  Reopen(ShopType::Product);
  Play("tap GrowGroup\nwait 0.5\nsee \"Licence 19\"");
  EXPECT_FALSE(shop::Badges().Contains(ShopType::License));
}

// The marker of the chosen group stays on it when the screen changes, rather than over the title.
TEST_F(ShopTest, TheGroupMarkerFollowsItsGroupOnEveryScreen) {
  Start();
  Screen::Resize(1024, 768);
  Reopen(ShopType::Product);
  // Measures from centre to centre, and allows less than 2 units between the marker and the button
  // of its group.
  const auto expectOn = [](const char* group, std::string_view screen) {
    SceneObject& shop = PopupShop::Instance()->Object();
    const Rect marker = shop.GetInChildren<TabTypeTweenShop>()->Get<Widget>()->WorldRect();
    const Rect chosen = shop.Find(group)->Get<Widget>()->WorldRect();
    EXPECT_LT(glm::distance(marker.Center(), chosen.Center()), 2.f)
        << group << " at " << screen << ": " << marker.Center().x << "," << marker.Center().y
        << " vs " << chosen.Center().x << "," << chosen.Center().y;
  };
  expectOn("StockGroup", "first");
  // The screen changes while the shop is open and no tab is tapped, so the marker has to follow
  // the new layout by itself.
  for (const auto& [width, height] : {std::pair{2400, 1080}, {1280, 720}}) {
    Screen::Resize(width, height);
    StepSeconds(0.5);
    expectOn("StockGroup", fmt::format("{}x{}", width, height));
  }
  Play("tap GrowGroup\nwait 0.5");
  expectOn("GrowGroup", "1280x720");
}

// The number of compartments keeps to its label on one line: in French ": 4" stood alone on one.
TEST_F(ShopTest, TheCompartmentsOfAFixtureFitOnTheirCardInEveryLanguage) {
  Start();
  // The shop is opened after each change of language and closed at the end of the pass, so each
  // language gets a popup shown anew.
  for (const std::string& language : Localisation::Languages()) {
    Localisation::SetLanguage(language);
    Reopen(ShopType::Funiture);
    int seen = 0;
    for (const Ref<FurnitureItemUI>& card : Scenes::Root().GetAllInChildren<FurnitureItemUI>()) {
      Text& places = *card->compartments;
      // Fixtures without a visible text for compartments have nothing to measure. The count of
      // those seen keeps the test from passing when all are skipped.
      if (!places.Object().IsActive() || places.GetText().empty()) continue;
      ++seen;
      EXPECT_FALSE(places.Overflows()) << places.GetText() << " in " << language;
    }
    EXPECT_GT(seen, 0) << language;
    Tap("PopupShop/Close");
  }
  // The language is set through a static call and not through the fixture, so it is put back here
  // for whatever runs next.
  Localisation::SetLanguage(Localisation::kEnglish);
}

// A long name takes two lines rather than shrinking below the names beside it.
TEST_F(ShopTest, TheNamesOfTheUnlockCardsKeepOneSizeInEveryLanguage) {
  Start();
  for (const std::string& language : Localisation::Languages()) {
    Localisation::SetLanguage(language);
    for (const ShopType type :
         {ShopType::License, ShopType::Extend, ShopType::Warehouse, ShopType::Service}) {
      Reopen(type);
      std::set<float> sizes;
      for (const Ref<UnlockOffer>& card : Scenes::Root().GetAllInChildren<UnlockOffer>()) {
        Text& name = *card->nameText;
        if (!card->Object().IsActive() || name.GetText().empty()) continue;
        sizes.insert(name.DrawnFontSize());
        EXPECT_FALSE(name.Overflows()) << name.GetText();
      }
      // One comparison proves three things: at least one name was measured, all have the same
      // size, and that size is the full 26. With no cards the set would be empty and the check
      // would fail.
      EXPECT_EQ(sizes, std::set<float>{26}) << static_cast<int>(type) << " in " << language;
      Tap("PopupShop/Close");
    }
  }
  Localisation::SetLanguage(Localisation::kEnglish);
}

TEST_F(ShopTest, TheSecondCloseStartsTheBigSale) {
  Start();
  PackPrefs& packs = DataManager::Instance()->PackPrefs();
  // Puts the last showing two days back and the count at zero, so that a sale shown before cannot
  // decide the outcome.
  packs.SetLastTimeShowBigSale(Clock::UtcNow().AddDays(-2));
  packs.cntShowBigSale = 0;
  // The number is the count expected after each close: still 0 after the first, 1 after the
  // second.
  for (const int sales : {0, 1}) {
    Reopen(ShopType::Product);
    Tap("PopupShop/Close");
    EXPECT_EQ(packs.cntShowBigSale, sales);
  }
  EXPECT_GT(packs.EndTimeShowBigSale(), Clock::UtcNow());
}

TEST_F(ShopTest, ADecorationBoughtAtOnceGoesToTheHouse) {
  Open(ShopType::Exterior);
  std::vector<ItemCart> paid;
  GameEvent::BuyItem.Subscribe(listener_,
                               [&](const std::vector<ItemCart>& lines) { paid = lines; });
  // Calls Buy on the row itself, past the cart. The paid line is then seen only through the
  // BuyItem event, which is why the test listens for it.
  Scenes::Find("Flower Tub")->Get<DecorItemUI>()->Buy();
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].itemCartID, 801);
  EXPECT_FALSE(paid[0].spawnInStore);
  EXPECT_EQ(Money(), 5000 - 45);
}

TEST_F(ShopTest, ADecorationsMarkerTurnsToWhereItGoes) {
  Open(ShopType::Exterior);
  DecorItemUI& row = *Scenes::Find("Flower Tub")->Get<DecorItemUI>();
  const DecorStat& shipped =
      *std::ranges::find(shop::Catalogue().decorContainer, "Flower_Tub", &DecorStat::nameDecor);
  using enum PutDownPositionType;
  // The order matters, since the same row is loaded again and again. Wall comes once more right
  // before InShelf, so that the marker has a turn of 90 degrees to keep; after a case of 0,
  // staying put would look the same as a reset.
  const struct {
    PutDownPositionType type;
    float degrees;
  } cases[] = {{Wall, 90},
               {Ground, 0},
               {Ceiling, 180},
               {static_cast<PutDownPositionType>(3), 0},
               {Wall, 90},
               // Neither on the floor, a wall nor the ceiling: the marker stays as it was.
               {InShelf, 90}};
  // A copy, so that changing the position type does not touch the catalogue.
  DecorStat stat = shipped;
  for (const auto& each : cases) {
    stat.positionType = each.type;
    row.LoadInfor(stat);
    const Quat expected = AngleAxis(each.degrees, kForward);
    // A quaternion and its negative are the same rotation, so the dot product is taken without its
    // sign. A value of 1 means equal turns.
    EXPECT_NEAR(std::abs(glm::dot(row.posType->LocalRotation(), expected)), 1, 1e-4f)
        << static_cast<int>(each.type);
  }
  // Loads the catalogue's own entry again, which outlives the local copy.
  row.LoadInfor(shipped);
}

TEST_F(ShopTest, RewardsDrawFromTheRightLicences) {
  Start("set /licensePrefs/listUnlock [true,false,true]");
  const auto licenseOf = [](const ItemProductPay& line) {
    return GameManager::Instance()->GetProductStat(line.productID).licenseUnlock;
  };
  // The draw is random, so fifty draws are gathered into a set to show the whole range of licences
  // it can come from.
  const auto lockedDraws = [&] {
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i)
      drawn.insert(licenseOf(ProductShop::GetRandomProductItemLock()[0]));
    return drawn;
  };
  std::set<int> owned;
  for (const auto& line : ProductShop::GetRandomProductItem(50)) owned.insert(licenseOf(line));
  EXPECT_EQ(owned, (std::set{0, 2}));
  // The highest licence owned is 2, so locked rewards come from the two after it. Licence 1 is
  // locked as well, but it lies below and is never drawn.
  EXPECT_EQ(lockedDraws(), (std::set{3, 4}));
  DataManager::Instance()->LicensePrefs().listUnlock[19] = true;
  // With licence 19 owned the draw does not run on to 20 and 21; it stays with 18 and 19, even
  // though 19 is no longer locked.
  EXPECT_EQ(lockedDraws(), (std::set{18, 19}));
}

TEST_F(ShopTest, TheComputerWaitsForTheFirstPaymentsAndNeverJumpsToTheOrigin) {
  Start("pref Start_computer 0\nset /userPrefs/level 1\nset /tutorialPrefs/payment1 0");
  EXPECT_NE(Scenes::Find("Computer")->Position(), kZero);
  Play("walk Computer\ntouch Computer");
  // Read from the field, because walking and touching go through Play and not through Tap.
  EXPECT_EQ(notice_, "cannotUseComputer");
  EXPECT_FALSE(PopupShop::Instance());
}

TEST_F(ShopTest, TheFirstOrderCannotBePutOff) {
  Open(ShopType::Product, "set /tutorialPrefs/order false");
  // A non-empty error means that the tap failed: the close button cannot be used until the first
  // order is made.
  EXPECT_NE(PlayError("tap PopupShop/Close"), "");
  Tap("Corn Flakes/Add");
  Tap("Cart/Order");
  // Ordering closes the shop by itself, and from the next opening on the close button works.
  EXPECT_FALSE(PopupShop::Instance());
  Reopen(ShopType::Product);
  EXPECT_EQ(PlayError("tap PopupShop/Close"), "");
}

TEST_F(ShopTest, TheChooserAssignsOnlyAProductOfTheKindItLists) {
  constexpr const char* kFruitSlot = "/shelfContainerPrefs/values/1/_compartments/2/_productID";
  constexpr const char* kDrySlot = "/shelfContainerPrefs/values/0/_compartments/2/_productID";
  Start();
  PopupManagerProduct::Show();
  // Confirming without having picked anything must assign nothing, so the slot keeps product 0.
  Play("wait 0.5\nsee 11/12\nsee 0/8\ntap Shelf_4/Assign\ntap Confirm");
  EXPECT_EQ(Saved(kFruitSlot), Json(0));
  Play("tap Shelf_4/Assign\ntap Banana");
  EXPECT_EQ(Ui::FindFaults(*Scenes::Find("PopupStorageProductView")), std::vector<std::string>());
  Play("tap Confirm");
  EXPECT_EQ(Saved(kFruitSlot), Json(2));
  // The banana was confirmed a moment ago in the same chooser. Confirming at once for a dry-goods
  // slot must not carry that choice over to a shelf that cannot hold fruit.
  Play("tap Shelf_12/Assign\ntap Confirm");
  EXPECT_EQ(Saved(kDrySlot), Json(0));

  // The rows follow what customers take.
  Scenes::Find("Small_Fruit_Shelf_100002")->GetInChildren<AreaStorage>()->GetProductsInRow();
  // The list is open all the while: one unit taken lowers 11/12 to 10/12 without showing the
  // screen again.
  Play("see 10/12");
  EXPECT_EQ(Ui::FindFaults(PopupManagerProduct::Instance()->Object()), std::vector<std::string>());
}

// The count shown in a slot, and its colour.
std::pair<std::string, Color> SlotCount(std::string_view count) {
  // Needs the management screen to be open. The first text that matches wins, so a count asked for
  // should be on the screen once.
  for (const auto& text : PopupManagerProduct::Instance()->GetAllInChildren<Text>()) {
    if (text->GetText() == count) return {text->GetText(), text->GetColor()};
  }
  return {};
}

TEST_F(ShopTest, TheOverviewListsFruitFirstFiltersByKindAndSendsALockedProductToItsLicence) {
  Start();
  PopupManagerProduct::Show();
  StepSeconds(0.5);
  // Inactive rows are included, so that a row hidden by a filter is still listed, with false
  // beside it, and the order of all rows can be checked.
  const auto rows = [] {
    std::vector<std::pair<std::string, bool>> shown;
    for (const auto& row :
         PopupManagerProduct::Instance()->GetAllInChildren<ShelfManagerUI>(Inactive::Include)) {
      shown.emplace_back(row->ShelfKey(), row->Object().IsActiveSelf());
    }
    return shown;
  };
  // The big dry-goods shelf was placed first, yet the small fruit stand leads.
  using Rows = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(rows(), (Rows{{"Small_Fruit_Shelf_100002", true}, {"Big_Shelf_100001", true}}));
  // A full slot is green, an empty one red, and one in between white.
  EXPECT_EQ(SlotCount("8/8").second, Color(0, 1, 0, 1));
  EXPECT_EQ(SlotCount("0/8").second, Color(1, 0, 0, 1));
  EXPECT_EQ(SlotCount("2/6").second, kWhite);
  Play("until Shelf_4/Change 0.1");

  Play("tap Shelves");
  EXPECT_EQ(rows(), (Rows{{"Small_Fruit_Shelf_100002", false}, {"Big_Shelf_100001", true}}));
  // Going to the warehouse page and back drops the filter, so the fruit stand shows again.
  Play("tap WarehouseTab\nwait 0.5\ntap StoreTab\nwait 0.5");
  EXPECT_EQ(rows(), (Rows{{"Small_Fruit_Shelf_100002", true}, {"Big_Shelf_100001", true}}));

  // Spaghetti needs the second licence, and no rack holds any.
  Play("tap Shelf_12/Assign\ntap Spaghetti\nwait 0.5\ntap Go\nwait 1");
  // Going to the licence closes both management popups and opens the shop. The slot stays without
  // a product, as the locked one was never assigned.
  EXPECT_FALSE(PopupManagerProduct::Instance());
  EXPECT_FALSE(PopupStorageProductView::Instance());
  ASSERT_TRUE(PopupShop::Instance());
  EXPECT_EQ(Saved("/shelfContainerPrefs/values/0/_compartments/2/_productID"), Json(0));
  Play("until License_1 0.5");
}

TEST_F(ShopTest, WithoutTheWarehouseServiceThePageSaysSoEvenWithRacks) {
  // Adds a rack to the save without buying the service. Keys and values are parallel arrays, so
  // both get their entry at index 2.
  Start(R"(set /shelfContainerPrefs/keys/2 "Small_Warehouse_shelves_7"
set /shelfContainerPrefs/values/2 {"id":7,"isWarehouse":true,"_position":{"x":-8,"y":0,"z":-3},"_compartments":[{},{},{}]})");
  Play(R"(tap Menu
tap Products
tap WarehouseTab
until Shelf_3
see "Buy the Warehouse service"
unseen "No racks")");
}

TEST_F(ShopTest, WhatIsOnARackCountsAsStockEvenWithoutItsLicence) {
  // Turns the first fixture into rack 7 and puts one box of nine oranges on it. The box belongs to
  // the rack through idShelf together with _inStorage.
  Start(R"(set /warehousePrefs/isBuyService true
set /shelfContainerPrefs/keys/0 "Small_Warehouse_shelves_7"
set /shelfContainerPrefs/values/0 {"id":7,"isWarehouse":true,"_position":{"x":-8,"y":0,"z":-3},"_compartments":[{},{},{}]}
set /boxContainerPrefs {"boxCount":2,"boxKey":["Box_Fruit_1"],"boxData":[{"_id":1,"_idItem":7,"quantity":9,"_inStorage":true,"idShelf":7}]})");
  Play(R"(tap Menu
tap Products
tap Shelf_4/Assign
tap Orange
see "In stock: 9"
tap Confirm
see 0/12
tap WarehouseTab
until Shelf_3
see 1/
unseen "No racks")");
  // A rack's row offers no Assign button, so the tap has to fail.
  EXPECT_NE(PlayError("tap Shelf_3/Assign"), "");
}

}  // namespace
}  // namespace dunholt
