// The rules of goods that a finger cannot reach, or not at the right moment.
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "building/decor/decor_object.h"
#include "content/scenes/store_plan.h"
#include "customers/checkout/cash_register.h"
#include "customers/checkout/conveyor.h"
#include "customers/store/customer_points.h"
#include "customers/store/market_manager.h"
#include "engine/core/log.h"
#include "engine/data/record.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solid.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/pool.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/layers.h"
#include "framework/object_display_loader.h"
#include "monetisation/rewards/reward_box.h"
#include "player/aim/identify_objects.h"
#include "player/hud/notices.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/world_prefs.h"
#include "staff/hiring/cashier.h"
#include "stock/boxes/box.h"
#include "stock/boxes/box_funiture_raycast.h"
#include "stock/boxes/box_model.h"
#include "stock/boxes/box_raycast.h"
#include "stock/boxes/fill_product_item.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/management/popup_manager_product.h"
#include "stock/management/shelf_manager_ui.h"
#include "stock/placement/game_item_status.h"
#include "stock/placement/restored_spot.h"
#include "stock/placement/shelf_movement.h"
#include "stock/products/popup_set_price.h"
#include "stock/products/product_item.h"
#include "stock/products/tag_price_raycast.h"
#include "stock/shelves/area_storage.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_manager.h"
#include "stock/shelves/shelves_raycast.h"
#include "stock/shop/item_cart.h"
#include "stock/storage/box_in_storage.h"
#include "stock/storage/warehouse_raycast.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

// Checks the rules of stock, from prices, boxes and racks to deliveries and the repair of damaged
// saves, mostly by calling the game's objects and reading back what was saved. StockTest loads one
// stockroom save and leaves the launch to each test, so that a test can edit the save first. The
// damaged-record tests load saves of their own, spoil some records and compare where things stand
// after the launch. The last fixture walls the store up during the launch, so that restored
// fixtures find no place and go back into boxes. Much of this settles over several frames, so the
// stepped times are part of what is tested.
constexpr int kFlakes = 3;

TEST(PriceTest, WholeCentsStayAndTheRestRoundsUp) {
  for (int cents = 1; cents <= 5000; ++cents) {
    const float price = cents / 100.f;
    ASSERT_EQ(CeilToCents(price), price);
    // The sum in floats can land a hair above the next whole cent, and that error must not push
    // the price up by one more.
    ASSERT_EQ(CeilToCents(price + 0.01f), (cents + 1) / 100.f);
    // Lies 0.8 of a cent below the price, so it rounds up to it: 0.992 becomes 1.00.
    ASSERT_EQ(CeilToCents(price - 0.008f), price);
  }
}

TEST(PriceTest, EachStepAboveTheMarketPriceIsPaidOnce) {
  // The market price is 2 and the top price 3, in eight steps of 0.125. From 2.10, in step 1, to
  // 2.60, in step 5, pays 4. From 2.25, the very end of step 2, to 2.26 pays 1. Prices within one
  // step, at or below the market price, or lowered, pay nothing.
  const struct {
    float stored, price;
    int mcoin;
  } cases[] = {{2.10f, 2.60f, 4}, {2.10f, 3.00f, 7}, {1.50f, 2.01f, 1}, {1.50f, 2.00f, 0},
               {2.00f, 3.00f, 8}, {2.90f, 2.20f, 0}, {2.01f, 2.12f, 0}, {2.25f, 2.26f, 1}};
  for (const auto& each : cases) {
    EXPECT_EQ(McoinForPrice(each.price, each.stored, 2, 3, 8), each.mcoin) << each.price;
  }
  // Steps of 0.15, whose ends no float holds exactly: each step is paid when it is entered.
  for (int step = 1; step <= 8; ++step) {
    // The end of the step: for step 1 it is 2.55, reached from 2.40. It is made from whole cents,
    // so the value is the float nearest to the price a player would set.
    const float end = (240 + 15 * step) / 100.f;
    EXPECT_EQ(McoinForPrice(end, (225 + 15 * step) / 100.f, 2.4f, 3.6f, 8), 1) << end;
    EXPECT_EQ(McoinForPrice(end, 2.4f, 2.4f, 3.6f, 8), step) << end;
    // A stored price below the market price counts as if it were the market price, so the way from
    // 2.20 up to 2.40 pays nothing extra.
    EXPECT_EQ(McoinForPrice(end, 2.2f, 2.4f, 3.6f, 8), step) << end;
    // One cent past the end is already the next step, except after the eighth, where there is none
    // to enter.
    EXPECT_EQ(McoinForPrice(end + 0.01f, end, 2.4f, 3.6f, 8), step < 8 ? 1 : 0) << end;
  }
}

TEST(ShelfKeyTest, TheKindLiesBetweenTheSizeAndTheId) {
  EXPECT_EQ(ShelfManagerUI::ExtractType("Big_Fruit_Shelf_123456"), TypeContain::Fruit_Shelf);
  EXPECT_EQ(ShelfManagerUI::ExtractType("Super_Large_2_Layer_Shelf_123456"), TypeContain::Shelf);
  // A key of the right shape with an unknown kind gives None, while one that cannot be split into
  // size, kind and id throws. The size may hold underscores itself, as Super_Large_2_Layer does.
  EXPECT_EQ(ShelfManagerUI::ExtractType("Big_Sofa_1"), TypeContain::None);
  EXPECT_ANY_THROW(ShelfManagerUI::ExtractType("Shelf"));
}

class StockTest : public GameTest {
 protected:
  // Loads the save but does not launch, so a test can still change records with Play before
  // calling Launch.
  StockTest() { Play("load tests/saves/stockroom.json"); }

  void Launch() { LaunchScene("Gameplay"); }
  void Relaunch() {
    Quit();
    Launch();
  }

  // The box must be in the scene, as the result is dereferenced. A name ends in the box's id: the
  // five boxes of the save have 0 to 4, so the first one delivered is Box_1_5.
  static Box& BoxNamed(std::string_view name) { return *Scenes::Find(name)->Get<Box>(); }
  static Shelf& BigShelf() { return *ShelfManager::Instance()->shelfInMarket.at(0); }
  static AreaStorage& Area(int index) { return *BigShelf().shelvesCompartment[index]->areaStorage; }
  static BoxInStorage& Row(int index) {
    return *ShelfManager::Instance()->shelfInStorages.at(0)->Get<WarehouseShelf>()->Rows[index];
  }
  // Raises the event of a finished delivery directly, so no shop, payment or waiting time is
  // involved. The number is one of boxes, not of units.
  static void Deliver(int boxes, int cartId = 0) {
    ItemCart line;
    line.productId = kFlakes;
    line.itemCartID = cartId;
    line.number = boxes;
    line.spawnInStore = true;
    GamePlayEvent::DeliveryComplete.Raise(line);
  }

  // Reads the save and not the shelf, so it shows what has been written. Index 0 in the save is
  // the shelf that BigShelf returns.
  int SavedUnits(int compartment) {
    return Saved("/shelfContainerPrefs/values/0/_compartments")[compartment]["_productQuantity"]
        .AsInt();
  }
  // Counts every recorded box, whether it lies loose or stands in a rack.
  int SavedBoxes() { return Saved("/boxContainerPrefs/boxKey").Size(); }
};

TEST_F(StockTest, AGarbageBagKeepsAThinGreenOutline) {
  Launch();
  // Taken from the pool and marked as garbage by hand, so that nothing has to be emptied or thrown
  // first.
  SceneObject& bag = Pool::Named(Box::kPool).Spawn("Box_1", {0, 0, -3}, kNoRotation);
  BoxRaycast& raycast = *bag.Get<BoxRaycast>();
  raycast.isGarbage = true;
  StepFrames();
  const auto widths = [&bag] {
    std::vector<float> all;
    for (const Ref<Outline>& outline : bag.GetAllInChildren<Outline>(Inactive::Include)) {
      EXPECT_EQ(outline->color, ItemRaycast::outlineGreenColor);
      all.push_back(outline->width);
    }
    return all;
  };
  // As many entries as the box has outlines. The check for an empty list matters, since two empty
  // lists would be equal too.
  const std::vector<float> thin(widths().size(), 0.4f);
  ASSERT_FALSE(thin.empty());
  EXPECT_EQ(widths(), thin);
  raycast.OnEnter();
  EXPECT_EQ(widths(), thin);
  raycast.OnExit();
}

TEST_F(StockTest, AUnitTakenJustAfterTheRestoreStaysTaken) {
  Launch();
  // The compartment was saved with three units. All are taken before a single frame has passed
  // since the launch, while anything the restore does later is still to come.
  for (int i = 0; i < 3; ++i) Area(0).GetProductsInRow()->Despawn();
  StepSeconds(1.5);
  EXPECT_EQ(SavedUnits(0), 0);
  EXPECT_FALSE(Area(0).tagPrice->IsShown());
  // The id outlives the last unit and the hidden price tag; an empty compartment is still one for
  // this product.
  EXPECT_EQ(Area(0).shelfCompartment->idProduct, kFlakes) << "the stocker refills by this";
  EXPECT_FALSE(Area(0).GetProductsInRow());
}

