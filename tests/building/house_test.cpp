/*
 * Plays the house from buying the plot to its last stage, mostly through the dialogs and buttons a
 * player uses. A scene test starts from a save whose house section has been rewritten, and two
 * helpers jump to a given stage and order the next one. The tests then move the clock or tap, and
 * compare the save, the models standing on the site and the texts on screen. Those that launch in
 * a loop kill the game after each round, so that the next one starts from its own save.
 */
#include <set>

#include "building/house/house_builder.h"
#include "building/house/house_building_manager.h"
#include "building/house/house_hud_buttons.h"
#include "building/house/house_material_manager.h"
#include "building/house/house_material_reward.h"
#include "building/house/house_popups.h"
#include "building/house/house_progress.h"
#include "building/house/material_view.h"
#include "building/shop/building_shop.h"
#include "content/building/house_plan.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/motion/timeline.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "framework/utils/utils_of_pellin.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/hud/popup_game_play.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace dunholt {
namespace {

using enum HouseMaterialType;

class HouseTest : public GameTest {
 protected:
  // `house` is the members of its saved section, and `setUp` more lines before the launch.
  void Launch(const std::string& house, const std::string& setUp = "") {
    // An empty `house` still gives a valid section, `{}`. `setUp` follows it, so those lines can
    // change single members of the section just written.
    Play("load tests/saves/plot_for_sale.json\nset /houseBuildingPrefs {" + house + "}\n" + setUp +
         "\nlaunch Gameplay\nuntil Hand");
  }
  // `started` counts the stages begun so far, and model number `started` belongs to the latest of
  // them. With `unseen` set, that stage is finished but still waits for the player to look at it.
  void LaunchAtStage(int started, bool unseen = false, const std::string& setUp = "") {
    Launch(fmt::format(R"("buyLand": true, "hireWorkerClearGround": true, "currentStage": {},)"
                       R"("underConstruction": {})",
                       started, unseen),
           setUp);
  }
  // Hands over exactly what the next stage costs and orders it through the worker's dialog. The
  // land must be bought and the ground cleared, as LaunchAtStage arranges, or the worker has no
  // Build to offer.
  void StartNextStage() {
    HouseMaterialManager::AddMaterials(house::NextStage().materials);
    Play("walk Worker\ntouch Worker\ntap Build\nwait 1");
  }

