/*
 * Answers the shops' questions from the save data and the catalogue, and keeps the badges that
 * mark new items. The answers are worked out on each call, so they follow a purchase at once.
 * Badges and Tutorial return references, and writing through them changes the saved state itself.
 */
#include "stock/shop/shop_rules.h"

#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "shell/save/world_prefs.h"

namespace dunholt::shop {

const ProductContainer& Catalogue() { return GameManager::Instance()->productContainer; }

// Searches the shipped table, not the one that Catalogue returns. A licence without products gives
// an empty list.
std::vector<const ProductStat*> ProductsOfLicense(int license) {
  std::vector<const ProductStat*> products;
  for (const ProductStat& product : ProductContainer::Shipped().productContainer) {
    if (product.licenseUnlock == license) products.push_back(&product);
  }
  return products;
}

bool HasLicense(int license) { return DataManager::Instance()->LicensePrefs().listUnlock[license]; }

bool HasService(int id) { return DataManager::Instance()->ServicePrefs().listUnlock[id]; }

bool HasLevel(int level) { return DataManager::Instance()->UserPrefs().level >= level; }

int RegistersLeft() {
  const ShelfContainerPrefs& fixtures = DataManager::Instance()->ShelfContainerPrefs();
  return fixtures.currentCashRegisterCanBuy - fixtures.currentCashRegisterBuy;
}

bool IsSaleFridge(TypeContain type, ShelfSize size) {
  return type == TypeContain::Fridge && size == ShelfSize::Small &&
         !DataManager::Instance()->UserPrefs().buySaleFridge;
}

void Refuse(const char* notice) { GamePlayEvent::ShowFastNoti.Raise(notice); }

Sprite PictureOrParcel(Sprite picture) { return picture.Exists() ? picture : Sprite::Emoji("📦"); }

OrderedMap<ShopType, int>& Badges() {
  return DataManager::Instance()->GameplayNotiPrefs().shopTypesNoti;
}

bool IsNew(ShopType type, int id) {
  // The pointer tells whether there is a badge at all, as 0 is a possible id.
  const int* badge = Badges().Find(type);
  return badge && *badge == id;
}

void MarkSeen(ShopType type) {
  // Erased before the event, whose listeners read the badges again.
  Badges().Erase(type);
  GameEvent::ShowNotiShop.Raise();
}

TutorialPrefs& Tutorial() { return DataManager::Instance()->TutorialPrefs(); }

bool PassLesson(bool TutorialPrefs::*lesson, int step) {
  // The exchange sets the flag and returns its old value, so the step is logged once, however
  // often this is called.
  if (std::exchange(Tutorial().*lesson, true)) return false;
  DataManager::Instance()->LogTut(step);
  return true;
}

}  // namespace dunholt::shop
