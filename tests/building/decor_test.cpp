/*
 * Checks decorations, house furniture, the decoration shelf, roof colours and the shop sign in a
 * running scene started from a saved game. A scene test edits the save first and launches
 * afterwards, because saved pieces are restored while the scene starts. It then calls the managers
 * directly or taps through the screens, and reads the outcome from live objects or, with `expect`,
 * from the save. The resale price is plain arithmetic and needs no scene.
 */
#include "building/decor/decor_object.h"
#include "building/decor/decor_popups.h"
#include "building/decor/shelf_decor.h"
#include "building/exterior/roof_color_shop.h"
#include "building/furniture/furniture_popups.h"
#include "building/furniture/house_furniture_object.h"
#include "building/sections/seaction_item.h"
#include "customers/store/market_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "shell/config/product_container.h"
#include "shell/save/data_manager.h"
#include "shell/save/world_prefs.h"
#include "stock/shelves/shelf_manager.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

class DecorTest : public GameTest {
 protected:
  // `setUp` runs between the load and the launch, so its edits are already in the save when the
  // scene restores from it.
  void Launch(const std::string& setUp = "") {
    Play("load tests/saves/decorations.json\n" + setUp + "\nlaunch Gameplay\nwait 0.5");
  }
  static DecorObjectManager& Decorations() { return *DecorObjectManager::Instance(); }
  // Ids count from 1 and the list from 0, so id 3 reads index 2.
  static SeactionItem& Section(int id) { return *MarketManager::Instance()->sections.at(id - 1); }
  // Takes the first shelf that carries a ShelfDecor. It returns a reference and so cannot answer
  // with null; a save without such a shelf ends the test with an exception instead.
  static ShelfDecor& DecorShelf() {
    for (const Ref<BaseShelf>& shelf : ShelfManager::Instance()->shelves) {
      if (const Ref<ShelfDecor> slots = shelf->Get<ShelfDecor>()) return *slots;
    }
    throw std::runtime_error("The save has no decoration shelf");
  }
};

TEST(DecorRules, ASaleGivesBackSeventyInAHundredOfTheListPrice) {
  // 12.5 * 0.7 = 8.75 and 40 * 0.7 = 28, while a free piece gives back nothing. The first entry is
  // spelled out as a pair so that the braced ones after it take its type.
  for (const auto& [cash, back] : {std::pair{12.5f, 8.75f}, {40.f, 28.f}, {0.f, 0.f}}) {
    EXPECT_FLOAT_EQ(ResalePrice(cash), back);
  }
}

TEST_F(DecorTest, ARecordThatCannotBeRestoredIsSkippedAndTheRestComeBack) {
  AllowError("Extract Key Error");
  AllowError("of no known kind");
  // Keys and values pair up by index. `Wall_Clock_x` has no number at its end and `Unicorn_3`
  // names no known kind; the two good records come after them, so they are found only if restoring
  // carries on past a failure.
  Launch(
      R"(set /decorPrefs {"decorCount": 9, "keys": ["Wall_Clock_x", "Unicorn_3", "Potted_Palm_2", )"
      R"("Blue_Vase_4"], "values": [{"id": 6}, {"id": 0}, )"
      R"({"id": 0, "position": {"x": 1, "y": 0, "z": -2}}, )"
      R"({"id": 14, "position": {"x": 2, "y": 0, "z": -2}}]})");
  EXPECT_TRUE(Decorations().CheckDecorExistInScene("Potted_Palm_2"));
  EXPECT_TRUE(Decorations().CheckDecorExistInScene("Blue_Vase_4"));
  EXPECT_FALSE(Decorations().CheckDecorExistInScene("Wall_Clock_x"));
  EXPECT_EQ(Decorations().decorsObject.size(), 2u);
  // New ones take numbers past every saved one.
  Decorations().CreatNewDecorObj(0, "Potted_Palm", {0, 0, -3}, kNoRotation);
  Decorations().CreatNewDecorObj(0, "Potted_Palm", {1, 0, -3}, kNoRotation);
  // The saved `decorCount` of 9 is the next number to hand out, although just two pieces were
  // restored. The new palms become 9 and 10 and cannot clash with a saved key.
  EXPECT_TRUE(Decorations().CheckDecorExistInScene("Potted_Palm_9"));
  EXPECT_TRUE(Decorations().CheckDecorExistInScene("Potted_Palm_10"));
}