TEST_F(StockTest, TakesAreNotSavedDuringTheFirstPaymentLesson) {
  Launch();
  DataManager::Instance()->TutorialPrefs().payment1 = 0;
  Area(0).GetProductsInRow()->Despawn();
  // One unit is gone from the shelf, but with payment1 at 0 the save still holds all three.
  EXPECT_EQ(SavedUnits(0), 3);
}

TEST_F(StockTest, AnUpgradeRaisesTheProfitOfTheUnitsThatAreStillThere) {
  Launch();
  // Taken off the shelf before the upgrade, so its profit must stay at 0 while the units left
  // behind rise to 5.
  const Ref<ProductItem> bought = Area(0).GetProductsInRow();
  BigShelf().UpdateLevel();
  EXPECT_EQ(bought->profitValue, 0);
  EXPECT_EQ(Area(0).GetProductsInRow()->profitValue, 5);
  // The higher profit must also be there after a restart, when the units are built again from the
  // save.
  Relaunch();
  EXPECT_EQ(Area(0).GetProductsInRow()->profitValue, 5);
}

// The first price set passes its lesson, whenever it comes; later ones log nothing.
TEST_F(StockTest, APriceSetBeforeItsTurnPassesItsLessonOnce) {
  Play("set /tutorialPrefs/throwBox false\nset /tutorialPrefs/setUpPrice false");
  Launch();
  TutorialPrefs& lessons = DataManager::Instance()->TutorialPrefs();
  // The step expected after each close. Setting the first price moves it to 8; it is then put back
  // to 3 by hand, and the second price has to leave it there.
  for (const int step : {8, 3}) {
    PopupSetPrice::Show(kFlakes, 0);
    StepSeconds(0.5);
    PopupSetPrice::Instance()->Dismiss();
    EXPECT_TRUE(lessons.setUpPrice);
    EXPECT_EQ(lessons.step, step);
    lessons.step = 3;
  }
  // The earlier lesson stays open: passing the price lesson out of turn does not pass those before
  // it.
  EXPECT_FALSE(lessons.throwBox);
}

TEST_F(StockTest, TheStockerIsToldWhyHeCannotGoOnAndARefusalFreesNoPlace) {
  Launch();
  std::string heard;
  // Points the box at a compartment and lets staff fill it, one unit a call. The first callback
  // reports that the goods cannot go there, the second that the compartment is full.
  const auto fill = [&](std::string_view box, int compartment) {
    FillProductItem& contents = *BoxNamed(box).fillProductItem;
    contents.areaStorage = Area(compartment);
    contents.FillStaff([&] { heard += "cannot "; }, [&] { heard += "full "; });
  };
  fill("Box_Fruit_3", 2);
  fill("Box_1_2", 0);
  fill("Box_1_2", 1);
  // The compartment starts with 3 units and has room for 8, so five of the six calls move a unit.
  // That leaves the box with 3.
  for (int i = 0; i < 6; ++i) fill("Box_1_0", 0);
  EXPECT_EQ(heard, "cannot cannot full full ");
  EXPECT_EQ(SavedUnits(0), 8);
  EXPECT_EQ(Saved("/boxContainerPrefs/boxData/0/quantity"), 3);
  // Filling by staff must not bring up the price popup in front of the player.
  EXPECT_FALSE(PopupSetPrice::Instance());

  FillProductItem& loaves = *BoxNamed("Box_1_2").fillProductItem;
  // The box is still pointed at compartment 1 by the last fill, so this takes back the unit put
  // there. The box is full again and the compartment is at 6.
  loaves.PutInBox([] {});
  EXPECT_EQ(loaves.GetProductCountPut(), "6/6");
  EXPECT_EQ(SavedUnits(1), 6);
}

TEST_F(StockTest, TheTestFillSkipsCompartmentsWithoutAProduct) {
  Launch();
  // The event fills all compartments at once. One that has no product yet offers nothing to fill
  // it with and has to stay empty.
  GameEvent::FillAll.Raise();
  StepSeconds(2);
  EXPECT_EQ(SavedUnits(0), 8);
  EXPECT_EQ(Area(0).ProductItems().size(), 8);
  EXPECT_TRUE(Area(2).CheckEmptyProduct());
}

// The pool hands the same object out again. Were it still marked as aimed at, the next tap of the
// hand would fly it across the store into a hand that the game believes is free.
TEST_F(StockTest, ABoxThatGoesWhileAimedAtComesBackUnaimed) {
  Launch();
  SceneObject& box = BoxNamed("Box_1_0").Object();
  box.Get<BoxRaycast>()->OnEnter();
  // The box goes without OnExit having been called, so being aimed at has to end with the despawn
  // itself.
  Pool::Named(Box::kPool).Despawn(box);
  StepFrames();
  SceneObject& again = Pool::Named(Box::kPool).Spawn("Box_1", {3.7f, 0.12f, -8.8f}, kNoRotation);
  // If the pool handed out another object, the checks below would pass without testing anything.
  ASSERT_EQ(&again, &box) << "the test needs the pool to reuse the box";
  StepFrames();
  GamePlayEvent::HandSelectButton.Raise(0);
  EXPECT_FALSE(IdentifyObjects::Instance()->boxInHand);
  EXPECT_FALSE(again.Get<BoxRaycast>()->pickUp);
}

TEST_F(StockTest, ABoxFromThePoolLaysItsSpotsOutAnewForOtherGoods) {
  Launch();
  FillProductItem& contents = *BoxNamed("Box_1_0").Object().Get<FillProductItem>();
  // Goods that stand 4 x 2, 4 x 3 and 3 x 2 in a box, and the first again.
  for (const int product : {64, 78, 19, 64}) {
    // A frame after each load lets the change of spots take effect before the next product is laid
    // out.
    contents.LoadProduct(product, true);
    StepFrames();
  }
  // The most that one layout needs, 4 x 3, and not the sum of all four, which would be 8 + 12 + 6
  // + 8 = 34. Spots are reused from one product to the next.
  EXPECT_EQ(contents.spots->Object().ChildCount(), 12) << "spots gather with every product";
  int taken = 0;
  for (const Ref<SceneObject>& spot : contents.spots->Object().Children()) {
    const Ref<SpotPlaceProduct> place = spot->Get<SpotPlaceProduct>();
    if (!place->isHaveProduct) continue;
    ++taken;
    // Each filled spot has to belong to the layout of the last product. One left filled by an
    // earlier product would show another size.
    EXPECT_EQ(place->typeSizeContain, TypeSizeContain::_4x2x1);
  }
  EXPECT_GT(taken, 0);
  EXPECT_EQ(taken, contents.GetQuantityInBox());
}

TEST_F(StockTest, ALineArrivesOneBoxASecondAndARackedOneIsNotListedAsLoose) {
  Launch();
  const auto& loose = DeliveryController::Instance()->boxOutSide;
  const std::size_t before = loose.size();
  Deliver(3);
  // The first of the three boxes comes at once and joins the five of the save.
  EXPECT_EQ(SavedBoxes(), 6);
  // Racks the new box straight away, before it has had time to be listed as loose.
  Row(0).PutInShelf(BoxNamed("Box_1_5"), {}, true);
  StepSeconds(1.5);
  // The second box is recorded by now, yet the loose list is no longer than before the order.
  // Three seconds later it holds the two boxes that were not racked.
  EXPECT_EQ(SavedBoxes(), 7);
  EXPECT_EQ(loose.size(), before);
  StepSeconds(3);
  EXPECT_EQ(loose.size(), before + 2);
  // The count is the next free id and not the number of boxes here: the deliveries took 5, 6 and
  // 7.
  EXPECT_EQ(Saved("/boxContainerPrefs/boxCount"), 8);
}

TEST_F(StockTest, NoPaidBoxIsLostHoweverTheGameIsLeft) {
  // Each entry leaves or interrupts the game in another way, from a proper quit to a kill, a bare
  // save, a pause and a reload of the scene. Where the way ends the game, it launches it again.
  const std::function<void()> ways[] = {[&] { Relaunch(); },
                                        [&] {
                                          Play("pause\nkill");
                                          Launch();
                                        },
                                        [&] {
                                          DataManager::Instance()->OnSaveData();
                                          Play("kill");
                                          Launch();
                                        },
                                        [&] { DataManager::Instance()->OnSaveData(); },
                                        [&] { Play("pause\nresume"); },
                                        [&] { Scenes::Load("Gameplay"); }};
  Launch();
  for (const auto& leave : ways) {
    // Read anew on each pass, because the boxes of the earlier passes stay in the same save.
    const int before = SavedBoxes();
    Deliver(8);
    // One box comes each second, so two of the eight have arrived and six are still to come when
    // the game is left.
    StepSeconds(1.5);
    leave();
    StepSeconds(9);
    // Equality catches a box delivered twice as well as a lost one, and the next check asks the
    // same of the boxes standing in the world.
    EXPECT_EQ(SavedBoxes(), before + 8);
    EXPECT_EQ(DeliveryController::Instance()->boxParent->ChildCount(), before + 8);
  }
}

