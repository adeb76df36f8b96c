// Cashiers, the cleaner and the shelf stocker in the real store, in the corners that play scripts
// cannot reach by touch.
#include <fmt/format.h>

#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_register.h"
#include "customers/store/market_manager.h"
#include "customers/store/shelf_in_market_manager.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "framework/events/game_play_event.h"
#include "shell/config/product_container.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "staff/cleaner/cleaner_manager.h"
#include "staff/hiring/cashier.h"
#include "staff/hiring/popup_hire_cashier.h"
#include "staff/litter/garbage.h"
#include "staff/spawm_object_manager.h"
#include "staff/stocker/shelf_shocker.h"
#include "stock/boxes/box.h"
#include "stock/boxes/box_raycast.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/shelves/area_storage.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_manager.h"
#include "stock/storage/box_in_storage.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

constexpr Vec3 kGround{1, 0, 1};

// A character of the cashiers' pool without the part that makes a cashier of it.
constexpr int kFigureWithoutCashier = 4;
const Template kFigure(fmt::format("{}/Char_Cashier_{}", Cashier::kPool, kFigureWithoutCashier),
                       [](SceneObject&) {});

class StaffTest : public GameTest {
 protected:
  void Start(const std::string& save, const std::string& edits) {
    Play("load tests/saves/" + save + "\n" + edits + "\nlaunch Gameplay\nwait 3");
  }
  static UserPrefs& User() { return DataManager::Instance()->UserPrefs(); }
  static std::vector<Ref<CashRegister>>& Registers() {
    return CashRegisterManager::Instance()->cashRegisters;
  }
  static SpawmObjectManager& Spawner() { return *SpawmObjectManager::Instance(); }
};

// Whichever register the dialog was opened for, the hire goes to a free one, and with none free
// nothing is paid.
TEST_F(StaffTest, ACashierIsPaidForOnlyWhenARegisterTakesHim) {
  struct Case {
    const char* name;
    bool bothTaken;
  };
  for (const Case& test : {Case{"stale target", false}, Case{"no register free", true}}) {
    SCOPED_TRACE(test.name);
    Start("stocked_two_counters.json",
          "set /userPrefs/level 9\nset /userPrefs/money 1000\nset /userPrefs/mcoin 50\n"
          "set /tutorialPrefs/isTrailCashier true");
    DataManager::Instance()->ServicePrefs().listUnlock[ServiceId::kCashier] = true;
    // Since the candidates came, the register that they were for has been staffed.
    CashRegister& target = *Registers().at(CashierManager::Instance()->activeCashier - 1);
    target.cashierID = 1;
    if (test.bothTaken) {
      for (const auto& cashRegister : Registers()) cashRegister->cashierID = 1;
    }
    const CashierStat stat = CashierManager::Instance()->Stat(1);
    PopupHireCashier::Show(stat, "Ann", 1);
    StepSeconds(1);
    // The mcoin price follows the slider wherever the last opening left it.
    Play("slide Salary 0\ntap Close");
    PopupHireCashier::Show(stat, "Ann", 1);
    StepSeconds(1);
    Play("see \"$200\"\ntap HireCashier");
    StepSeconds(1);
    EXPECT_FALSE(PopupHireCashier::Instance());
    EXPECT_EQ(User().mcoin, 50);
    if (test.bothTaken) {
      EXPECT_EQ(User().money, 1000);
    } else {
      EXPECT_EQ(User().money, 800);
      const auto hired = std::ranges::count_if(Registers(), [](const auto& cashRegister) {
        return static_cast<bool>(cashRegister->cashier);
      });
      EXPECT_EQ(hired, 1);
      EXPECT_FALSE(target.cashier);
    }
    Kill();
  }
}

