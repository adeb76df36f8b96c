/*
 * Moves the shop's shelves, racks, registers and computer, and brings its lists and saved records
 * in line when a move ends. UIPutDownFixture runs the shared endings, and its subclasses fill in
 * Register, Unregister and Ended. A set spawnBox_ marks a fixture fresh from its box: putting it
 * down registers it and deletes the box, while a cancel takes it off the lists and brings the box
 * back. From SetObjTransform to End, movingKey_ names the record in mid-move, and saves made
 * meanwhile get the original pose. The computer has no such record and stores its pose by itself.
 */
#include "player/placement/put_down_fixtures.h"

#include "building/decor/shelf_decor.h"
#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_register.h"
#include "customers/store/market_manager.h"
#include "customers/store/shelf_in_market_manager.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "engine/ui/controls.h"
#include "framework/events/game_play_event.h"
#include "player/hands/hand_buttons.h"
#include "player/hud/notices.h"
#include "shell/config/config_gameplay.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "staff/hiring/cashier.h"
#include "stock/boxes/box_funiture_raycast.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_manager.h"
#include "stock/shelves/shelf_popups.h"

namespace dunholt {
namespace {

// Shelves are heavy, and trail the aim further than the rest.
constexpr float kShelfFollowRate = 5;

const ConfigGameplay& Config() { return ConfigExtension::GetConfigGameplay(); }

}  // namespace

void UIPutDownFixture::Shown() {
  UIRotateObj::Shown();
  Listen(GamePlayEvent::SellShelf, &UIPutDownFixture::CompleteSell);
  // Saving can happen in mid-move. The copy to be stored then gets the pose from before the move,
  // while the live records stay as they are.
  Listen(DataManager::AmendStoredCopy, &UIPutDownFixture::StoreWhereItStood);
}

// The scene ends in the middle of a move, as when the player goes upstairs: the store that comes
// back has the fixture where it stood.
void UIPutDownFixture::Hidden() {
  // A key that is still set means that the panel closes without an ending, since End clears it
  // before Finish turns the panel off.
  if (!movingKey_.empty()) {
    DataManager& data = *DataManager::Instance();
    PutBackWhereItStood(data.ShelfContainerPrefs(), data.CashRegisterContainerPrefs());
    movingKey_.clear();
  }
  UIRotateObj::Hidden();
}

void UIPutDownFixture::StoreWhereItStood(GameData& stored) const {
  PutBackWhereItStood(stored.shelfContainerPrefs, stored.cashRegisterContainerPrefs);
}

// A fixture files itself in mid-move too, as when a customer takes from it.
void UIPutDownFixture::PutBackWhereItStood(ShelfContainerPrefs& shelves,
                                           CashRegisterContainerPrefs& registers) const {
  if (movingKey_.empty()) return;
  const auto putBack = [this](auto& records) {
    // The same key is looked for among shelves and registers, and a container without it is left
    // unchanged.
    if (auto* record = records.Find(movingKey_)) {
      record->position = objPositionOriginal;
      record->rotation = FromEuler(objRotationOriginal);
    }
  };
  putBack(shelves.shelfDataContainer);
  putBack(registers.cashRegisterDataContainer);
}

void UIPutDownFixture::SetObjTransform(SceneObject& object) {
  UIRotateObj::SetObjTransform(object);
  // The object's name has to equal the key of its saved record, or the lookup in
  // PutBackWhereItStood finds nothing.
  movingKey_ = object.name;
  StartMovement(false);
}

void UIPutDownFixture::PutDown() {
  UIRotateObj::PutDown();
  // A fixture that already stood is not registered a second time; for it, just the new pose is
  // saved.
  if (spawnBox_) {
    DeleteSpawnBox();
    Register();
  }
  GamePlayEvent::BuildNavMesh.Raise();
  SaveObject();
  End();
}

void UIPutDownFixture::Cancel() {
  UIRotateObj::Cancel();
  // For a fixture that stood in the store, the base has already restored and, unless
  // isFireExitting is set, saved the old pose. What remains is to rebuild the paths and close.
  if (!spawnBox_) {
    GamePlayEvent::BuildNavMesh.Raise();
    return End();
  }
  // Taken before End, because the fixture is still needed for the pool after the panel has closed.
  SceneObject& fixture = *objTransform;
  Unregister();
  // The member is emptied in the same step, so the next fixture in this panel doesn't count as
  // boxed.
  std::exchange(spawnBox_, nullptr)->On();
  End();
  Pool::Named(BaseShelf::kPool).Despawn(fixture);
  PopupNotification::Show(NotiScript::itemReturnedBox);
}

void UIPutDownFixture::CompleteSell() {
  UIRotateObj::CompleteSell();
  SceneObject& fixture = *objTransform;
  Unregister();
  // Follows Unregister, so that the update no longer finds the sold fixture on the lists.
  MarketManager::Instance()->UpdateItemInMarket();
  if (spawnBox_) DeleteSpawnBox();
  End();
  fixture.Off();
}

// Needs a box to be set; both callers check for it first.
void UIPutDownFixture::DeleteSpawnBox() { std::exchange(spawnBox_, nullptr)->DeleteBox(); }

void UIPutDownFixture::End() {
  // Must come before Finish, which turns the panel off and so leads to Hidden. With the key still
  // set, a shelf moved from x = 1 to x = 4 would have its record set back to 1.
  movingKey_.clear();
  Ended();
  Finish();
}

void UIPutDownStorage::Created() {
  UIPutDownFixture::Created();
  followMask = Config().layerMaskMoveStorage;
}

void UIPutDownStorage::Sell() {
  BaseShelf& shelf = *objTransform->Get<BaseShelf>();
  // A shelf that fails its own check opens no popup, and the move goes on.
  if (shelf.CheckCanShelf()) PopupSellShelf::Show(shelf);
}

void UIPutDownStorage::Register() {
  const Ref<ShelfInMarketManager> entry = objTransform->Get<ShelfInMarketManager>();
  // A rack without this component is not listed in the market, so there is nothing to add.
  if (!entry) return;
  MarketManager::Instance()->AddShelf(*entry);
  MarketManager::Instance()->UpdateItemInMarket();
}

void UIPutDownStorage::Unregister() {
  ShelfManager::Instance()->Unregister(*objTransform->Get<BaseShelf>());
}

void UIPutdownShelf::Created() {
  UIPutDownStorage::Created();
  // Replaces the mask that the storage panel has just set, so it has to follow the base call.
  followMask = Config().layerMaskMoveShelfCashier;
  // At this rate, a frame of a sixtieth of a second closes a twelfth of the remaining gap.
  followRate = kShelfFollowRate;
}

void UIPutdownShelf::SetObjTransform(SceneObject& object) {
  UIPutDownStorage::SetObjTransform(object);
  decorPositionType_ = object.Get<BaseShelf>()->decorPositionType;
  CheckShelfDecor();
  // Without the first shelf nothing could ever be sold, and the computer would stay locked.
  SetStatusForSellButton(GameManager::Instance()->CheckPayment1Complete());

  const ButtonsControl& buttons = *ButtonsControl::Instance();
  // Remembers whether the upgrade button was showing before it is hidden, so that Hidden doesn't
  // bring up one that was off already.
  isChange_ = buttons.btnUpgShelf->Object().IsActiveSelf();
  buttons.btnUpgShelf->Off();
}

// A decoration shelf's slots would otherwise catch the aim that moves it.
void UIPutdownShelf::CheckShelfDecor() {
  if (const Ref<ShelfDecor> slots = objTransform->Get<ShelfDecor>()) {
    slots->SetEnableAllDecorPlace(false);
  }
}

void UIPutdownShelf::Hidden() {
  UIPutDownStorage::Hidden();
  const Ref<ButtonsControl> buttons = ButtonsControl::Instance();
  // The flag is reset even when the buttons are gone, as they can be while a scene closes.
  if (std::exchange(isChange_, false) && buttons) buttons->btnUpgShelf->On();
}

Vec3 UIPutdownShelf::TargetFor(const std::optional<RayHit>& hit) {
  using enum PutDownPositionType;
  // Floor shelves, and any shelf without a hit, use the base target, which stays inside the
  // world's edge and at a fixed height. A hanging shelf takes the hit point with its own height.
  if (!hit || HasFlag(decorPositionType_, Ground)) return UIPutDownStorage::TargetFor(hit);
  const bool hangs = HasFlag(decorPositionType_, Wall) || HasFlag(decorPositionType_, Ceiling);
  return hangs ? hit->point : objPositionTarget;
}

void UIPutDownCashier::Created() {
  UIPutDownFixture::Created();
  followMask = Config().layerMaskMoveShelfCashier;
}

void UIPutDownCashier::SetObjTransform(SceneObject& object) {
  GamePlayEvent::EnterPutDownCashier.Raise();
  UIPutDownFixture::SetObjTransform(object);
  // The last counter can't be sold: with one the button is off, with two it is on.
  SetStatusForSellButton(MarketManager::Instance()->GetSizeCashCounter() > 1);
}

void UIPutDownCashier::Sell() {
  PopupSellShelf::Show(TypeContain::Cash_register, ShelfSize::None,
                       objTransform->Get<CashRegister>()->marketPrice);
}

void UIPutDownCashier::CompleteSell() {
  UIPutDownFixture::CompleteSell();
  // Asked after the base has unregistered the sold register, so that one can't be picked again. If
  // no other takes over, the cashier leaves too.
  if (!CashRegisterManager::Instance()->GetNewActiveCashier()) {
    CashierManager::Instance()->DespawnCashier();
  }
}

void UIPutDownCashier::Register() {
  // The new counter joins the market before an active register is chosen and the cashiers are
  // loaded.
  MarketManager::Instance()->AddCashCounter(*objTransform->Get<CashCounterManager>());
  CashRegisterManager::Instance()->GetNewActiveCashier();
  CashierManager::Instance()->LoadAllCashier();
  MarketManager::Instance()->UpdateItemInMarket();
}

void UIPutDownCashier::Unregister() {
  CashRegister& cashRegister = *objTransform->Get<CashRegister>();
  MarketManager::Instance()->RemoveCashCounter(*cashRegister.cashCounterManager);
  DataManager::Instance()->DeleteCashierData(cashRegister);
  CashRegisterManager::Instance()->RemoveCashRegister(cashRegister);
}

// Reached through End after a put-down, a cancel and a sale, and so answers the enter event from
// SetObjTransform.
void UIPutDownCashier::Ended() { GamePlayEvent::ExitPutDownCashier.Raise(); }

void UIPutDownComputer::Created() {
  UIRotateObj::Created();
  followMask = Config().layerMaskMoveShelfCashier;
  // Set once here, as nothing in this panel turns the sell button on again.
  SetStatusForSellButton(false);
}

void UIPutDownComputer::SetObjTransform(SceneObject& object) {
  UIRotateObj::SetObjTransform(object);
  StartMovement(false);
}

void UIPutDownComputer::PutDown() {
  UIRotateObj::PutDown();
  End(objPositionTarget, objRotationTarget);
}

void UIPutDownComputer::Cancel() {
  UIRotateObj::Cancel();
  End(objPositionOriginal, objRotationOriginal);
}

// The pose is kept with the registers' saved data as a position and Euler angles. A cancel passes
// the original pair, so the same path writes the old place back.
void UIPutDownComputer::End(Vec3 position, Vec3 euler) {
  CashRegisterContainerPrefs& saved = DataManager::Instance()->CashRegisterContainerPrefs();
  saved.position = position;
  saved.rotationEuler = euler;
  GamePlayEvent::BuildNavMesh.Raise();
  Finish();
}

}  // namespace dunholt
