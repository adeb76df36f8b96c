#include "shell/startup/first_run.h"

#include "customers/checkout/cash_register.h"
#include "engine/storage/preferences.h"
#include "framework/events/game_event.h"
#include "monetisation/membership/subscription_manager.h"
#include "monetisation/packs/pack_grant_processor.h"
#include "player/hud/notices.h"
#include "shell/config/config_gameplay.h"
#include "shell/online/authentication_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "shell/save/save_notices.h"
#include "stock/shelves/shelf_manager.h"

namespace dunholt {
namespace {

constexpr float kPendingGrantsDelay = 3;
constexpr float kCloudCheckDelay = 1;

}  // namespace

void ResourceStart::Started() {
  // This scene also starts after a cloud restore, which may bring another plan: its effects, or
  // the end of the old one's, would else wait for the next run.
  SubscriptionManager::Instance()->RebuildEffect();
  StartRoutine(Run());
}

Routine ResourceStart::Run() {
  co_await EndOfFrame();
  if (!Preferences().Has(DataManager::kSeededKey)) {
    Preferences().SetInt(DataManager::kSeededKey, 0);
    PlaceFixtures();
    GrantStartingBalances();
  }
  co_await Seconds(kPendingGrantsDelay);
  const PackPrefs& packs = DataManager::Instance()->PackPrefs();
  if (packs.cash + packs.mcoin + packs.ticket > 0) PopupRewardIAP::Show({});
}

void ResourceStart::PlaceFixtures() {
  ShelfManager& shelves = *ShelfManager::Instance();
  shelves.CreatNewShelf(TypeContain::Shelf, ShelfSize::Big, shelfTransform1->Position(),
                        shelfTransform1->Rotation());
  shelves.CreatNewShelf(TypeContain::Fruit_Shelf, ShelfSize::Small, shelfTransform2->Position(),
                        shelfTransform2->Rotation());
  CashRegisterManager::Instance()
      ->CreatNewCashRegister(cashRegisterTransform->Position(), cashRegisterTransform->Rotation())
      .CheckCashier();
}

void ResourceStart::GrantStartingBalances() {
  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  GameEvent::ClaimCash.Raise(config.money, nullptr);
  GameEvent::ClaimTicket.Raise(config.ticket, nullptr);
  GameEvent::ClaimMCoin.Raise(config.coin, nullptr);
  UserPrefs& user = DataManager::Instance()->UserPrefs();
  user.money = config.money;
  user.mcoin = config.coin;
  user.ticket = config.ticket;
}

void CheckRecoveryData::Started() { StartRoutine(Run()); }

Routine CheckRecoveryData::Run() {
  // Makes the toast ahead of its first use.
  PopupNotification::Show(NotiScript::emptyBox, 0.1f);
  co_await Seconds(kCloudCheckDelay);
  const bool cloudAhead = AuthenticationManager::Instance()->IsCloudAhead();
  // A saved game that could not be read was replaced silently; now the player hears what became
  // of it before anything else is offered.
  if (const std::optional<SaveDamage> damage = DataManager::Instance()->TakeDamage()) {
    PopupSaveDamaged::Show(*damage, cloudAhead && damage->used == SaveDamage::Used::NewGame);
    co_await Until([] { return !PopupSaveDamaged::Instance(); });
  }
  if (cloudAhead) PopupLoadDataServer::Show();
}

}  // namespace dunholt