TEST_F(StaffTest, AHireLeavesTheRegisterAsItWasUntilItsCashierIsThere) {
  Start("stocked_two_counters.json", "set /tutorialPrefs/isTrailCashier true");
  CashierManager& cashiers = *CashierManager::Instance();
  CashRegister& target = *Registers().at(cashiers.activeCashier - 1);
  // With no spot to come from, no cashier comes.
  const std::vector<Ref<SceneObject>> spots = std::exchange(cashiers.cashierTransform, {});
  GamePlayEvent::RentCashier.Raise(cashiers.Stat(1), "Ann", 1);
  StepSeconds(1);
  EXPECT_FALSE(target.cashier);
  EXPECT_EQ(std::tie(target.cashierID, target.cashierTimeRemain, target.cashiName),
            std::tuple(CashRegister::kNoCashier, -1.f, std::string()));

  // Nor does one whose figure is no cashier.
  cashiers.cashierTransform = spots;
  CashierStat figure = cashiers.Stat(1);
  figure.id = kFigureWithoutCashier;
  cashiers.cashierContainer.cashierContainer.push_back(figure);
  GamePlayEvent::RentCashier.Raise(figure, "Ann", 1);
  StepSeconds(1);
  cashiers.cashierContainer.cashierContainer.pop_back();
  EXPECT_FALSE(target.cashier);
  EXPECT_EQ(std::tie(target.cashierID, target.cashierTimeRemain, target.cashiName),
            std::tuple(CashRegister::kNoCashier, -1.f, std::string()));

  // Of two hires in one frame, the first takes the register and the second the other one.
  EXPECT_TRUE(CashierManager::Hire(cashiers.Stat(1), "Ann", 1));
  EXPECT_TRUE(CashierManager::Hire(cashiers.Stat(2), "Bob", 2));
  StepSeconds(1);
  ASSERT_TRUE(target.cashier);
  EXPECT_EQ(target.cashier->cashierName, "Ann");
  CashRegister& other = *Registers().at(Registers().at(0) == Ref(target) ? 1 : 0);
  ASSERT_TRUE(other.cashier);
  EXPECT_EQ(other.cashier->cashierName, "Bob");
  EXPECT_EQ(target.cashier->avatar->GetSprite(), Sprite("Cashier Avatar/Avata_1"));
  EXPECT_EQ(std::tie(target.cashierID, target.cashiName), std::tuple(1, std::string("Ann")));
}

// Seated again with no minutes left, a cashier finishes the customer in service, the player is told
// once that the shift is ending, and then he goes.
TEST_F(StaffTest, ACashierLoadedWithNoMinutesLeftFinishesHisCustomerFirst) {
  Start("stocked_two_counters.json",
        "set /cashRegisterContainerPrefs/values/0/cashierID 1\n"
        "set /cashRegisterContainerPrefs/values/0/cashierTimeRemain 0\n"
        "set /tutorialPrefs/isTrailCashier true");
  CashRegister& expiring = *Registers().at(0);
  ASSERT_TRUE(expiring.cashier);
  expiring.cashier->paying = true;
  GamePlayEvent::OpenOrCloseMarket.Raise(true);
  StepSeconds(2);
  Play("see \"shift is nearly over\"");
  EXPECT_TRUE(expiring.cashier);
  EXPECT_EQ(Saved("/cashRegisterContainerPrefs/values/0/cashierID"), Json(1));
  expiring.cashier->paying = false;
  StepSeconds(2);
  EXPECT_FALSE(expiring.cashier);
  EXPECT_EQ(Saved("/cashRegisterContainerPrefs/values/0/cashierID"), Json(-1));
}

// Seated with no minutes left in an open store and nobody to finish, he goes at once, and the
// customers who come to his counter wait there for the player.
TEST_F(StaffTest, ACashierLoadedWithNoMinutesLeftInAnOpenStoreLeavesTheCounterToThePlayer) {
  Start("stocked_two_counters.json",
        "set /cashRegisterContainerPrefs/values/0/cashierID 1\n"
        "set /cashRegisterContainerPrefs/values/0/cashierTimeRemain 0\n"
        "set /tutorialPrefs/isTrailCashier true\n"
        "set /dayGameplayPrefs/open true\nset /dayGameplayPrefs/isStartDay true");
  CashRegister& expiring = *Registers().at(0);
  EXPECT_FALSE(expiring.cashier);
  EXPECT_EQ(Saved("/cashRegisterContainerPrefs/values/0/cashierID"), Json(-1));
  CashCounterManager& counter = *expiring.cashCounterManager;
  ASSERT_TRUE(StepUntil([&] { return counter.CountNpcIsPayment() > 0; }, 90));
  StepSeconds(30);
  EXPECT_FALSE(counter.IsNpcPayment());
  EXPECT_GT(counter.CountNpcIsPayment(), 0) << "nobody served them";
  EXPECT_EQ(DataManager::Instance()->DayGameplayPrefs().income, 0);
}

