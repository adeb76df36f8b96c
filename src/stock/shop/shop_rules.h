// What the shops ask about the player and the catalogue. For source files: it includes a lot.
#pragma once

#include "engine/ui/sprite.h"
#include "shell/config/product_container.h"
#include "shell/currency/currency_manager.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt::shop {

const ProductContainer& Catalogue();
std::vector<const ProductStat*> ProductsOfLicense(int license);
bool HasLicense(int license);
bool HasService(int id);
bool HasLevel(int level);
// How many more registers may be bought.
int RegistersLeft();
// The small fridge, until the first one has been paid for.
bool IsSaleFridge(TypeContain type, ShelfSize size);

// Shows a fast notice.
void Refuse(const char* notice);
// Passes the picture on, or gives a parcel for a thing that has none.
Sprite PictureOrParcel(Sprite picture);

// The new item of each tab that has one.
OrderedMap<ShopType, int>& Badges();
bool IsNew(ShopType type, int id);
// Removes a badge and has the buttons look again.
void MarkSeen(ShopType type);

TutorialPrefs& Tutorial();
// Sets a lesson's flag and reports its step. False when it was passed before.
bool PassLesson(bool TutorialPrefs::*lesson, int step);

}  // namespace dunholt::shop