  static HouseBuilder& Site() { return *HouseBuildingManager::Instance()->houseBuilder; }
  // GetStepModel gives null outside the list of stages, so `stage` has to be one that exists.
  static bool Stands(int stage) { return Site().GetStepModel(stage)->IsActive(); }
};

TEST(HouseRules, CountdownTextsAndSkipPrices) {
  // Below an hour the text is minutes and seconds. From an hour on it is hours and minutes with
  // the seconds dropped: 3930 s is 1 h 5 min 30 s and reads 01h05. Whole days are lost, so 25
  // hours read 01h00, and a time already past reads zero.
  const std::pair<double, const char*> kTexts[] = {
      {3599, "59:59"}, {3930, "01h05"}, {25 * 3600, "01h00"}, {-400, "00:00"}};
  for (const auto& [seconds, text] : kTexts) {
    EXPECT_EQ(SiteCountdownText(TimeSpan::FromSeconds(seconds)), text);
  }
  // The dialogs count in minutes alone.
  EXPECT_EQ(SiteCountdownText(TimeSpan::FromSeconds(5400)), "01h30");
  EXPECT_EQ(UtilsOfPellin::ConvertFormatTime(5400), "90:00");
  // The prices fit one coin for each 15 seconds begun: 100 / 15 = 6.7 gives 7, 90 / 15 gives
  // exactly 6, and a fraction of a second still costs 1.
  for (const auto& [seconds, price] : {std::pair{100.0, 7}, {90.0, 6}, {0.2, 1}}) {
    EXPECT_EQ(SkipPrice(seconds), price);
  }
}

TEST_F(HouseTest, MaterialsAreTakenAllOrNotAtAll) {
  Launch(R"("matType": [0, 1], "amount": [5, 2])");
  const auto need = [](HouseMaterialType type, int amount) {
    return HouseMaterialRequire{*house::Config().FindMaterial(type), amount};
  };
  EXPECT_FALSE(HouseMaterialManager::HasEnoughMaterials({need(Stone, 5), need(Iron, 3)}));
  // The same material listed twice has to be added up: each 3 fits into the 5 held, but 3 + 3 = 6
  // does not.
  EXPECT_FALSE(HouseMaterialManager::HasEnoughMaterials({need(Stone, 3), need(Stone, 3)}));
  Play("expect /houseBuildingPrefs/amount == [5, 2]");
  // A true answer also takes the materials: 2 + 3 = 5 stone leave the save. Calling this merely to
  // ask would spend the stock.
  EXPECT_TRUE(HouseMaterialManager::HasEnoughMaterials({need(Stone, 2), need(Stone, 3)}));
  Play("expect /houseBuildingPrefs/amount == [0, 2]");
}

TEST_F(HouseTest, ThePlotIsRefusedBelowItsLevelAndWithoutTheCash) {
  // The dialog reads the same at every level.
  for (const auto& [user, notice] : {std::pair{R"({"level": 11, "money": 5000})", "level"},
                                     {R"({"level": 12, "money": 1199})", "cash"}}) {
    // Each user falls short in one respect only, so a refusal can be put down to the level in the
    // first round and to the cash in the second.
    Launch("", fmt::format("set /userPrefs {}", user));
    const Json money = Saved("/userPrefs/money");
    Play("walk HouseBoard\ntouch HouseBoard\nsee \"Available from level 12\"");
    Play("tap Buy\nuntil FastNoti\ntap Close");
    EXPECT_EQ(Saved("/userPrefs/money"), money) << notice;
    EXPECT_FALSE(house::Saved().buyLand) << notice;
    // Opening the dialog is remembered even though the purchase was refused.
    EXPECT_TRUE(house::Saved().showBuyLand);
    Kill();
  }
}

TEST_F(HouseTest, EveryDialogHandsTheViewBackHoweverItCloses) {
  Launch(R"("matType": [3], "amount": [5])");
  Reports reports;
  // Opens the subject's dialog, makes sure that a virtual camera holds the view, runs the closing
  // lines and makes sure that the view is free again. The first check matters: without it, a
  // dialog that failed to open would pass.
  const auto expectFreeAfter = [this](const char* subject, const char* lines) {
    Play(fmt::format("walk {0}\ntouch {0}\nwait 1", subject));
    EXPECT_TRUE(VirtualCamera::Live()) << lines;
    Play(fmt::format("{}\nwait 1", lines));
    EXPECT_FALSE(VirtualCamera::Live()) << lines;
  };
  // These calls follow the order of the building work, and each needs the state left by the one
  // before.
  expectFreeAfter("HouseBoard", "tap Buy");
  EXPECT_EQ(reports.Count("enter_building"), 1);
  EXPECT_TRUE(house::Saved().buyMatTut);
  expectFreeAfter("Worker", "tap Hire");
  // Nothing is tapped here. The ground clearing ends while its dialog is open, and a dialog closed
  // by the clock must release the camera too.
  expectFreeAfter("Worker", "clock +180");
  EXPECT_TRUE(Stands(0));
  expectFreeAfter("Worker", "tap Close");
  StartNextStage();
  expectFreeAfter("Worker", "clock +300");
  // The end of the countdown closes the dialog but does not put up the stage. The construction
  // model stays until the player views or skips the result.
  EXPECT_TRUE(Site().construction->IsActive());
  expectFreeAfter("Worker", "tap Skip");
  EXPECT_TRUE(Stands(1));
  EXPECT_FALSE(Site().construction->IsActive());
}

TEST_F(HouseTest, ASkipChargesThePriceThatIsShown) {
  LaunchAtStage(0);
  StartNextStage();
  // The end is written straight into the save, so the price does not depend on how long the stage
  // really takes.
  house::Saved().SetTimeCompleteBuildingCurrentState(Clock::UtcNow().AddSeconds(100));
  Play("touch Worker\nwait 0.5");
  const PopupHouseBuildStage& popup = *PopupHouseBuildStage::Instance();
  EXPECT_EQ(popup.mcoinRequire->GetText(), "7");
  // The price falls while the dialog stays open: with about 89 seconds left, 89 / 15 = 5.9 rounds
  // up to 6, and that is the amount to be charged.
  Play("wait 10");
  EXPECT_EQ(popup.mcoinRequire->GetText(), "6");
  Reports reports;
  Play("tap PopupHouseBuildStage/SpeedUp\nwait 3\nexpect /userPrefs/mcoin == 84\nunseen Back");
  EXPECT_EQ(reports.Count("mcoin_out"), 1);
  // The coins are already gone, but the new stage appears only with the Back button, late in the
  // cut scene.
  EXPECT_FALSE(Stands(1));
  Play("until Back");
  EXPECT_TRUE(Stands(1));
}

TEST_F(HouseTest, TheMaterialScreensShowWhatIsHeldAndNeeded) {
  LaunchAtStage(1, false,
                "set /houseBuildingPrefs/matType [6]\nset /houseBuildingPrefs/amount [8]");
  Play("walk Worker\ntouch Worker\nwait 0.5");
  const auto rows =
      PopupHouseBuildStage::Instance()->Object().GetAllInChildren<MaterialRequirementItemUI>();
  ASSERT_EQ(rows.size(), 3u);
  const MaterialRequirementItemUI& wood = *rows[1];
  // Only the amount held takes the warning colour; the 16 needed stays outside the tag.
  EXPECT_EQ(wood.matRequireValue->GetText(),
            fmt::format("<color={}>8</color>/16", ColorText(wood.notEnoughColor)));
  EXPECT_FALSE(wood.vTick->IsActiveSelf());
  // The refused order takes nothing. The 8 remain, and the two other materials the stage needs now
  // have entries of 0 beside them.
  Play(R"(tap Build
          see "Not enough building materials"
          expect /houseBuildingPrefs/amount == [8, 0, 0]
          tap Close
          wait 1)");

  PopupMaterialView::Show();
  StepSeconds(0.5);
  const auto view = PopupMaterialView::Instance()->Object().GetInChildren<MaterialViewContent>();
  EXPECT_EQ(view->GetItemCount(), 17);
  const auto cell = [&view](int index) {
    return view->scrollList->CellOf(index)->Get<MaterialViewItem>();
  };
  // A cell's index is its material type: type 6 was given 8 in the save, and type 0 has none.
  EXPECT_EQ(cell(0)->countParam->GetText(), "x0");
  EXPECT_EQ(cell(6)->countParam->GetText(), "x8");
  for (const int locked : {15, 16}) {
    EXPECT_TRUE(cell(locked)->lockBg->IsActiveSelf()) << locked;
    EXPECT_FALSE(cell(locked)->chooseBtn->IsInteractable()) << locked;
  }
  EXPECT_FALSE(cell(14)->lockBg->IsActiveSelf());
  // The two locked places share the last row, and every row is in view.
  const auto place = [&view](int index) {
    return view->scrollList->CellOf(index)->Get<Widget>()->WorldRect();
  };
  EXPECT_NEAR(place(16).min.y, place(15).min.y, 1) << "a locked place stands alone on its row";
  EXPECT_GE(place(16).min.y, view->scrollList->Get<Widget>()->WorldRect().min.y - 1);
  PopupMaterialView::Dismiss();

  // Sand costs 5 a unit, and a row never offers fewer than one.
  Play("walk Storehouse\ntouch Storehouse");
  // The row starts at 1, so three taps make 4 units, and 4 * 5 = 20.
  Play("tap Sand/Plus\ntap Sand/Plus\ntap Sand/Plus\nsee 20.00");
  const auto sand = PopupBuildingShop::Instance()->Object().Find("Sand")->Get<MaterialItemUi>();
  EXPECT_EQ(sand->buttonTextPrice->GetText(), "20.00");
  // Four taps down from 4 would reach 0; the last one must be ignored.
  Play("tap Sand/Minus\ntap Sand/Minus\ntap Sand/Minus\ntap Sand/Minus");
  EXPECT_EQ(sand->currentNumberChooseText->GetText(), "1");
  EXPECT_EQ(sand->buttonTextPrice->GetText(), "5.00");
  PopupBuildingShop::Dismiss();

  // However much is gained, three icons fly to the HUD.
  Play("wait 1\nsounds");
  HouseMaterialManager::AddMaterial(Brick, 25);
  StepSeconds(0.5);
  const auto flying = [] {
    return PopupGamePlay::Instance()->btnMaterialView->GetAllInChildren<IconMaterialSpawn>().size();
  };
  EXPECT_EQ(flying(), 3u);
  StepSeconds(1.5);
  EXPECT_EQ(flying(), 0u);
  Play("heard Cash");
  EXPECT_EQ(HouseMaterialManager::GetMaterialAmount(Brick), 25);
}

TEST_F(HouseTest, TheCutSceneWaitsForTheViewInRealTime) {
  for (const int stage : {6, 7}) {
    LaunchAtStage(stage, true);
    Play("tap Jobs/Building\ntap View");
    // Game time is frozen, so only a delay that runs on real time can end. The film must still be
    // waiting after 1.2 seconds and running after 1.6.
    Time::SetScale(0);
    StepSeconds(1.2);
    EXPECT_FALSE(Site().houseCompleteDirector->IsPlaying()) << stage;
    StepSeconds(0.4);
    EXPECT_TRUE(Site().houseCompleteDirector->IsPlaying()) << stage;
    const bool pillarsPlay = stage >= HouseBuilder::kFirstStageWithPillars;
    EXPECT_EQ(Site().houseCompleteDirector->FindTrack(HouseBuilder::kPillarTrack)->muted,
              !pillarsPlay);
    Play("unseen Back\nuntil Back");
    Time::SetScale(1);
    EXPECT_TRUE(Stands(stage));
    // One step beyond either end of the list must give null, not a neighbouring model.
    EXPECT_EQ(Site().GetStepModel(-1), nullptr);
    EXPECT_EQ(Site().GetStepModel(std::ssize(Site().stages)), nullptr);
    Kill();
  }
}

TEST_F(HouseTest, ARunningStageIsTakenUpByTheNextScene) {
  LaunchAtStage(2);
  StartNextStage();
  Scenes::Load("Gameplay");
  Play("wait 1\nuntil Hand\nclock +60\nwait 0.1");
  EXPECT_TRUE(Stands(2));
  EXPECT_TRUE(Site().construction->IsActive());
  EXPECT_TRUE(Site().buildCoundownTxt->GetText().starts_with("10:"));
  // The HUD's button fills over the stage's 12 minutes, and can be tapped only at their end.
  const auto button = PopupGamePlay::Instance()->btnBuildingProcess->Get<BtnBuildingProcess>();
  // The clock was moved by 60 seconds and the waits add about two more. The tolerance of 0.01
  // allows some 7 seconds of the 720.
  EXPECT_NEAR(button->processFill->Fill(), 62.0 / 720, 0.01);
  EXPECT_FALSE(button->btn->IsInteractable());
  Play("clock +660\nuntil Jobs/Building");
  EXPECT_EQ(button->processFill->Fill(), 1);
  EXPECT_TRUE(button->btn->IsInteractable());
  Play("tap Jobs/Building\ntap Skip");
  EXPECT_TRUE(Stands(3));
}

TEST_F(HouseTest, TheCutSceneStandsOnAStageThatWasWavedThrough) {
  LaunchAtStage(6, true);
  Play("tap Jobs/Building\ntap Close\nwait 1");
  // Closing the dialog, unlike View or Skip, does not put the finished stage up. Model 6 is
  // therefore still missing when the next stage is ordered.
  EXPECT_FALSE(Stands(6));
  StartNextStage();
  Play("clock +2700\nwait 0.1\ntouch Worker\ntap View\nwait 2");
  EXPECT_TRUE(Stands(6));
  EXPECT_FALSE(Site().houseCompleteDirector->FindTrack(HouseBuilder::kPillarTrack)->muted);
}

TEST_F(HouseTest, AfterTheLastStageTheWorkerHasNothingToOffer) {
  LaunchAtStage(house::Config().StageCount() - 1);
  StartNextStage();
  // The first touch still has the finished last stage to show. The second finds nothing left and
  // must open no dialog.
  Play("clock +7200\nwait 0.1\ntouch Worker\ntap Close\nwait 1\ntouch Worker\nwait 0.5");
  EXPECT_FALSE(PopupHouseBuildStage::Instance());
  EXPECT_FALSE(VirtualCamera::Live());
  // The dialog is forced open from code, to show that even then Build cannot push the count of
  // stages past the end.
  PopupHouseBuildStage::Show();
  PopupHouseBuildStage::Instance()->Build();
  EXPECT_EQ(house::Saved().currentStage, house::Config().StageCount());
}

TEST_F(HouseTest, BusyHandsSkipTheCutScene) {
  Play(R"(load tests/saves/boxes_at_the_door.json
          set /houseBuildingPrefs {"buyLand": true, "hireWorkerClearGround": true}
          set /houseBuildingPrefs/currentStage 1
          set /houseBuildingPrefs/underConstruction true
          launch Gameplay
          until Hand
          walk Box_Fruit_1
          touch Box_Fruit_1
          until Throw
          tap Jobs/Building
          tap View
          wait 0.5)");
  // The box stays in the player's hands and the camera is left alone, yet the stage still goes up.
  EXPECT_EQ(UIControlStateManager::Instance()->currentState, UIControlState::selected_box);
  EXPECT_FALSE(VirtualCamera::Live());
  EXPECT_TRUE(Stands(1));
}

TEST_F(HouseTest, ASaveWithImpossibleStagesStillStarts) {
  // With 0, a stage is marked as finished though none was begun; 99 lies far past the last one.
  // The reward type 77 is out of range as well.
  for (const int started : {0, 99}) {
    LaunchAtStage(started, true, "set /houseBuildingPrefs/currentMatTypeReward 77");
    Play(started ? "tap Jobs/Building\ntap View\nuntil Back"
                 : "walk Worker\ntouch Worker\nuntil Build");
    Kill();
  }
}

TEST_F(HouseTest, ThePickupIsClaimedOnceAndItsClockRestsWithTheGame) {
  Launch(R"("buyLand": true, "currentMaterialExistTime": 100, "currentMatTypeReward": 4)");
  // An hour goes by while the game is closed, and more than 90 of the pickup's 100 seconds must
  // remain.
  Play(R"(quit
          clock +3600
          launch Gameplay
          expect /houseBuildingPrefs/currentMaterialExistTime > 90
          until Hand
          walk MaterialPickup
          aim MaterialPickup
          tap Hand)");
  // The tap on Hand has claimed it already. This second claim must add nothing, so the amount
  // stays at 1.
  Scenes::FindFirst<HouseMaterialRewardManager>()->ClaimMaterial();
  // After a claim nothing is on offer for about two minutes: the type is still -1 after 119
  // seconds, and 3 seconds later a new pickup has its own time to run.
  Play(R"(expect /userPrefs/ticket == 1
          expect /houseBuildingPrefs/matType == [4]
          expect /houseBuildingPrefs/amount == [1]
          wait 119
          expect /houseBuildingPrefs/currentMatTypeReward == -1
          wait 3
          expect /houseBuildingPrefs/currentMaterialExistTime > 235)");
}

TEST_F(HouseTest, ThePickupWaitsForItsAd) {
  Launch(R"("buyLand": true, "currentMaterialExistTime": 100, "currentMatTypeReward": 4)",
         "set /userPrefs/ticket 0");
  Play("wait 40\nwalk MaterialPickup\naim MaterialPickup\ntap Hand");
  // Read once the ad has been started. The pickup's time must not move while the ad plays, so the
  // later comparison is exact.
  const float left = house::Saved().currentMaterialExistTime;
  Play("until Finish 7");
  EXPECT_EQ(house::Saved().currentMaterialExistTime, left);
  Play("tap Finish\nwait 1\nexpect /houseBuildingPrefs/amount == [1]");
}

TEST_F(HouseTest, TheCartKeepsItsVoucherUntilSomethingIsBought) {
  LaunchAtStage(0);
  // The first Order comes after Clear, with an empty cart, and must not use up the voucher. Plus
  // then sets the sand to 2, and adding it twice makes the 4 found in the save. Materials arrive
  // at once, while the decoration waits as a delivery.
  Play(R"(walk Storehouse
          touch Storehouse
          tap Stone/Add
          tap Voucher
          tap Clear
          tap Order
          tap Sand/Plus
          tap Sand/Add
          tap Sand/Add
          tap DecorationsTab
          tap DecorShop/Add
          tap Order
          expect /userPrefs/ticket == 1
          expect /houseBuildingPrefs/matType == [3]
          expect /houseBuildingPrefs/amount == [4]
          expect /deliveryPrefs/itemsCart/0/itemCartID >= 200
          expect /deliveryPrefs/itemsCart/0/spawnInStore == false)");
  const double decoration = Saved("/deliveryPrefs/itemsCart/0/pricePerOneProduct").AsDouble();
  // The sand costs 4 * 5 = 20, and the voucher takes a quarter off the whole order, decoration
  // included.
  EXPECT_NEAR(Saved("/dayGameplayPrefs/supplyCost").AsDouble(), (20 + decoration) * 0.75, 0.01);
  Play("wait 1\ntouch Storehouse\ntap Stone/Add\nsee $8.00");
}

TEST_F(HouseTest, EachRoomHasItsVolumeFloorAndCeiling) {
  LaunchAtStage(house::Config().stageToEnterHouse);
  for (const house_plan::Room& room : house_plan::kRooms) {
    const Vec2 middle = room.area.Center();
    // The plan is flat, so its y becomes the site's z, and the point is lifted 1 above the ground.
    const Vec3 point = Site().Object().ToWorld({middle.x, 1, middle.y});
    std::vector<std::string> around;
    for (const auto& volume : Physics::OverlapSphere(point, 0.4f, kAllLayers)) {
      if (!volume->Object().tag.empty()) around.push_back(volume->Object().tag);
    }
    // Sets drop repeated tags and ignore order, so a neighbouring room's volume reaching into the
    // middle would show up as an extra tag.
    EXPECT_EQ(std::set(around.begin(), around.end()),
              (std::set<std::string>{room.tag, tags::kHouse}));
    for (const auto& [way, tag] : {std::pair{kUp, tags::kCeiling}, {-kUp, tags::kFloor}}) {
      // The first thing hit decides, so anything between the point and the floor or ceiling fails
      // the check. A ray that hits nothing throws in `value()`.
      EXPECT_EQ(Physics::Raycast({point, way}, 3, layers::kPlacementMask).value().object->tag, tag);
    }
  }
}

TEST_F(HouseTest, NoScreenHasClippedTextOrAMissingPicture) {
  LaunchAtStage(1);
  const auto check = []<class P>(const Ref<P>& popup) {
    EXPECT_EQ(Ui::FindFaults(popup->Object()), std::vector<std::string>());
    P::Dismiss();
  };
  const auto open = [&]<class P>(std::type_identity<P>, auto... arguments) {
    P::Show(arguments...);
    StepSeconds(0.5);
    check(P::Instance());
  };
  open(std::type_identity<PopupUnlockGround>());
  open(std::type_identity<PopupHireWorkerClearGround>());
  open(std::type_identity<PopupMaterialView>());
  open(std::type_identity<PopupBuildTime>());
  open(std::type_identity<PopupBuildingShop>(), BuildingShopType::Decor);
  // `stage` is a reference into the save, so the loop itself moves the game on and the two dialogs
  // are drawn anew for each stage from 1 to the last.
  for (int& stage = house::Saved().currentStage; stage < house::Config().StageCount(); ++stage) {
    open(std::type_identity<PopupHouseBuildStage>());
    open(std::type_identity<PopupCompleteHouseStage>());
  }
}

}  // namespace
}  // namespace dunholt