TEST_F(StockTest, GoodsAreConservedWhereverASaveAndAKillFall) {
  // Adds up the units in boxes and on shelves from the game's data. Rack compartments are left
  // out, as their quantity is a number of boxes whose contents are counted already.
  const auto unitsInSave = [] {
    const GameData& game = DataManager::Instance()->Data();
    int units = 0;
    for (const auto& [key, box] : game.boxContainerPrefs.boxDataContainer) units += box.quantity;
    for (const auto& [key, shelf] : game.shelfContainerPrefs.shelfDataContainer) {
      for (const auto& held : shelf.compartments) {
        if (!shelf.isWarehouse) units += held.productQuantity;
      }
    }
    return units;
  };
  // Looks the box and the compartment up at each call, because every launch builds them anew and a
  // reference kept from before would point at what is gone.
  const auto aimedContents = []() -> FillProductItem& {
    FillProductItem& contents = *BoxNamed("Box_1_0").fillProductItem;
    contents.areaStorage = Area(5);
    return contents;
  };
  const std::function<void()> moves[] = {[&] { aimedContents().Fill([] {}); },
                                         [&] { aimedContents().FillStaff([] {}, [] {}); },
                                         [&] { aimedContents().PutInBox([] {}); },
                                         [] { Row(0).PutInShelf(BoxNamed("Box_1_1"), {}, true); }};
  Launch();
  const int units = unitsInSave();
  for (const auto& move : moves) {
    move();
    // Only a tenth of a second, so that the save and the kill fall while the goods are still on
    // their way.
    StepSeconds(0.1);
    DataManager::Instance()->OnSaveData();
    Play("kill");
    Launch();
    StepSeconds(2.5);
    EXPECT_EQ(unitsInSave(), units);
  }
  // Fill and FillStaff each put one unit in, and PutInBox took one back: 1 + 1 - 1 = 1. So the
  // moves did happen, and the equal totals are not those of a game in which nothing moved.
  EXPECT_EQ(SavedUnits(5), 1);
}

TEST_F(StockTest, ABoxWearsTheCoverOfItsKindAndItsLidTurnsBackFromWhereItIs) {
  Launch();
  for (const char* name : {"Box_1_0", "Box_Fruit_3"}) {
    Box& box = BoxNamed(name);
    // Collects all covers that are switched on. Comparing with a list of one checks that the right
    // cover shows and that no other shows with it.
    std::vector<TypeContain> shown;
    const Ref<SceneObject> model = box.Get<ObjectDisplayLoader>()->Display();
    for (const auto& cover : model->GetAllInChildren<CoverBox>(Inactive::Include)) {
      if (cover->Object().IsActiveSelf()) shown.push_back(cover->typeContain);
    }
    EXPECT_EQ(shown, std::vector{box.shelfType}) << name;
  }

  Box& box = BoxNamed("Box_1_0");
  const SceneObject& flap = *box.Object().Find("FrontFlap");
  box.Get<GameItemStatus>()->OpenBox(true);
  // Stops the opening partway, so that the closing has to start from an angle in between.
  StepSeconds(0.1);
  const float opened = flap.LocalEuler().x;
  EXPECT_GT(opened, 30);
  box.Get<GameItemStatus>()->OpenBox(false);
  StepFrames();
  EXPECT_LT(flap.LocalEuler().x, opened);
  // After one frame of closing the flap may have moved only a little. Had it reached 40 degrees,
  // it must now be between 20 and 40; a jump to fully open or to shut would fall outside.
  EXPECT_GT(flap.LocalEuler().x, opened / 2);
  StepSeconds(0.5);
  EXPECT_NEAR(flap.LocalEuler().x, 0, 0.01f);
}

TEST_F(StockTest, ABoxWhoseRecordIsGoneIsNeverWrittenAgain) {
  Launch();
  Box& box = BoxNamed("Box_1_1");
  box.DeleteData();
  // Lifted so that it falls and lands after its record is gone. Neither the landing nor the direct
  // SaveData below may bring the record back.
  box.Object().SetPosition({0, 3, 0});
  StepSeconds(1.5);
  box.SaveData();
  EXPECT_EQ(SavedBoxes(), 4);
  const Json keys = Saved("/boxContainerPrefs/boxKey");
  for (const Json& key : keys.Items()) EXPECT_NE(key, Json("Box_1_1"));
}

TEST_F(StockTest, ARowAimedAtShowsWhetherTheCarriedBoxBelongsThere) {
  Launch();
  const std::vector<Ref<Outline>> rowOutlines =
      Row(0).Object().GetAllInChildren<Outline>(Inactive::Include);
  ASSERT_FALSE(rowOutlines.empty());
  // Gives the row a product, since an empty row would have nothing for a carried box to agree or
  // disagree with.
  Row(0).PutInShelf(BoxNamed("Box_1_0"), {}, true);
  StepSeconds(1);
  WarehouseRaycast& row = *Row(0).Get<WarehouseRaycast>();
  IdentifyObjects& aim = *IdentifyObjects::Instance();
  // Every outline in the row must be lit and have this colour. all_of is true for an empty list,
  // which is why the list was checked above.
  const auto rowShows = [&](Color color) {
    return std::ranges::all_of(rowOutlines, [&](const auto& each) {
      return each->IsHighlighted() && each->color == color;
    });
  };

  // Empty hands: the whole rack, which a hold would move.
  row.OnEnter();
  EXPECT_TRUE(row.warehouseEffect->IsHighlighted());
  ASSERT_TRUE(PopupForceNotification::Instance());
  EXPECT_EQ(PopupForceNotification::Instance()->currentContent, NotiScript::moveShelf);
  row.OnExit();
  EXPECT_FALSE(row.warehouseEffect->IsHighlighted());
  EXPECT_FALSE(PopupForceNotification::Instance());

  // The fruit box does not belong in the row and turns it red. Box_1_1 holds the same product as
  // the box already there and turns it green.
  const struct {
    const char* carried;
    Color color;
  } cases[] = {{"Box_Fruit_3", {1, 0, 0, 1}}, {"Box_1_1", {0, 1, 0, 1}}};
  for (const auto& each : cases) {
    // Put into the hand by assignment, without the flight of a real pick-up, so the aim can be
    // tested at once.
    aim.boxInHand = BoxNamed(each.carried).Object();
    row.OnEnter();
    EXPECT_TRUE(rowShows(each.color)) << each.carried;
    EXPECT_FALSE(row.warehouseEffect->IsHighlighted());
    row.OnExit();
    EXPECT_TRUE(
        std::ranges::none_of(rowOutlines, [](const auto& o) { return o->IsHighlighted(); }));
  }
  // Empties the hand again, as the box was never properly picked up.
  aim.boxInHand = nullptr;
}

// What is aimed at stands in plain view, so its outline is hidden by what stands in front of it;
// only the outline of a thing being moved, which may be behind others, shows through them.
TEST_F(StockTest, OnlyAThingBeingMovedIsOutlinedThroughWhatStandsBeforeIt) {
  Launch();
  StepSeconds(1);
  // Returns the onTop flag of each lit outline. Comparing with a list of one therefore also checks
  // that exactly one outline is lit.
  const auto lit = [](const SceneObject& thing) {
    std::vector<bool> onTop;
    for (const Ref<Outline>& each : thing.GetAllInChildren<Outline>(Inactive::Include)) {
      if (each->IsHighlighted()) onTop.push_back(each->onTop);
    }
    return onTop;
  };
  const std::vector<bool> plain{false}, through{true};
  SceneObject& shelf = BigShelf().Object();
  ShelvesRaycast& compartment = *BigShelf().shelvesCompartment[0]->Get<ShelvesRaycast>();
  compartment.OnEnter();
  EXPECT_EQ(lit(shelf), plain) << "the shelf's model";
  compartment.OnExit();
  WarehouseRaycast& row = *Row(0).Get<WarehouseRaycast>();
  row.OnEnter();
  EXPECT_EQ(lit(row.warehouseEffect->Object()), plain) << "the rack";
  row.OnExit();
  ProductRaycast& unit = *Scenes::Root().GetInChildren<ProductRaycast>(Inactive::Include);
  unit.ActiveHighlight(true);
  EXPECT_EQ(lit(unit.Object()), plain) << "a unit on the belt";
  unit.ActiveHighlight(false);

  // The flag that goes with a move lights the shelf another way than aiming does, and all outlines
  // it lights must show through other things.
  shelf.Get<GameItemStatus>()->IsHighlighted(true);
  const std::vector<bool> moved = lit(shelf);
  EXPECT_FALSE(moved.empty());
  EXPECT_TRUE(std::ranges::all_of(moved, std::identity{})) << "the shelf as it is moved";
}