// A cashier put on his seat or his spot had a rotation of nothing: drawn like no turn at all, but
// a move of his register made a world pose of it that was not a number, and the physics broke.
TEST_F(StaffTest, EveryCashierKeepsAWholeRotationWhenHisRegisterMoves) {
  Start("late.json", "");
  const std::vector<Ref<Cashier>> cashiers =
      Scenes::Root().GetAllInChildren<Cashier>(Inactive::Include);
  ASSERT_FALSE(cashiers.empty());
  for (const Ref<Cashier>& cashier : cashiers) {
    SceneObject& body = cashier->Object();
    EXPECT_NEAR(glm::length(body.Rotation()), 1, 1e-4f) << body.Path();
    body.SetParent(Ref<SceneObject>(Scenes::Root()));
    EXPECT_NEAR(glm::length(body.Rotation()), 1, 1e-4f) << body.Path();
  }
}

TEST_F(StaffTest, TheCleanerGetsLitterHeCannotReachMovedAndSkipsWhatIsGone) {
  Start("stocked_two_counters.json",
        "set /userPrefs/level 5\nset /tutorialPrefs/isTrailCashier true\n"
        "set /warehousePrefs {\"isActiveCleaner\":true,\"timeRemaining\":840}");
  CleanerManager& cleaner = *Spawner().cleanerManager;
  ASSERT_TRUE(StepUntil([&] { return cleaner.CurrentState() == StateClean::Idle; }, 5));
  // He cannot move: after 15 s the piece is brought to the delivery point.
  cleaner.agent->speed = 0;
  Spawner().SpawnGarbageAtPosition({0.6f, 0.5f, -2.4f});
  StepSeconds(2);
  const Ref<GarbageRaycast> stuck = Scenes::Root().GetInChildren<GarbageRaycast>();
  ASSERT_TRUE(stuck);
  ASSERT_TRUE(stuck->pickUp);
  const Vec3 delivery = DeliveryController::Instance()->spawnBoxTrans.front()->Position();
  StepSeconds(CleanerManager::kWalkLimitSeconds);
  EXPECT_LT(SquaredDistance(stuck->Object().Position() * kGround, delivery * kGround), 1.f);
  // The player sweeps it away while he is on his way: he comes home and counts nothing.
  cleaner.agent->speed = 1.5f;
  stuck->Discard();
  ASSERT_TRUE(StepUntil([&] { return cleaner.CurrentState() == StateClean::Idle; }, 20));
  EXPECT_TRUE(Saved("/garbagePrefs/keys").Items().empty());
}

class StockerTest : public StaffTest {
 protected:
  void Start() {
    StaffTest::Start("stockroom.json",
                     "set /userPrefs/level 11\nset /warehousePrefs {\"isBuyStaff\":true}");
    stocker = Spawner().shelfShocker;
  }
  [[nodiscard]] bool UntilState(ShockerStates state, double seconds = 30) {
    return StepUntil([&] { return stocker->CurrentState() == state; }, seconds);
  }
  Ref<ShelfShockerManager> stocker;
};

// His dialog turns the one view on him, and hands it back when it closes.
TEST_F(StockerTest, TheDialogTurnsTheViewOnHimAndBack) {
  Start();
  const Ref<SceneObject> view = Spawner().staffCam;
  PopupHireStaffCarrying::Show();
  StepFrames(2);
  EXPECT_TRUE(view->IsActive());
  PopupHireStaffCarrying::Close();
  StepFrames(2);
  EXPECT_FALSE(view->IsActive());
}

TEST_F(StockerTest, AGrantWhileHeWorksLeavesHimAtHisJob) {
  Start();
  ASSERT_TRUE(UntilState(ShockerStates::GetBoxInOutSideState));
  SpawmObjectManager::GrantShocker();
  StepFrames(2);
  EXPECT_EQ(stocker->CurrentState(), ShockerStates::GetBoxInOutSideState);
  ASSERT_TRUE(UntilState(ShockerStates::PutBoxInWarehouseState));
  const Ref<SceneObject> carried = stocker->_boxInHand;
  ASSERT_TRUE(carried);
  SpawmObjectManager::GrantShocker();
  StepFrames(2);
  EXPECT_EQ(stocker->_boxInHand, carried);
  EXPECT_EQ(carried->Parent(), stocker->handTransform);
}