TEST_F(DecorTest, ASavedPieceOfFurnitureWithABadKeyOrKindIsSkipped) {
  AllowError("Extract Key Error");
  AllowError("of no known kind");
  // `Sofa_x` fails on its number and `Throne_1` on its kind. `Sofa_2` stands last, so it too is
  // reached only when both failures are passed over.
  Play(R"(load tests/saves/house_built.json
          set /houseFurniturePrefs {"furnitureCount": 5, "keys": ["Sofa_x", "Throne_1", "Sofa_2"], "values": [{"id": 0}, {"id": 3}, {"id": 0}]}
          launch Gameplay
          wait 0.5)");
  const HouseFurnitureManager& furniture = *HouseFurnitureManager::Instance();
  EXPECT_TRUE(furniture.CheckFurnitureExistInScene("Sofa_2"));
  EXPECT_FALSE(furniture.CheckFurnitureExistInScene("Throne_1"));
  EXPECT_EQ(furniture.houseFurnitureObject.size(), 1u);
}

// Section 1 is at the front of the first column; 2 and 3 lie behind it, and 3 is the last.
TEST_F(DecorTest, AWallDecorationMovesToTheNextClosedWallOrOutOfTheSectionsAltogether) {
  Launch();
  // `open` lists the sections switched off before the move, `stepsZ` counts whole steps of kStepZ
  // towards negative z, `shiftX` is a distance rather than a count, and `attached` is the section
  // id expected afterwards, or -1 for none.
  struct Case {
    int from;
    std::vector<int> open;
    float stepsZ;
    float shiftX;
    int attached;
  };
  const Case kCases[] = {
      {1, {}, 1, 0, 2},
      {1, {2}, 2, 0, 3},
      // Every section that way is open: it lands on the outer wall, and hangs on none.
      {1, {2, 3}, 3, 0, -1},
      // No section behind at all.
      {3, {}, 1, -SeactionItem::kStepX, -1},
  };
  const Vec3 start{6.6f, 1.6f, -2.0f};
  for (const Case& each : kCases) {
    // The cases share one scene, so sections that an earlier case switched off have to stand again
    // first.
    for (int id = 1; id <= 3; ++id) Section(id).Object().SetActive(true);
    for (const int id : each.open) Section(id).Off();
    Decorations().CreatNewDecorObj(6, "Wall_Clock", start, AngleAxis(10, kUp));
    DecorObject& clock = *Decorations().NewDecorTransform()->Get<DecorObject>();
    Section(each.from).AddSeactionAttach(clock);
    // The section itself is still up here; this call is what sends its attached decorations on to
    // another wall.
    Section(each.from).CheckDecorPos();
    const Vec3 moved = clock.Position() - start;
    // With section 2 open, the clock passes it and travels two steps to hang on 3.
    EXPECT_NEAR(moved.z, -each.stepsZ * SeactionItem::kStepZ, 1e-4) << each.from;
    EXPECT_NEAR(moved.x, each.shiftX, 1e-4) << each.from;
    EXPECT_EQ(clock.seactionAttackId, each.attached) << each.from;
    // Clocks from earlier cases stay in the scene, so the newest record is the last one, at size
    // minus one.
    Play(fmt::format("expect /decorPrefs/values/{}/seactionAttachId == {}",
                     Decorations().decorsObject.size() - 1, each.attached));
    EXPECT_TRUE(Section(each.from).attachDecor.empty());
  }
}

TEST_F(DecorTest, AShelfWithADecorationInASlotOpensOnlyItsFreeSlotsAndIsNotSold) {
  // A slot names its decoration by the number that ends the key: the 7 in the second place points
  // at `Little_Cactus_7`, and -1 marks a free slot.
  Launch(R"(set /decorPrefs {"decorCount": 8, "keys": ["Little_Cactus_7"], "values": [{"id": 13}]}
set /shelfContainerPrefs/values/3/decorIndex [-1, 7, -1, -1])");
  StepFrames(2);
  ShelfDecor& shelf = DecorShelf();
  const Ref<DecorObject> cactus = Decorations().GetDecorObjectFromId(7);
  ASSERT_TRUE(cactus);
  // Restored into its slot, at the slot's anchor, with every slot closed.
  EXPECT_EQ(cactus->Object().Parent(), shelf.placeTrans->Children()[1]);
  for (const Ref<PlaceDecor>& place : shelf.places) EXPECT_FALSE(place->placeCollider->IsEnabled());

  // Asking for every slot must still leave slot 1 shut, because the cactus stands in it.
  shelf.SetEnableAllDecorPlace(true);
  std::vector<bool> open;
  for (const Ref<PlaceDecor>& place : shelf.places)
    open.push_back(place->placeCollider->IsEnabled());
  EXPECT_EQ(open, (std::vector<bool>{true, false, true, true}));
  EXPECT_FALSE(shelf.CheckCanShelf());

  // Writing -1 frees the slot. It was the only one taken, so the shelf can be sold again, and the
  // change reaches the save as well.
  shelf.UpdateDecorIndex(1, -1);
  EXPECT_TRUE(shelf.CheckCanShelf());
  Play("expect /shelfContainerPrefs/values/3/decorIndex == [-1, -1, -1, -1]");
}