// A box put into a rack is counted on the label and in the rack's save once it has settled.
TEST_F(StockTest, ARackCountsABoxOnceItHasSettled) {
  Launch();
  // Lets the restore finish, so that the count read next is the settled one.
  StepSeconds(2.5);
  const std::string count = "/shelfContainerPrefs/values/2/_compartments/0/_productQuantity";
  ASSERT_EQ(Saved(count), 0);
  Row(0).PutInShelf(BoxNamed("Box_1_0"), {}, true);
  // After a quarter of a second the box is still on its way and not counted; after half a second
  // it is.
  StepSeconds(0.25);
  EXPECT_EQ(Saved(count), 0);
  StepSeconds(0.25);
  EXPECT_EQ(Saved(count), 1);
}

// The broom is in the hand, and the box's record gone, at the end of the tap's frame; the box
// itself goes at the end of the next one.
TEST_F(StockTest, ABroomBoxHandsItsBroomOverAndGoesAFrameLater) {
  Launch();
  ItemCart line;
  line.itemCartID = static_cast<int>(ItemCartType::Furnite);
  line.number = 1;
  line.shelfType = TypeContain::Broom;
  line.shelfSize = ShelfSize::None;
  line.spawnInStore = true;
  GamePlayEvent::DeliveryComplete.Raise(line);
  StepSeconds(1.5);
  Ref<BoxFunitureRaycast> box;
  for (const auto& each :
       DeliveryController::Instance()->boxParent->GetAllInChildren<BoxFunitureRaycast>()) {
    if (each->Get<Box>()->shelfType == TypeContain::Broom) box = each;
  }
  ASSERT_TRUE(box);
  // Counted once the broom box has arrived, so its own record is included and the drop by one
  // below is that record.
  const int boxes = SavedBoxes();
  box->Selected(0);
  // The call itself removes nothing. The record goes during the next frame and the object in the
  // one after, so code that runs in the tap's frame still finds both.
  EXPECT_EQ(SavedBoxes(), boxes);
  StepFrames();
  EXPECT_EQ(SavedBoxes(), boxes - 1);
  EXPECT_TRUE(box->Object().IsActive());
  StepFrames();
  EXPECT_FALSE(box->Object().IsActive());
}

TEST_F(StockTest, AnEmptyBoxInARackIsNotRubbish) {
  Play("set /boxContainerPrefs/boxData/0/quantity 0");
  Launch();
  DeliveryController& delivery = *DeliveryController::Instance();
  // Includes Box_1_0, which was emptied in the save and still lies loose.
  const int rubbish = delivery.CntGarbage();
  Row(0).PutInShelf(BoxNamed("Box_1_0"), {}, true);
  // Drops at once, without a frame in between, so a clean-up right after the racking already
  // passes the box by.
  EXPECT_EQ(delivery.CntGarbage(), rubbish - 1);
  delivery.CleanGarbage();
  EXPECT_TRUE(Row(0).GetBox()->Object().IsActive());
}

TEST_F(StockTest, TheEmptyBoxOfTheThrowingLessonIsNotClearedAway) {
  Play("set /boxContainerPrefs/boxData/0/quantity 0\nset /tutorialPrefs/throwBox false");
  Launch();
  DeliveryController& delivery = *DeliveryController::Instance();
  const SceneObject& box = BoxNamed("Box_1_0").Object();
  // The box is empty and loose, but while throwBox is false it does not count as garbage. The same
  // box counts as soon as the flag is set below, with no relaunch.
  EXPECT_EQ(delivery.CntGarbage(), 0);
  delivery.CleanGarbage();
  EXPECT_TRUE(box.IsActive());

  DataManager::Instance()->TutorialPrefs().throwBox = true;
  EXPECT_EQ(delivery.CntGarbage(), 1);
  delivery.CleanGarbage();
  EXPECT_FALSE(box.IsActive());
}

// A save closed after the order lesson may still count no guided delivery: the boot repairs the
// count, and neither the boxes of the save nor the reward box on its spot may glow for the lesson.
TEST_F(StockTest, BoxesGlowForTheFirstLessonOnlyAsTheRepairedFlagsSay) {
  // Both cases start with no guided delivery counted. Only the order flag differs, so it alone
  // decides whether the boxes glow.
  const struct {
    bool orderDone;
    bool glows;
  } cases[] = {{true, false}, {false, true}};
  for (const auto& each : cases) {
    Play(fmt::format("set /tutorialPrefs/boxSpawn 0\nset /tutorialPrefs/order {}", each.orderDone));
    Launch();
    StepSeconds(1);
    const Ref<BoxRaycast> reward = BoxAdsRewardManager::Instance()->boxRewardRaycast->BoxReward;
    ASSERT_TRUE(reward) << "the test needs the reward box out";
    // One box comes from the save and the other from the reward spot. They are set up by different
    // code and have to reach the same answer.
    for (const SceneObject* box : {&BoxNamed("Box_1_0").Object(), &reward->Object()}) {
      const std::vector<Ref<Outline>> outlines = box->GetAllInChildren<Outline>(Inactive::Include);
      ASSERT_FALSE(outlines.empty());
      for (const Ref<Outline>& outline : outlines) {
        // Lit and in the lesson's colour, both together. Where no glow is expected, an outline may
        // still be lit in another colour.
        EXPECT_EQ(outline->IsHighlighted() && outline->color == ItemRaycast::kTutorialOutline,
                  each.glows)
            << box->name << (each.orderDone ? " after" : " before") << " the order";
      }
    }
    Quit();
  }
}

TEST_F(StockTest, TheLongestOrderComesToRestNearTheBay) {
  Launch();
  Deliver(30);
  // At one box a second the thirtieth comes after 29 seconds, which leaves some 16 for the pile to
  // come to rest.
  StepSeconds(45);
  const DeliveryController& delivery = *DeliveryController::Instance();
  // Ids go on from the five boxes of the save, so the thirty delivered ones are 5 to 34.
  for (int id = 5; id < 35; ++id) {
    const SceneObject& box = BoxNamed("Box_1_" + std::to_string(id)).Object();
    EXPECT_TRUE(box.Get<RigidBody>()->IsSleeping()) << box.name;
    EXPECT_GT(box.Position().y, 0) << box.name;
    EXPECT_LT(glm::distance(box.Position(), delivery.spawnBoxTrans[0]->Position()), 5) << box.name;
  }
}

TEST_F(StockTest, TheBonusRackArrivesAfterADecoration) {
  Launch();
  // The cart id makes this line a decoration, whatever product id it carries; its record is saved
  // with item type 2.
  Deliver(1, 203);
  const Box& bonus = DeliveryController::Instance()->SpawnWarehouseBox();
  // The bonus box does not come where the first of the delivery points is but at the last one in
  // the list.
  EXPECT_EQ(bonus.Object().Position(),
            DeliveryController::Instance()->spawnBoxTrans.back()->Position());
  // Records are in order of arrival: index 5 is the decoration and index 6 the rack. Each must
  // have kept the values of its own line.
  EXPECT_EQ(Saved("/boxContainerPrefs/boxData/5/_boxItemType"), 2);
  EXPECT_EQ(Saved("/boxContainerPrefs/boxData/6/_shelfType"), 6);
}

TEST_F(StockTest, RackBoxesComeBackPackedAndThoseWithoutAPlaceGo) {
  // Two in one row, then one of another product in that row, and one in a rack that was sold.
  for (const int box : {0, 1, 2, 3}) {
    // All four records claim column 3. Boxes 0 to 2 name the rack that exists, and box 3 names
    // rack 7, which does not.
    const std::string record = "set /boxContainerPrefs/boxData/" + std::to_string(box);
    Play(record + "/_inStorage true\n" + record + "/idColumn 3\n" + record + "/idShelf " +
         (box == 3 ? "7" : "100003"));
  }
  Launch();
  StepSeconds(2.5);
  // Box_1_2 holds another product than the row it was in, and the rack of Box_Fruit_3 is gone, so
  // both records are dropped. Box_15_4 was not touched.
  EXPECT_EQ(Saved("/boxContainerPrefs/boxKey").Dump(), R"(["Box_1_0","Box_1_1","Box_15_4"])");
  // The saved column 3 is not kept: the boxes close up from column 0 in the order of their
  // records.
  EXPECT_EQ(BoxNamed("Box_1_0").idColumn, 0);
  EXPECT_EQ(BoxNamed("Box_1_1").idColumn, 1);
  EXPECT_EQ(Saved("/shelfContainerPrefs/values/2/_compartments/0/_productQuantity"), 2);
}