// One shelf is sold and another placed while he carries a box to the first: the number of shelves
// is the same as at his last check, and he still serves the new one.
TEST_F(StockerTest, AShelfSoldAndAnotherPlacedMeanwhileIsSeenAtTheNextCheck) {
  Start();
  ASSERT_TRUE(UntilState(ShockerStates::FillState, 60));
  const auto& fill = static_cast<ShockerFillState&>(
      *stocker->states.at(static_cast<int>(ShockerStates::FillState)));
  const Ref<Shelf> sold = fill._shelfTarget;
  ASSERT_TRUE(sold);
  ShelfManager& shelves = *ShelfManager::Instance();
  shelves.Unregister(*sold);
  sold->Off();
  BaseShelf& placed = shelves.CreatNewShelf(TypeContain::Shelf, ShelfSize::Big,
                                            sold->Object().Position(), sold->Object().Rotation());
  MarketManager::Instance()->AddShelf(*placed.Get<ShelfInMarketManager>());
  shelves.UpdateShelfCompartmentInfor(placed.Object().name,
                                      *ProductContainer::Shipped().FindProduct(fill._idProduct), 0);
  const Ref<ShelfCompartment> low = static_cast<Shelf&>(placed).shelvesCompartment.front();
  EXPECT_TRUE(StepUntil([&] { return low->productQuantity > 0; }, 90));
}

// The player racks the box while the stocker walks to it: he leaves it where it is.
TEST_F(StockerTest, ABoxTakenMeanwhileIsLeftAloneAndTheWatchEndsWithTheJob) {
  Start();
  ASSERT_TRUE(UntilState(ShockerStates::GetBoxInOutSideState));
  const auto& state = static_cast<ShockerGetBoxOutSideState&>(
      *stocker->states.at(static_cast<int>(ShockerStates::GetBoxInOutSideState)));
  const Ref<Box> box = state._box;
  ASSERT_TRUE(box);
  box->inStorage = true;
  const Vec3 where = box->Object().Position();
  ASSERT_TRUE(StepUntil(
      [&] { return stocker->CurrentState() != ShockerStates::GetBoxInOutSideState; }, 20));
  StepSeconds(16);
  EXPECT_LT(SquaredDistance(box->Object().Position() * kGround, where * kGround), 0.01f);
  EXPECT_NE(box->Object().Parent(), stocker->handTransform);
  // The walk home that giving up began is not lost: he gets there and looks for work again.
  EXPECT_TRUE(UntilState(ShockerStates::CheckingState));
}

// A row that will not take the box: he puts it down, where it can be stored later.
TEST_F(StockerTest, ARowThatRefusesTheBoxGetsItPutDown) {
  Start();
  ASSERT_TRUE(UntilState(ShockerStates::PutBoxInWarehouseState));
  auto& state = static_cast<ShockerPutBoxInWarehouseState&>(
      *stocker->states.at(static_cast<int>(ShockerStates::PutBoxInWarehouseState)));
  const Ref<Box> box = state._box;
  ASSERT_TRUE(box && state._boxInStorage);
  // Someone else's product has taken the row meanwhile.
  Ref<Box> other;
  for (const Ref<SceneObject>& loose : DeliveryController::Instance()->boxOutSide) {
    const Ref<Box> candidate = loose->Get<Box>();
    if (candidate && candidate->IdItem() != box->IdItem()) other = candidate;
  }
  ASSERT_TRUE(other);
  state._boxInStorage->boxs.push_back(other);
  state._boxInStorage->idProduct = other->IdItem();
  ASSERT_TRUE(StepUntil(
      [&] { return stocker->CurrentState() != ShockerStates::PutBoxInWarehouseState; }, 20));
  StepFrames(2);
  EXPECT_FALSE(box->inStorage);
  EXPECT_NE(box->Object().Parent(), stocker->handTransform);
  EXPECT_FALSE(box->Get<BoxRaycast>()->pickUp);
}

}  // namespace
}  // namespace dunholt