TEST_F(DecorTest, TheShelfSlideTakesOffItsDepth) {
  Launch();
  ShelfDecor& shelf = DecorShelf();
  shelf.Object().SetLocalPosition({4, 0, 3});
  // The argument is taken off the local z: 3 - 0.4 = 2.6. The saved value is compared as a narrow
  // range because a float cannot hold 2.6 exactly.
  shelf.UpdatePosition(0.4f);
  EXPECT_NEAR(shelf.Object().LocalPosition().z, 2.6f, 1e-5);
  Play(
      "expect /shelfContainerPrefs/values/3/_position/z > 2.5999\n"
      "expect /shelfContainerPrefs/values/3/_position/z < 2.6001");
}

TEST_F(DecorTest, OnlyABoughtRoofColourCanBeChosen) {
  Launch(R"(set /servicePrefs {"listUnlock": [false, false, false, false, false, true]})");
  Play("walk Computer\ntouch Computer\ntap StockGroup\ntap DecorationsTab\ntap Roof\nwait 0.5");
  const std::vector<Ref<ItemRoofShopColorUI>>& rows =
      PopupRoofColor::Instance()->Object().GetInChildren<RoofColorShop>()->itemRoofUI;
  ASSERT_EQ(rows.size(), 8u);
  // Row 5 has not been bought yet, so selecting it must leave the saved colour at 0.
  rows[5]->Select();
  Play("expect /decorPrefs/currentRoofColor == 0");
  // Buying also chooses the colour at once, without a separate Select.
  Play("tap PopupRoofColor/Buy@5\nwait 0.3\nexpect /decorPrefs/currentRoofColor == 5");
  rows[0]->Select();
  Play("expect /decorPrefs/currentRoofColor == 0");
}

// The preview shows the saved name, and a typed one once it is saved.
TEST_F(DecorTest, TheSignPreviewTakesATypedNameOnlyWhenSaved) {
  Launch(R"(set /servicePrefs {"listUnlock": [false, false, false, false, false, true]})");
  Play("walk Computer\ntouch Computer\ntap StockGroup\ntap DecorationsTab");
  // The typed `\b` is a backspace: it removes the final T, and X takes its place.
  Play("tap Sign\nuntil PopupShopSign/Name\ntap PopupShopSign/Name\ntype \"\\bX\"");
  const Ref<ShopNamePanel> panel = Scenes::FindFirst<ShopNamePanel>(Inactive::Include);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->shopNameText->GetText(), "DUNHOLT");
  Play("tap PopupShopSign/Save");
  EXPECT_EQ(panel->shopNameText->GetText(), "DUNHOLX");
  // Seven backspaces empty the seven-letter name. Saving an empty name brings back DUNHOLT rather
  // than a blank sign.
  Play("tap PopupShopSign/Name\ntype \"\\b\\b\\b\\b\\b\\b\\b\"\ntap PopupShopSign/Save");
  EXPECT_EQ(panel->shopNameText->GetText(), "DUNHOLT");
  Play("expect /decorPrefs/shopName == \"DUNHOLT\"");
}

TEST_F(DecorTest, NoScreenHasClippedTextOrAMissingPicture) {
  Launch();
  // The popup class travels as a type_identity value, which lets the lambda deduce P at the call.
  // The pause after Show lets the popup settle before it is inspected, and comparing with an empty
  // list makes a failure print the faults themselves.
  const auto open = [&]<class P>(std::type_identity<P>, const auto&... arguments) {
    P::Show(arguments...);
    StepSeconds(0.6);
    EXPECT_EQ(Ui::FindFaults(P::Instance()->Object()), std::vector<std::string>());
    P::Dismiss();
  };
  const ProductContainer& catalogue = ProductContainer::Shipped();
  for (const DecorStat& decor : catalogue.decorContainer) {
    open(std::type_identity<PopupBoxDecorInforView>(), decor.id);
  }
  for (const HouseFurnitureStat& piece : BuildingHouseContainer::Shipped().houseFurnitures) {
    open(std::type_identity<PopupBoxHouseFurnitureView>(), piece.id);
  }
  // The selling popups take the whole catalogue entry, not its id, and are tried with the first
  // entry only.
  open(std::type_identity<PopupSellDecor>(), catalogue.decorContainer.front());
  open(std::type_identity<PopupSellHouseFurniture>(),
       BuildingHouseContainer::Shipped().houseFurnitures.front());
  open(std::type_identity<PopupRoofColor>());
  open(std::type_identity<PopupShopSign>());
}

}  // namespace
}  // namespace dunholt