TEST_F(StockTest, ARowThatABoxDoesNotFitStaysFree) {
  Launch();
  // Lowers the room of the row, so that the first box is too tall for it while the fruit box still
  // goes in.
  Row(0).room.y = 0.2f;
  Row(0).PutInShelf(BoxNamed("Box_1_0"), {}, true);
  EXPECT_FALSE(Row(0).GetBox());
  Row(0).PutInShelf(BoxNamed("Box_Fruit_3"), {}, true);
  // The row takes the product of the box that fitted. Had the refused box left its own product
  // behind, the row would be held for goods that are not there.
  EXPECT_EQ(Row(0).idProduct, 1);
}

TEST_F(StockTest, ADeliveryDoesNotDisturbAMove) {
  Launch();
  ShelfMovement& movement = *BigShelf().Get<ShelfMovement>();
  movement.OnStartMovement(false);
  // A place where the shelf may not be put down. The step that follows lets the movement judge it.
  BigShelf().Object().SetPosition({-1.7f, 0, -5.4f});
  StepSeconds(0.1);
  EXPECT_FALSE(movement.isValid);
  Deliver(1);
  // Long enough for the delivered box to appear. Its arrival must not turn the verdict on the
  // moving shelf to valid.
  StepSeconds(0.5);
  EXPECT_FALSE(movement.isValid);
  // A free place has to turn the verdict back, which shows that the move was still being judged
  // and had not simply stopped.
  BigShelf().Object().SetPosition({0, 0, -8});
  StepSeconds(0.1);
  EXPECT_TRUE(movement.isValid);
}

TEST_F(StockTest, DamagedRecordsStopNoOthers) {
  // Both messages are expected here, as the records below are spoiled on purpose.
  AllowError("Extract Key Error");
  AllowError("no known kind");
  // A kind that does not exist, and a size and kind that the tables have no fixture of, whose
  // record stays for a game that has one.
  Play(R"(set /shelfContainerPrefs/keys ["Big_Shelf", "Huge_Sofa_5", "Small_Warehouse_shelves_9"]
          set /boxContainerPrefs/boxKey/0 "Box_1"
          set /boxContainerPrefs/boxData/1/quantity 500
          set /boxContainerPrefs/boxData/4/_boxItemType 0
          set /boxContainerPrefs/boxData/4/isBoxFuniture true)");
  Launch();
  // Of the three keys, one has no id and one names no known kind. Just the rack with id 9 is
  // built, after two bad records that came before it.
  EXPECT_EQ(ShelfManager::Instance()->shelves.size(), 1);
  EXPECT_EQ(ShelfManager::Instance()->shelfInStorages.at(0)->id, 9);
  Quit();
  Play(R"(set /shelfContainerPrefs/keys/1 "Super_Large_2_Layer_Shelf_5")");
  Launch();
  EXPECT_EQ(ShelfManager::Instance()->shelves.size(), 1);
  // A valid key without a matching fixture builds nothing, but its record must not be removed from
  // the save.
  EXPECT_EQ(Saved("/shelfContainerPrefs/keys/1"), Json("Super_Large_2_Layer_Shelf_5"));
  EXPECT_EQ(DeliveryController::Instance()->boxParent->ChildCount(), 5);
  EXPECT_EQ(SavedBoxes(), 5);
  // The saved quantity of 500 is cut to the eight units that the box has room for.
  EXPECT_EQ(BoxNamed("Box_1_1").fillProductItem->GetProductCountPut(), "8/8");
  // The two fields of this record contradict each other: item type 0 beside a furniture flag. The
  // flag decides, and the box is built for furniture.
  EXPECT_TRUE(BoxNamed("Box_15_4").Get<BoxFuniture>());

  PopupManagerProduct::Show();
  StepSeconds(0.5);
  // The one fixture that stands is a rack, so the first page has no shelf to list, and the damaged
  // records must not add a row or stop the page.
  EXPECT_TRUE(PopupManagerProduct::Instance()->GetAllInChildren<ShelfManagerUI>().empty());
}

// A box of a product that the tables lack, loose or in a rack, may come from a newer table: it
// stays in the save as it was, and nothing stands in the world for it.
TEST_F(StockTest, ABoxOfAnUnknownProductIsKeptAsSavedAndNotBuilt) {
  AllowError("no known kind");
  // Box 1 lies loose with an id beyond the tables, and box 2 stands in a rack with product 0, so
  // both ways of restoring a box are covered.
  Play(R"(set /boxContainerPrefs/boxData/1/_idItem 9999
          set /boxContainerPrefs/boxData/2/_idItem 0
          set /boxContainerPrefs/boxData/2/_inStorage true
          set /boxContainerPrefs/boxData/2/idShelf 100003)");
  // As the game writes a record: every member, in text.
  const auto written = [](const Json& stored) {
    // Passing through the record type adds the members that the stored text left out, and passing
    // through text gives numbers the form they have when read from a save. Without both, equal
    // records could compare as different.
    BoxDTO record;
    FromJson(stored, record);
    return *Json::Parse(ToJson(record).Dump());
  };
  const Json saved = Saved("/boxContainerPrefs");
  // The second launch reads what the first one wrote, so a record changed or dropped in saving
  // would show here.
  for (int launch = 0; launch < 2; ++launch) {
    Launch();
    StepSeconds(3);
    EXPECT_FALSE(Scenes::Find("Box_1_1"));
    EXPECT_FALSE(Scenes::Find("Box_1_2"));
    EXPECT_TRUE(Scenes::Find("Box_1_0"));
    Quit();
    const Json boxes = Saved("/boxContainerPrefs");
    for (const int box : {1, 2}) {
      EXPECT_EQ(boxes["boxKey"][box], saved["boxKey"][box]);
      EXPECT_EQ(boxes["boxData"][box], written(saved["boxData"][box])) << box;
    }
  }
}

// A damaged record is no crash: each is one warning that names it and says why, and the store
// comes back around it.
TEST_F(StockTest, EachDamagedRecordIsOneWarningAndNoneACrash) {
  Play(R"(load tests/saves/late.json
          set /boxContainerPrefs/boxData/0/_idItem 9999
          set /shelfContainerPrefs/keys/0 "Huge_Sofa_100001"
          set /shelfContainerPrefs/keys/1 "Middle_Shelf"
          set /decorPrefs/keys ["Unicorn_1"]
          set /decorPrefs/values [{"id": 0}]
          set /cashRegisterContainerPrefs/values/1/cashierID 77
          set /cashRegisterContainerPrefs/values/1/cashierTimeRemain 100)");
  std::vector<LogEntry> logged;
  const Tracked listener;
  // Listening starts before the launch, as the warnings are written while the save is restored.
  Log::Written().Subscribe(listener, [&](const LogEntry& entry) { logged.push_back(entry); });
  Launch();
  StepSeconds(2);
  // The lambda writes to a local list, so the subscription ends as soon as the launch has been
  // recorded.
  Log::Written().Unsubscribe(listener);
  for (const std::string_view warning :
       {"The saved box Box_Fruit_1 holds product 9999, which is of no known kind",
        "The saved shelf Huge_Sofa_100001 is of no known kind", "Extract Key Error: Middle_Shelf",
        "The saved decoration Unicorn_1 is of no known kind",
        "CashRegister_1 has a cashier 77 whom no record describes"}) {
    // Exactly one entry with this level and this very text: a record that warned twice, or as an
    // error, would fail.
    EXPECT_EQ(std::ranges::count_if(logged,
                                    [&](const LogEntry& entry) {
                                      return entry.level == LogLevel::Warning &&
                                             entry.text == warning;
                                    }),
              1)
        << warning;
  }
  EXPECT_FALSE(std::ranges::any_of(logged, &LogEntry::IsError));
  EXPECT_FALSE(std::filesystem::exists(Profile() / "crashes"));
  EXPECT_EQ(ShelfManager::Instance()->shelves.size(), 58u);
}

// Where a damaged record would stand a shelf in the way, it stands where it fits instead, and the
// shelves whose records are sound stay exactly where they were.
using DamagedRecordTest = GameTest;

// Nothing that stands stands in the way in through the shop's door.
void ExpectTheDoorClear(const std::string& what) {
  // A space just inside the door. Only things tagged as shelves are faults there; walls and the
  // floor may reach into it, and triggers are ignored.
  const Vec3 passage{0, 1, -0.8f}, size{plan::kDoorWidth, 1.6f, 1.6f};
  for (const Ref<Collider>& in :
       Physics::OverlapBox(passage, size, kNoRotation, kAllLayers, Triggers::Ignore)) {
    EXPECT_NE(in->Object().tag, tags::kShelf) << what << ": " << in->Object().Path();
  }
}

TEST_F(DamagedRecordTest, AShelfThatWouldBlockTheWayStandsWhereItFits) {
  constexpr const char* kMoved = "Small_Fruit_Shelf_499922";
  // Fixtures with sound records and the places they are saved at. Moving the damaged shelf must
  // not shift either of them.
  const std::pair<const char*, Vec3> kept[] = {{"Big_Shelf_973901", {0.3f, 0, -5.5f}},
                                               {"Small_Fridge_640964", {-1.f, 0, -8.963415f}}};
  const std::pair<const char*, const char*> cases[] = {
      {"no position", "null"},
      {"in the shop's door", R"({"x": 0.2, "y": 0, "z": -0.4})"},
      {"in another shelf", R"({"x": 0.3, "y": 0, "z": -5.5})"},
      {"in a wall", R"({"x": -1.7, "y": 0, "z": 0})"},
      {"under the floor", R"({"x": -1.7, "y": -2, "z": -5.4})"},
      {"outside the world", R"({"x": 5000, "y": 0, "z": -5000})"},
  };
  // Each case loads the save afresh and spoils the position of one shelf alone, so no case
  // inherits the repair made by the one before.
  for (const auto& [what, position] : cases) {
    Play(fmt::format(
        "load tests/saves/tutorial-done.json\nset /shelfContainerPrefs/values/1/_position "
        "{}\nlaunch Gameplay\nwait 1",
        position));
    const Ref<BaseShelf> moved = ShelfManager::Instance()->CheckShelfExistInScene(kMoved);
    ASSERT_TRUE(moved) << what;
    const Vec3 now = moved->Object().Position();
    // The same function that judges fixtures elsewhere in these tests, so the new place is held to
    // the rule and not to fixed coordinates.
    EXPECT_TRUE(StandsWhereItFits(*moved->Get<ShelfMovement>())) << what;
    EXPECT_NEAR(now.y, 0, 0.01f) << what;
    // The place found is written back to the save, so the next launch starts from a sound record.
    EXPECT_EQ(Saved("/shelfContainerPrefs/values/1/_position/x"), Json(now.x)) << what;
    ExpectTheDoorClear(what);
    for (const auto& [name, where] : kept) {
      const Vec3 there =
          ShelfManager::Instance()->CheckShelfExistInScene(name)->Object().Position();
      EXPECT_LT(glm::distance(there, where), 0.001f) << what << ": " << name;
    }
    Kill();
  }
}

TEST_F(DamagedRecordTest, ARegisterWithoutAPlaceStandsWhereItFitsAndKeepsItsCashier) {
  Play(R"(load tests/saves/stocked_two_counters.json
          set /cashRegisterContainerPrefs/values/1/_position null
          set /cashRegisterContainerPrefs/values/1/cashierID 1
          set /cashRegisterContainerPrefs/values/1/cashierTimeRemain 100
          launch Gameplay
          wait 1)");
  const std::vector<Ref<CashRegister>>& registers = CashRegisterManager::Instance()->cashRegisters;
  ASSERT_EQ(registers.size(), 2);
  for (const Ref<CashRegister>& each : registers) {
    EXPECT_TRUE(StandsWhereItFits(*each->Get<ShelfMovement>())) << each->Object().name;
  }
  ExpectTheDoorClear("the register");
  const CashRegister& moved = *registers[1];
  // The null position has been replaced in the save by the place where the register now stands.
  EXPECT_EQ(Saved("/cashRegisterContainerPrefs/values/1/_position/z"),
            Json(moved.Object().Position().z));
  ASSERT_TRUE(moved.cashier);
  // The cashier has to be at the register's new place. One set down before the register moved
  // would be left behind.
  EXPECT_LT(glm::distance(moved.cashier->Object().Position(), moved.cashierTrans->Position()),
            0.01f);
}

TEST_F(DamagedRecordTest, DecorationsWithoutAPlaceOrInTheDoorStandWhereTheyFit) {
  // The first decoration has no position at all, and the second one lies in the doorway.
  Play(R"(load tests/saves/tutorial-done.json
          set /decorPrefs/decorCount 2
          set /decorPrefs/keys ["Potted_Palm_0", "Picnic_Table_1"]
          set /decorPrefs/values [{"id": 0}, {"id": 17, "position": {"x": 0.2, "y": 0, "z": -0.4}}]
          launch Gameplay
          wait 1)");
  const DecorObjectManager& decorations = *DecorObjectManager::Instance();
  ASSERT_EQ(decorations.decorsObject.size(), 2);
  // The decorations are built in the order of their records, so one index serves for both the
  // object and its saved position.
  for (int i = 0; i < 2; ++i) {
    const DecorObject& decor = *decorations.decorsObject[i];
    const Vec3 now = decor.Position();
    EXPECT_TRUE(StandsWhereItFits(*decor.Get<ShelfMovement>())) << decor.Object().name;
    EXPECT_EQ(Saved(fmt::format("/decorPrefs/values/{}/position/x", i)), Json(now.x))
        << decor.Object().name;
  }
  ExpectTheDoorClear("the decorations");
}

TEST_F(DamagedRecordTest, TheComputerSavedAcrossTheDoorStandsWhereItFits) {
  // The computer's position is kept beside the registers, at the top of their section and not in
  // their list of values.
  Play(R"(load tests/saves/tutorial-done.json
          set /cashRegisterContainerPrefs/position {"x": 0, "y": 0, "z": -0.3}
          launch Gameplay
          wait 1)");
  const SceneObject& computer = *Scenes::Find("Computer");
  EXPECT_TRUE(StandsWhereItFits(*computer.Get<ShelfMovement>()));
  ExpectTheDoorClear("the computer");
  const Vec3 now = computer.Position();
  EXPECT_EQ(Saved("/cashRegisterContainerPrefs/position/x"), Json(now.x));
  Quit();
  Play("launch Gameplay\nwait 1");
  // Compared exactly and without tolerance: a place that was found once must be accepted as it is
  // from then on.
  EXPECT_EQ(Scenes::Find("Computer")->Position(), now);
}

// One rule judges where a restored fixture stood and where it goes: what a launch moves stands
// apart at once, and the next launch moves nothing. A decoration gives way to the shelf it was
// saved in, and shelves that face each other across one aisle, as the full store's do, stay where
// they are.
TEST_F(DamagedRecordTest, WhatARestoreMovesStandsApartAndTheNextMovesNothing) {
  // Collects the saved position of each shelf, register and decoration under its key, so that two
  // states of the save can be compared as a whole.
  const auto places = [this] {
    std::map<std::string, Json> places;
    for (const auto& [section, member] : {std::pair{"/shelfContainerPrefs", "_position"},
                                          {"/cashRegisterContainerPrefs", "_position"},
                                          {"/decorPrefs", "position"}}) {
      const Json records = Saved(section);
      for (std::size_t i = 0; i < records["keys"].Size(); ++i) {
        places[records["keys"][i].AsText()] = records["values"][i][member];
      }
    }
    return places;
  };
  // So each stands where the next launch will judge that it fits.
  const auto expectAllFit = [] {
    std::vector<Ref<ShelfMovement>> fixtures;
    for (const auto& shelf : ShelfManager::Instance()->shelves)
      fixtures.push_back(shelf->Get<ShelfMovement>());
    for (const auto& till : CashRegisterManager::Instance()->cashRegisters)
      fixtures.push_back(till->Get<ShelfMovement>());
    for (const auto& decor : DecorObjectManager::Instance()->decorsObject)
      fixtures.push_back(decor->Get<ShelfMovement>());
    for (const Ref<ShelfMovement>& fixture : fixtures) {
      EXPECT_TRUE(StandsWhereItFits(*fixture)) << fixture->Object().name;
    }
  };
  Play("load tests/saves/late.json");
  const std::map<std::string, Json> stored = places();
  Play("launch Gameplay\nwait 1");
  expectAllFit();
  Quit();
  // All records of this save are sound, so a launch and a quit must write back the very same
  // positions.
  EXPECT_EQ(places(), stored);

  // The machine is saved at the exact place of the big shelf, so one of the two has to give way.
  Play(R"(load tests/saves/tutorial-done.json
          set /decorPrefs/decorCount 1
          set /decorPrefs/keys ["Gumball_Machine_0"]
          set /decorPrefs/values [{"id": 4, "position": {"x": 0.3, "y": 0, "z": -5.5}}]
          launch Gameplay
          wait 1)");
  const Ref<BaseShelf> shelf = ShelfManager::Instance()->CheckShelfExistInScene("Big_Shelf_973901");
  // The shelf keeps its saved place, and the decoration is the one that moves.
  EXPECT_LT(glm::distance(shelf->Object().Position(), {0.3f, 0, -5.5f}), 0.001f);
  const DecorObject& machine = *DecorObjectManager::Instance()->decorsObject.at(0);
  EXPECT_FALSE(machine.Get<ShelfMovement>()->collider->WorldSolid().Overlaps(
      shelf->Get<ShelfMovement>()->collider->WorldSolid()));
  expectAllFit();
  // The quit saves the places found. The launch that follows must agree with all of them, or
  // fixtures would wander a little with each start.
  Quit();
  const std::map<std::string, Json> moved = places();
  Play("launch Gameplay\nwait 1\nquit");
  EXPECT_EQ(places(), moved);
}

// A box under the floor or out past the town fell for ever, out of reach with its goods. Saved
// there, or fallen there in play, it comes back to where boxes of its kind arrive.
TEST_F(DamagedRecordTest, ABoxOutOfTheWorldComesBackWhereItsKindArrives) {
  Play(R"(load tests/saves/late.json
          set /boxContainerPrefs/boxData/1/_position/y -2.88
          set /boxContainerPrefs/boxData/0/_position {"x": 500, "y": 0.2, "z": 500}
          launch Gameplay
          wait 1)");
  // Fallen through the floor in play, past where it could be pushed back up.
  SceneObject& fallen = *Scenes::Find("Box_2_3");
  // Moved from where it lies to ten units lower, which is too deep for the physics to push it back
  // up onto the floor.
  fallen.SetPosition(fallen.Position() - Vec3{0, 10, 0});
  StepSeconds(3);
  // Each box with the index of its record and of the delivery point for its kind. The first two
  // were saved out of the world, and the third fell in play.
  const struct {
    const char* box;
    int index;
    int point;
  } cases[] = {{"Box_1_2", 1, 0}, {"Box_Fruit_1", 0, 1}, {"Box_2_3", 2, 2}};
  for (const auto& [name, index, point] : cases) {
    const Box& box = *Scenes::Find(name)->Get<Box>();
    const Vec3 at = box.Object().Position(), arrival = plan::kDeliveryPoints.at(point);
    // Measured on the floor plan alone; the height has its own, tighter check below.
    EXPECT_LT(glm::distance(Vec2(at.x, at.z), Vec2(arrival.x, arrival.z)), 1) << name;
    EXPECT_NEAR(at.y, arrival.y + 0.12f, 0.1f) << name;
    const std::string record = fmt::format("/boxContainerPrefs/boxData/{}", index);
    // Written where it touched down.
    EXPECT_NEAR(Saved(record + "/_position/y").AsFloat(), at.y, 0.05f) << name;
    // The goods come back with the box: a record of 8 units has to read 8/8.
    EXPECT_EQ(box.fillProductItem->GetProductCountPut(),
              fmt::format("{0}/{0}", Saved(record + "/quantity").AsInt()))
        << name;
  }
}

// What the hand may put down, the next launch leaves where it is, and what a launch leaves where it
// is, the hand may put down there again: around a register's queue, where a park bench turned once
// stood on the third spot, and at shelves that face each other across one aisle.
TEST_F(DamagedRecordTest, TheHandAndTheRestoreJudgeASpotAlike) {
  // Held there by hand, and then at rest.
  const auto verdicts = [this](ShelfMovement& movement, Vec3 at, float yaw) {
    // The hand judges first, while it holds the fixture there. After a short step the restore's
    // rule judges the same fixture at rest in the same place.
    const bool taken = HandTakes(movement, at, yaw);
    StepSeconds(0.04);
    return std::pair{taken, StandsWhereItFits(movement)};
  };
  Play("load tests/saves/tutorial-done.json\nlaunch Gameplay\nwait 1");
  DecorObjectManager& decorations = *DecorObjectManager::Instance();
  // Created away from the spots under test, and then moved to each of them in turn.
  decorations.CreatNewDecorObj(2, "Park_Bench", {0, 0, 8}, kNoRotation);
  ShelfMovement& bench = *decorations.NewDecorTransform()->Get<ShelfMovement>();
  const Vec3 thirdSpot = Scenes::Find("QueueSpot_2")->Position();
  // Over the third queue spot both have to refuse, as this is the place the sweep below is centred
  // on.
  EXPECT_EQ(verdicts(bench, {1.86f, 0, -4.28f}, 90), std::pair(false, false));
  const std::vector<Ref<CustomerPointBuy>> queue =
      Scenes::Find("CashRegister_0")->GetAllInChildren<CustomerPointBuy>();
  int taken = 0;
  // Turned either way, over a grid of points about the centre.
  const auto sweep = [&](Vec3 centre, Vec2 reach, Vec2 step) {
    // Both turns matter, since a long bench covers different ground when it is turned by 90
    // degrees.
    for (const float yaw : {0.f, 90.f}) {
      for (float dx = -reach.x; dx <= reach.x; dx += step.x) {
        for (float dz = -reach.y; dz <= reach.y; dz += step.y) {
          const Vec3 at = centre + Vec3{dx, 0, dz};
          const auto [hand, restore] = verdicts(bench, at, yaw);
          EXPECT_EQ(hand, restore) << "turned " << yaw << " at " << at.x << ", " << at.z;
          // Adds 1 for each place that the hand accepts. The total is checked at the end, since
          // two rules that refused everything would agree as well.
          taken += hand;
          if (!hand) continue;
          // Nor on any spot where a customer queues.
          for (const Ref<CustomerPointBuy>& spot : queue) {
            // Stands for a customer, half a unit wide and two tall. The centre is raised by one so
            // that the feet are on the spot.
            const Solid customer{.center = spot->Object().Position() + kUp,
                                 .halfSize = {0.25f, 1, 0.25f}};
            EXPECT_FALSE(bench.collider->WorldSolid().Overlaps(customer))
                << spot->Object().name << ": turned " << yaw << " at " << at.x << ", " << at.z;
          }
        }
      }
    }
  };
  sweep(thirdSpot, {0.8f, 0.8f}, {0.1f, 0.2f});
  // And where customers walk in through the shop's door, from the pavement.
  sweep({0, 0, 0.6f}, {2.4f, 1.8f}, {0.3f, 0.3f});
  EXPECT_GT(taken, 0) << "the bench fits somewhere";
  // Ends this game before another save is loaded for the shelves that face each other.
  Kill();

  Play("load tests/saves/late.json\nlaunch Gameplay\nwait 1");
  for (const char* name : {"Middle_Freezer_100046", "Small_Fruit_Shelf_100050"}) {
    const Ref<BaseShelf> shelf = ShelfManager::Instance()->CheckShelfExistInScene(name);
    ASSERT_TRUE(shelf) << name;
    const Vec3 where = shelf->Object().Position();
    // Held where it already stands, each shelf must be accepted by both, or the player could not
    // put it back after lifting it.
    EXPECT_EQ(verdicts(*shelf->Get<ShelfMovement>(), where, shelf->Object().Euler().y),
              std::pair(true, true))
        << name;
  }
}

// Where nothing fits, a restored fixture goes back into its box and keeps what its record held: the
// goods on a shelf come back as boxes of stock, the boxes of a rack are set down, and a timed
// cashier goes on at a register that stays.
class BoxedWhereNothingFitsTest : public GameTest {
 protected:
  // Of each product, the units on the shelves and in the boxes of the save.
  std::map<int, int> UnitsInStock() {
    std::map<int, int> units;
    const Json document = Saved("");
    const Json& shelves = document["shelfContainerPrefs"];
    for (std::size_t i = 0; i < shelves["keys"].Size(); ++i) {
      // A rack's compartments count its boxes.
      if (shelves["keys"][i].AsText().find("Warehouse") != std::string::npos) continue;
      for (const Json& compartment : shelves["values"][i]["_compartments"].Items()) {
        units[compartment["_productID"].AsInt()] += compartment["_productQuantity"].AsInt();
      }
    }
    for (const Json& box : document["boxContainerPrefs"]["boxData"].Items()) {
      // Boxes with furniture or decorations hold no stock, and their id fields do not name
      // products.
      if (box["_boxItemType"].AsInt() != static_cast<int>(BoxItemType::Product)) continue;
      units[box["_idItem"].AsInt()] += box["quantity"].AsInt();
    }
    // A compartment that ran empty leaves a product with 0 units, and it disappears with its
    // shelf. Without this step the maps before and after would differ although no goods were lost.
    std::erase_if(units, [](const auto& each) { return each.second == 0; });
    return units;
  }

  // The notice on the screen once every fixture has been judged.
  std::string told;

  // Launches the saved game with walls everywhere but around `keep` until every fixture has been
  // judged, and returns the units in stock that it started with.
  std::map<int, int> LaunchWithNoRoom(const std::function<Ref<SceneObject>()>& keep) {
    // Taken from the save before the launch, which already starts to put fixtures back into boxes.
    const std::map<int, int> before = UnitsInStock();
    LaunchScene("Gameplay");
    // The walls have to stand before the store is surveyed. If the launch came to survey earlier,
    // the fixtures would be judged without them and the test would mean nothing.
    EXPECT_FALSE(MarketManager::Instance()->IsSurveyed());
    Rect pocket{kZero, kZero};
    std::vector<Solid> room;
    // An empty reference means that nothing keeps its place; the pocket then stays a point at the
    // origin.
    if (const Ref<SceneObject> kept = keep()) {
      Bounds around;
      for (const Ref<Collider>& part : kept->Find("Obstacle")->GetAllInChildren<Collider>()) {
        room.push_back(part->WorldSolid());
        around.Include(room.back().Extent());
      }
      // A small margin around the fixture, so that the large walls do not touch what is to stay.
      pocket = {Vec2{around.min.x, around.min.z} - 0.05f, Vec2{around.max.x, around.max.z} + 0.05f};
    }
    const Rect town{{-40, -40}, {40, 40}};
    // Four rectangles around the pocket: all to its left, all to its right, and the strips before
    // and behind it. With an empty pocket the first two cover the whole town and the strips have
    // no width.
    std::vector<Rect> blocked = {{town.min, {pocket.min.x, town.max.y}},
                                 {{pocket.max.x, town.min.y}, town.max},
                                 {{pocket.min.x, town.min.y}, {pocket.max.x, pocket.min.y}},
                                 {{pocket.min.x, pocket.max.y}, {pocket.max.x, town.max.y}}};
    // Within the pocket, all but the room that it keeps, which need not be one box.
    constexpr float kCell = 0.1f;
    // Fills the pocket's corners with cells of 0.1 that overlap no part of the kept fixture.
    // Otherwise an L-shaped one would leave a free place inside its bounds.
    for (float x = pocket.min.x; x < pocket.max.x; x += kCell) {
      for (float z = pocket.min.y; z < pocket.max.y; z += kCell) {
        const Rect cell{{x, z}, {x + kCell, z + kCell}};
        const Solid solid{.center = {cell.Center().x, 1, cell.Center().y},
                          .halfSize = {kCell / 2, 1, kCell / 2}};
        if (std::ranges::none_of(room, [&](const Solid& part) { return part.Overlaps(solid); })) {
          blocked.push_back(cell);
        }
      }
    }
    std::vector<Ref<SceneObject>> walls;
    for (const Rect& part : blocked) {
      SceneObject& wall = Scenes::Root().AddChild("Wall", {part.Center().x, 1, part.Center().y});
      // The tag makes these count as walls when a place is judged; they need no other part of a
      // real one.
      wall.tag = tags::kWall;
      wall.Add<BoxCollider>(Vec3{part.Size().x, 2, part.Size().y}).SetTrigger();
      walls.emplace_back(wall);
    }
    StepSeconds(1);
    // Read while the notice is still up, before the three seconds that follow. With no notice the
    // text is empty.
    const Ref<PopupNotification> toast = PopupNotification::Instance();
    told = toast ? toast->content : "";
    // The walls have done their work once all fixtures are judged. They go before the boxes get
    // time to settle.
    for (const Ref<SceneObject>& wall : walls) wall->Destroy();
    // Past the time in which a box waits for its rack.
    StepSeconds(3);
    // Shows that the walls left no gap: if a single shelf had found a place, the tests would not
    // be about boxed fixtures.
    EXPECT_TRUE(ShelfManager::Instance()->shelves.empty());
    return before;
  }
};

TEST_F(BoxedWhereNothingFitsTest, AShelfGivesBackItsGoodsAndARegisterItsCashier) {
  // The second register lies outside the world and has a hired cashier with time left, and the
  // first one keeps its place.
  Play(R"(load tests/saves/stocked_two_counters.json
          set /cashRegisterContainerPrefs/values/1/_position {"x": 5000, "y": 0, "z": -5000}
          set /cashRegisterContainerPrefs/values/1/cashierID 1
          set /cashRegisterContainerPrefs/values/1/cashierTimeRemain 100
          set /cashRegisterContainerPrefs/values/1/cashierName "Ada")");
  const std::map<int, int> before = LaunchWithNoRoom(
      [] { return Ref(CashRegisterManager::Instance()->cashRegisters.at(0)->Object()); });
  EXPECT_EQ(UnitsInStock(), before);
  ASSERT_EQ(CashRegisterManager::Instance()->cashRegisters.size(), 1);
  EXPECT_TRUE(CashRegisterManager::Instance()->cashRegisters.at(0)->cashier);
  // Only the first register is still recorded, and the cashier's id, time and name have moved over
  // to it.
  EXPECT_EQ(Saved("/cashRegisterContainerPrefs/keys"), Json::Array({"CashRegister_0"}));
  EXPECT_EQ(Saved("/cashRegisterContainerPrefs/values/0/cashierID"), 1);
  EXPECT_EQ(Saved("/cashRegisterContainerPrefs/values/0/cashierTimeRemain"), 100);
  EXPECT_EQ(Saved("/cashRegisterContainerPrefs/values/0/cashierName"), "Ada");
  int fixtures = 0;
  const Json boxes = Saved("/boxContainerPrefs/boxData");
  // Counts the boxes that hold a fixture: those of the shelves and that of the second register.
  for (const Json& box : boxes.Items()) {
    fixtures += box["_boxItemType"].AsInt() == static_cast<int>(BoxItemType::Funiture);
  }
  EXPECT_EQ(fixtures, 5);
}

// What cannot be kept is told, and the plain notices of the fixtures boxed after it leave that up.
TEST_F(BoxedWhereNothingFitsTest, WhatIsLostIsTold) {
  // In the first case the cashier has no register left to move to, and in the second the shelf's
  // upgrade does not fit into a box. Each loss has its own notice.
  const std::pair<const char*, NotiScript::Key> cases[] = {
      {"set /cashRegisterContainerPrefs/values/0/cashierID 1\n"
       "set /cashRegisterContainerPrefs/values/0/cashierTimeRemain 100",
       NotiScript::itemReturnedBoxCashierGone},
      {"set /shelfContainerPrefs/values/0/currentLevel 2", NotiScript::itemReturnedBoxUpgradesLost},
  };
  for (const auto& [edits, notice] : cases) {
    Play(fmt::format("load tests/saves/stocked_two_counters.json\n{}", edits));
    // Nothing is kept, so every fixture is boxed and several notices compete for the screen; the
    // one about the loss must still be there.
    LaunchWithNoRoom([] { return Ref<SceneObject>(); });
    EXPECT_EQ(told, notice) << edits;
    Kill();
  }
}

TEST_F(BoxedWhereNothingFitsTest, TheBoxesOfARackAreSetDown) {
  // Two boxes are saved as standing in the stockroom's rack, which is about to be boxed itself.
  Play(R"(load tests/saves/stockroom.json
          set /boxContainerPrefs/boxData/0/_inStorage true
          set /boxContainerPrefs/boxData/0/idShelf 100003
          set /boxContainerPrefs/boxData/1/_inStorage true
          set /boxContainerPrefs/boxData/1/idShelf 100003)");
  const std::map<int, int> before = LaunchWithNoRoom([] { return Ref<SceneObject>(); });
  EXPECT_EQ(UnitsInStock(), before);
  // The boxes must be recorded as loose. If they still named the rack, the next launch would look
  // for a rack that is no longer there.
  for (const char* box : {"/boxContainerPrefs/boxData/0", "/boxContainerPrefs/boxData/1"}) {
    EXPECT_EQ(Saved(fmt::format("{}/_inStorage", box)), false) << box;
  }
}

TEST_F(BoxedWhereNothingFitsTest, ThePiecesOnADecorationShelfGoIntoBoxesOfTheirOwn) {
  // In decorIndex, -1 is a free place, so the shelf holds one piece, at its second place.
  Play(R"(load tests/saves/decorations.json
          set /shelfContainerPrefs/values/3/decorIndex [-1, 0, -1, -1]
          set /decorPrefs/decorCount 1
          set /decorPrefs/keys ["Little_Cactus_0"]
          set /decorPrefs/values [{"id": 13}])");
  LaunchWithNoRoom([] { return Ref<SceneObject>(); });
  // No decoration may still be recorded as standing. The pieces are found again by name among the
  // saved boxes.
  EXPECT_EQ(Saved("/decorPrefs/keys"), Json::Array());
  int cacti = 0;
  const Json boxes = Saved("/boxContainerPrefs/boxData");
  for (const Json& box : boxes.Items()) cacti += box["decorName"] == "Little_Cactus";
  EXPECT_EQ(cacti, 2);
}

}  // namespace
}  // namespace dunholt
