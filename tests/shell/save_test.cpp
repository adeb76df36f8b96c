/*
 * These tests write a save text into a test profile, launch the game on it, and compare what
 * DataManager then holds, reports as damage and writes back with what they expect. The fixture's
 * helpers give the usual path: a text and its spare copy go to disk through a store of their own,
 * the launch reads them, a Quit or a pause saves, and the disk is read again. Kill ends a launch
 * without saving, so it is used where the state should be dropped. A few tests need no save text
 * and drive a section object, the key helpers or the clock directly.
 */
#include <fmt/format.h>

#include <cctype>

#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "services/analytics.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

// The tests share the profile on disk between the launches of one test, so what one launch saved,
// its spare copy included, is what the next one finds unless LaunchWith overwrites it.
class SaveTest : public GameTest {
 protected:
  // Hands out the DataManager of the launch just made. After a Quit or a Kill the tests launch
  // again and use the new reference, not the old one.
  DataManager& Launch() {
    LaunchEmpty();
    return *DataManager::Instance();
  }

  // With the spare copy that the last save left, or with another one.
  DataManager& LaunchWith(std::string text, std::optional<std::string> spare = std::nullopt) {
    // The store must be committed before the launch, because the game reads the document as it
    // starts. Without a spare argument the key is left alone, so the copy from an earlier save in
    // the same test still counts.
    PreferenceStore store(Profile());
    store.SetString(DataManager::dataKey, std::move(text));
    if (spare) store.SetString("dataKey.good", std::move(*spare));
    // Puts the seeded marker in place, so that a test can tell a launch that went on from a saved
    // game, which keeps the marker, from one that seeded a new game, which removes it.
    store.SetInt(DataManager::kSeededKey, 0);
    EXPECT_TRUE(store.Commit());
    return Launch();
  }

  // The text of a game at level 9 with a shelf and a register.
  std::string SavedGame() {
    // The shelf's key ends in the same number as its id, 123456, which is the pairing that the
    // record tests check. The text is read after Quit, since the changes made here are only in
    // memory until a save.
    DataManager& data = Launch();
    data.UserPrefs().level = 9;
    data.ShelfContainerPrefs().shelfDataContainer["Big_Shelf_123456"].id = 123456;
    data.CashRegisterContainerPrefs().cashRegisterDataContainer["CashRegister_0"] = {};
    Quit();
    return OnDisk();
  }

  // Reads through a fresh store once pending writes have landed, so the answer is what the disk
  // holds and not what the running game has in memory. The default "absent" keeps a missing key
  // apart from a stored text.
  std::string OnDisk(std::string_view key = DataManager::dataKey) {
    Preferences().WaitForDisk();
    return PreferenceStore(Profile()).GetString(key, "absent");
  }
};

TEST_F(SaveTest, AFirstLaunchWritesEverySectionInOrderAndARelaunchChangesNothing) {
  Launch().OnSaveData();
  const std::string first = OnDisk();
  const Json document = *Json::Parse(first);
  EXPECT_EQ(fmt::format("{}", fmt::join(document.Keys(), " ")),
            "DayPrefs GameInfoPrefs productContainerPrefs shelfContainerPrefs boxContainerPrefs "
            "cashRegisterContainerPrefs decorPrefs broomContainerPrefs fishingPrefs "
            "houseBuildingPrefs houseFurniturePrefs settingPrefs userPrefs sevenDayPrefs "
            "licensePrefs seactionPrefs warehousePrefs servicePrefs dayGameplayPrefs packPrefs "
            "gameplayNotiPrefs tutorialPrefs boxRewardAdsPrefs deliveryPrefs startupPrefs "
            "garbagePrefs");
  EXPECT_EQ(document["settingPrefs"].Dump(),
            R"({"music":1,"sound":1,"graphicType":2,"fPSType":30,"sensivity":12})");
  // Lists with nothing in them are still written out as empty arrays, so the members of a section
  // stay the same whatever the game holds.
  EXPECT_EQ(document["gameplayNotiPrefs"].Dump(),
            R"({"shopTypesNotiSerilized":[],"shopTypesId":[],"missionNotClaimSerilized":[]})");
  EXPECT_EQ(document["userPrefs"]["lastShowPopupRate"].AsInt64(), -62135596800);
  EXPECT_EQ(document["userPrefs"]["firstOpenApp"], Json(false));
  EXPECT_FALSE(document["tutorialPrefs"].Has("step"));

  Quit();
  EXPECT_EQ(OnDisk(), first);
  // An hour passes between the two launches, so a value stamped from the clock at load or at quit
  // would make the texts differ. The comparison is of the whole text, which covers the order of
  // members and the form of numbers too.
  Clock::Advance(3600);
  Launch();
  Quit();
  EXPECT_EQ(OnDisk(), first);
}

TEST_F(SaveTest, AFlagReachesTheDiskOnlyWithTheDocumentAndAutosavesFollowGameTime) {
  Launch().UserPrefs().money = 5;
  Preferences().SetInt("flag", 1);
  // With time stopped, 60 seconds of frames must not bring an autosave. The 19 seconds that follow
  // are still too few, and 2 more make 21 seconds of game time, so the interval lies between 19
  // and 21.
  Time::SetScale(0);
  StepSeconds(60);
  Time::SetScale(1);
  StepSeconds(19);
  // SetInt alone changes memory; the flag waits for the commit that comes with the next save of
  // the document.
  EXPECT_EQ(OnDisk("flag"), "absent");
  StepSeconds(2);
  EXPECT_EQ(OnDisk("flag"), "1");
  DataManager::Instance()->UserPrefs().money = 6;
  // Going to the background saves, so 6 reaches the disk. The 7 set afterwards is lost with Kill,
  // and the next launch reads 6.
  Play("pause\nresume");
  DataManager::Instance()->UserPrefs().money = 7;
  Kill();
  EXPECT_EQ(Launch().UserPrefs().money, 6);
}

TEST_F(SaveTest, AnUnreadableTextIsKeptAndTheLastGoodGameGoesOn) {
  const std::string good = SavedGame();
  int kept = 0;
  // Three ways to be unreadable: a text cut after 900 bytes, valid JSON whose top is not an
  // object, and no text at all. No spare is passed, so each launch relies on the copy that the
  // previous Quit left.
  for (const std::string& text : {good.substr(0, 900), std::string("[1]"), std::string()}) {
    EXPECT_EQ(LaunchWith(text).UserPrefs().level, 9);
    EXPECT_TRUE(Preferences().Has(DataManager::kSeededKey));
    Quit();
    // The damaged texts get rising numbers and earlier ones stay, so the three rounds end up under
    // damaged-1, damaged-2 and damaged-3.
    EXPECT_EQ(OnDisk(fmt::format("dataKey.damaged-{}", ++kept)), text);
  }
  // Level 10 can be read here, yet 9 is expected: with a whole spare copy the game is taken from
  // that copy altogether and not pieced together from both. The register comes back with it.
  LaunchWith(R"({"userPrefs": {"level": 10}, "cashRegisterContainerPrefs": "lost"})");
  EXPECT_EQ(Saved("/userPrefs/level"), Json(9));
  EXPECT_EQ(Saved("/cashRegisterContainerPrefs/keys/0"), Json("CashRegister_0"));
}

// The spare copy is the same game, one save older at most: whole, it stands in for the damaged
// text; damaged too, it gives each section that it can read and the text cannot.
TEST_F(SaveTest, APartlyReadableSaveTakesWhatItCannotReadFromTheSpareCopy) {
  DataManager& first = Launch();
  first.UserPrefs().level = 9;
  first.UserPrefs().money = 500;
  first.ShelfContainerPrefs().shelfDataContainer["Big_Shelf_123456"].id = 123456;
  Quit();
  const Json good = *Json::Parse(OnDisk());
  // Each call starts from the undamaged document, so the changes of one case never leak into
  // another.
  const auto changed = [&](std::vector<std::pair<const char*, Json>> changes) {
    Json document = good;
    for (auto& [pointer, value] : changes) document.SetAtPointer(pointer, std::move(value));
    return document.Dump();
  };
  // Two sections are of the wrong kind and unreadable, while the decorations stay readable. The
  // shop name shows the source of that section: MINE comes from the main text, DUNHOLT from the
  // spare copy.
  const std::string mainReadsLost = changed(
      {{"/userPrefs", "lost"}, {"/shelfContainerPrefs", 5}, {"/decorPrefs/shopName", "MINE"}});
  // A whole spare wins even over the readable name MINE. In the third case only the level is wrong
  // in the spare's user section, yet its readable money of 500 is not taken either: the expected
  // level 1 and money 0 show that a section with a fault in the spare does not stand in for the
  // lost one.
  const struct {
    const char* what;
    std::string text, spare;
    SaveDamage::Used used;
    int level;
    float money;
    std::size_t shelves;
    const char* shopName;
  } cases[] = {
      {"a whole spare", changed({{"/userPrefs/money", "lots"}, {"/decorPrefs/shopName", "MINE"}}),
       good.Dump(), SaveDamage::Used::Spare, 9, 500, 1, "DUNHOLT"},
      {"a spare damaged elsewhere", mainReadsLost, changed({{"/settingPrefs/music", "loud"}}),
       SaveDamage::Used::PartlyFromSpare, 9, 500, 1, "MINE"},
      {"a spare damaged in the same place", mainReadsLost,
       changed({{"/userPrefs/level", "high"}, {"/shelfContainerPrefs/keys", 1}}),
       SaveDamage::Used::Partly, 1, 0, 0, "MINE"},
      {"no spare", mainReadsLost, "", SaveDamage::Used::Partly, 1, 0, 0, "MINE"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    DataManager& data = LaunchWith(each.text, each.spare);
    const std::optional<SaveDamage> damage = data.TakeDamage();
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->used, each.used);
    EXPECT_EQ(data.UserPrefs().level, each.level);
    EXPECT_EQ(data.UserPrefs().money, each.money);
    EXPECT_EQ(data.ShelfContainerPrefs().shelfDataContainer.size(), each.shelves);
    EXPECT_EQ(data.DecorPrefs().shopName, each.shopName);
    // The next case writes both the text and the spare itself, so nothing of this launch needs
    // saving.
    Kill();
  }
}

// Every save writes every section, so a text that reads as JSON but lacks one is no whole game,
// whatever its shape; the spare copy stands in, and the next save leaves that copy a game.
TEST_F(SaveTest, AJsonTextThatIsNoWholeGameIsDamaged) {
  const std::string good = SavedGame();
  const Json document = *Json::Parse(good);
  Json renamed = Json::Object();
  Json cut = Json::Object();
  for (std::size_t i = 0; i < document.Size(); ++i) {
    std::string name = document.Keys()[i];
    // Flips the case of the first letter, so DayPrefs becomes dayPrefs and userPrefs becomes
    // UserPrefs. Section names must match exactly, so none of these counts as a section.
    name[0] =
        static_cast<char>(std::islower(name[0]) ? std::toupper(name[0]) : std::tolower(name[0]));
    renamed.Set(name, document.Items()[i]);
    // The first twelve sections end with settingPrefs, just before userPrefs. Shelves and
    // registers are therefore present but the level is not, and the 9 expected later can come only
    // from the spare copy.
    if (i < 12) cut.Set(document.Keys()[i], document.Items()[i]);
  }
  // The user section stays, which is why this text still gives level 9 without a spare and is
  // reported as partly used, not as a new game.
  Json withoutFixtures = document;
  withoutFixtures.Erase("shelfContainerPrefs");
  withoutFixtures.Erase("cashRegisterContainerPrefs");
  // The outcome depends on what both texts can give. A whole spare replaces the text; without one,
  // the sections that are there are used; when neither holds a section, a new game starts at level
  // 1. The last spare is valid JSON but holds no section, so it is reported as damaged itself.
  const struct {
    const char* what;
    std::string text, spare;
    SaveDamage::Used used;
    bool spareDamaged;
    int level;
  } cases[] = {
      {"an empty object", "{}", good, SaveDamage::Used::Spare, false, 9},
      {"a game wrapped in another object", Json::Object({{"save", document}}).Dump(), good,
       SaveDamage::Used::Spare, false, 9},
      {"its sections renamed", renamed.Dump(), good, SaveDamage::Used::Spare, false, 9},
      {"cut at a section's end", cut.Dump(), good, SaveDamage::Used::Spare, false, 9},
      {"without shelves and registers", withoutFixtures.Dump(), good, SaveDamage::Used::Spare,
       false, 9},
      {"without shelves and registers, and no spare", withoutFixtures.Dump(), "",
       SaveDamage::Used::Partly, false, 9},
      {"an empty object, and no spare", "{}", "", SaveDamage::Used::NewGame, false, 1},
      {"no JSON, and a spare that is no game", "{\"DayPrefs\": {", R"({"hello":"world"})",
       SaveDamage::Used::NewGame, true, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    DataManager& data = LaunchWith(each.text, each.spare);
    const std::optional<SaveDamage> damage = data.TakeDamage();
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->used, each.used);
    EXPECT_EQ(damage->spareDamaged, each.spareDamaged);
    EXPECT_EQ(data.UserPrefs().level, each.level);
    // Several of these texts have no shelves or registers of their own, so one of each proves that
    // the spare copy's fixtures arrived.
    if (each.used == SaveDamage::Used::Spare) {
      EXPECT_EQ(data.ShelfContainerPrefs().shelfDataContainer.size(), 1u);
      EXPECT_EQ(data.CashRegisterContainerPrefs().cashRegisterDataContainer.size(), 1u);
    }
    Quit();
    EXPECT_EQ(OnDisk("dataKey.damaged-1"), each.text);
    // A spare copy that held no game is kept beside the damaged text before a save replaces it.
    EXPECT_EQ(OnDisk("dataKey.damaged-2"), each.spareDamaged ? each.spare : "absent");
    // Clearing the kept texts makes the numbering start at 1 again for the next case. Without it
    // the next damaged text would be filed under a later number and the checks above would read an
    // old one.
    for (const char* key : {"dataKey.damaged-1", "dataKey.damaged-2"}) {
      PreferenceStore store(Profile());
      store.Delete(key);
      ASSERT_TRUE(store.Commit());
    }
  }
}

// A newer build may write what this one does not know, anywhere in the document: it is written
// back where it was, and a game opened here and saved again loses none of it.
TEST_F(SaveTest, MembersOfANewerBuildAreKeptAndWrittenBack) {
  DataManager& first = Launch();
  // One compartment and one cart item give the unknown members below a nested record to sit in.
  first.ShelfContainerPrefs().shelfDataContainer["Big_Shelf_123456"].compartments.resize(1);
  first.DeliveryPrefs().itemsCart.resize(1);
  Quit();
  Json document = *Json::Parse(OnDisk());
  // The unknown members sit at each depth: at the top as a number and as an object, in a section,
  // in a record of a keyed collection, in a list inside such a record, and in an item of a plain
  // list.
  const std::pair<const char*, Json> newer[] = {
      {"/saveVersion", 7},
      {"/petPrefs", Json::Object({{"name", "Rex"}})},
      {"/userPrefs/vipLevel", 3},
      {"/shelfContainerPrefs/values/0/paint", "#ff8800"},
      {"/shelfContainerPrefs/values/0/_compartments/0/label", "tea"},
      {"/deliveryPrefs/itemsCart/0/gift", true},
  };
  for (const auto& [pointer, value] : newer) document.SetAtPointer(pointer, value);
  DataManager& data = LaunchWith(document.Dump());
  // A member that this build does not know is no damage, so nothing may be reported.
  EXPECT_FALSE(data.TakeDamage());
  // Changing a known value makes the saved text differ from the loaded one, so the unknown members
  // must survive a real rewrite and not just an untouched text.
  data.UserPrefs().money = 42;
  Quit();
  const std::string saved = OnDisk();
  const Json written = *Json::Parse(saved);
  for (const auto& [pointer, value] : newer) {
    ASSERT_TRUE(written.AtPointer(pointer)) << pointer;
    EXPECT_EQ(*written.AtPointer(pointer), value) << pointer;
  }
  EXPECT_EQ(written["userPrefs"]["money"], Json(42));
  // A second load and save must give the same text byte for byte, so the kept members neither move
  // nor pile up.
  Launch();
  Quit();
  EXPECT_EQ(OnDisk(), saved);
}

// Each record that can be read is kept: a second one under a taken key gets a key of its own, one
// that is missing or null comes from the spare copy, and only what neither mends is lost and told.
TEST_F(SaveTest, RecordsUnderOneKeyMissingOrNullAreMendedOneByOne) {
  DataManager& first = Launch();
  OrderedMap<std::string, ShelfDTO>& shelves = first.ShelfContainerPrefs().shelfDataContainer;
  for (const int id : {100001, 100002, 100003}) {
    // The level is the last digit of the id, 100002 giving 2, so a record can still be recognised
    // after its key or id has changed.
    shelves[fmt::format("Middle_Shelf_{}", id)] = {.id = id, .currentLevel = id - 100000};
  }
  OrderedMap<std::string, BoxDTO>& boxes = first.BoxContainerPrefs().boxDataContainer;
  boxes["Box_Fruit_1"] = {.id = 1, .type = BoxType::Box_Fruit};
  boxes["Box_1_2"] = {.id = 2, .type = BoxType::Box_1};
  first.DecorPrefs().decorDataContainer["Potted_Palm_0"] = {.id = 0};
  // The number in this key, 1, is not the record's id, 2. A decoration whose key was taken is
  // still expected back as Park_Bench_1, so its new key cannot be made from the id as a shelf's
  // is.
  first.DecorPrefs().decorDataContainer["Park_Bench_1"] = {.id = 2};
  first.ProductContainerPrefs().productDataContainer[3] = 2.5f;
  first.ProductContainerPrefs().productDataContainer[4] = 1.5f;
  Quit();
  const Json good = *Json::Parse(OnDisk());
  const auto changed = [&](std::vector<std::pair<const char*, Json>> changes) {
    Json document = good;
    for (auto& [pointer, value] : changes) document.SetAtPointer(pointer, std::move(value));
    return document.Dump();
  };
  // The pointer's final dash appends, giving four keys for three records. The spare copy has no
  // fourth record either, so that one is lost and reported, while the three others stand.
  Json longerKeys = good;
  longerKeys.SetAtPointer("/shelfContainerPrefs/keys/-", "Middle_Shelf_100004");
  // Three keys are left with one record; the two missing ones have to come from the spare copy by
  // their keys.
  Json shorterValues = good;
  shorterValues.SetAtPointer("/shelfContainerPrefs/values",
                             Json::Array({good["shelfContainerPrefs"]["values"][0]}));
  const std::string nullShelf = changed({{"/shelfContainerPrefs/values/1", Json()}});
  // The keys of the shelves, the boxes and the decorations, in their order.
  const std::vector<std::string> whole = {
      "Middle_Shelf_100001", "Middle_Shelf_100002", "Middle_Shelf_100003", "Box_Fruit_1", "Box_1_2",
      "Potted_Palm_0",       "Park_Bench_1"};
  // Gives the expected keys with one exchanged in its place, or left out when there is no
  // replacement.
  const auto replaced = [&](const std::string& key, std::optional<std::string> by) {
    std::vector<std::string> keys;
    for (const std::string& each : whole) {
      if (each != key) keys.push_back(each);
      if (each == key && by) keys.push_back(*by);
    }
    return keys;
  };
  // No value in used means that no damage is reported, as when a record could be filed again
  // without loss. A shelf whose key was taken gets Middle_Shelf_100002 back from its id; with the
  // id taken too, it is expected under the free number 100000. A price has nothing but its key to
  // tell its product, so of two prices for product 3 one is lost.
  const struct {
    const char* what;
    std::string text, spare;
    std::optional<SaveDamage::Used> used;
    std::vector<std::string> keys;
    std::size_t prices = 2;
  } cases[] = {
      {"a shelf's key taken by another",
       changed({{"/shelfContainerPrefs/keys/1", "Middle_Shelf_100001"}}), "", std::nullopt, whole},
      {"a shelf's key taken, and its id too",
       changed({{"/shelfContainerPrefs/keys/1", "Middle_Shelf_100001"},
                {"/shelfContainerPrefs/values/1/id", 100001}}),
       "", std::nullopt, replaced("Middle_Shelf_100002", "Middle_Shelf_100000")},
      {"a box's key taken by another", changed({{"/boxContainerPrefs/boxKey/1", "Box_Fruit_1"}}),
       "", std::nullopt, whole},
      {"a decoration's key taken by another", changed({{"/decorPrefs/keys/1", "Potted_Palm_0"}}),
       "", std::nullopt, whole},
      {"a null shelf, held by the spare copy", nullShelf, good.Dump(),
       SaveDamage::Used::PartlyFromSpare, whole},
      {"a null shelf, and no spare", nullShelf, "", SaveDamage::Used::Partly,
       replaced("Middle_Shelf_100002", std::nullopt)},
      {"a key more than records, held by the spare copy", shorterValues.Dump(), good.Dump(),
       SaveDamage::Used::PartlyFromSpare, whole},
      {"a key more than records, held nowhere", longerKeys.Dump(), good.Dump(),
       SaveDamage::Used::Partly, whole},
      {"two prices for one product", changed({{"/productContainerPrefs/keys/1", 3}}), "",
       SaveDamage::Used::Partly, whole, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    DataManager& data = LaunchWith(each.text, each.spare);
    const std::optional<SaveDamage> damage = data.TakeDamage();
    // Reduces the report to its outcome, so that no report at all compares equal to a case that
    // expects none.
    EXPECT_EQ(damage ? std::optional(damage->used) : std::nullopt, each.used);
    std::vector<std::string> keys;
    for (const auto& [key, shelf] : data.ShelfContainerPrefs().shelfDataContainer) {
      keys.push_back(key);
      // A shelf filed under a new key must have its id changed along with it, or key and record
      // would name different shelves.
      EXPECT_EQ(DataManager::ExtractNumberFromKey(key), shelf.id) << key;
    }
    for (const auto& [key, box] : data.BoxContainerPrefs().boxDataContainer) {
      keys.push_back(key);
      EXPECT_EQ(DataManager::BoxKey(box.type, box.id), key);
    }
    for (const auto& [key, decor] : data.DecorPrefs().decorDataContainer) keys.push_back(key);
    // The order counts as well: a record mended from the spare copy is expected back in its own
    // place, not at the end.
    EXPECT_EQ(keys, each.keys);
    EXPECT_EQ(data.ProductContainerPrefs().productDataContainer.size(), each.prices);
    // The record under the taken key is the one that was filed there first.
    EXPECT_EQ(data.ShelfContainerPrefs().shelfDataContainer.At("Middle_Shelf_100001").currentLevel,
              1);
    Kill();
  }
}

TEST_F(SaveTest, WithoutAGoodCopyTheGameIsSeededAgain) {
  // No launch came before this one, so there is no spare copy to fall back on.
  EXPECT_EQ(LaunchWith("{broken").UserPrefs().level, 1);
  // LaunchWith had set the marker, so its absence shows that this launch removed it. In the test
  // with a good copy it stays.
  EXPECT_FALSE(Preferences().Has(DataManager::kSeededKey));
  Quit();
  EXPECT_EQ(OnDisk("dataKey.damaged-1"), "{broken");
}

TEST_F(SaveTest, WrongTypesShortListsAndWildNumbersBecomePlayable) {
  // Each fault should cost only itself: the money beside a tip of the wrong type is kept, and a
  // section that is a bare number falls back to its defaults.
  const std::string text = R"({
    "userPrefs": {"money": 12.5, "tip": "lots", "level": -4, "firstOpenApp": 3,
                  "firstPlayGame": 1772000000},
    "settingPrefs": {"graphicType": 9, "fPSType": 1},
    "dayGameplayPrefs": 3,
    "licensePrefs": {"listUnlock": [true, true]},
    "warehousePrefs": {"listUnlock": []},
    "packPrefs": {"buyCashBonus": [true], "showBigSale_2": true},
    "fishingPrefs": {"fishRecord": [{"weight": 5}], "currentBaitNumber": []},
    "houseBuildingPrefs": {"matType": [3, 0], "amount": [5]},
    "boxContainerPrefs": {"boxCount": 2, "boxKey": ["Box_1_8", "Box_Fruit"], "boxData": [{}, {}]},
    "cashRegisterContainerPrefs": {"keys": ["CashRegister_0"], "values": [{"cashierTimeRemain": -99}]}
  })";
  LaunchWith(text);
  // Short lists are filled up, so two unlock flags reach at least index 29 with false. Lists that
  // belong together are cut to the shorter one: matType [3, 0] beside amount [5] leaves [3]. The
  // box count follows the highest numbered key, Box_1_8, giving 9 in place of 2, while Box_Fruit
  // without a number is kept. The remaining time of -99 raises the count of permanent cashiers to
  // 1.
  const std::pair<const char*, Json> expected[] = {
      {"/userPrefs/money", 12.5},
      {"/userPrefs/tip", 1},
      {"/userPrefs/level", 1},
      {"/userPrefs/firstPlayGame", std::int64_t{1772000000}},
      {"/userPrefs/firstOpenApp", false},
      {"/settingPrefs/graphicType", 2},
      {"/settingPrefs/fPSType", 30},
      {"/dayGameplayPrefs/timeStart", 480},
      {"/licensePrefs/listUnlock/1", true},
      {"/licensePrefs/listUnlock/29", false},
      {"/warehousePrefs/listUnlock/19", false},
      {"/packPrefs/buyCashBonus", Json::Array({true, false, false, false, false})},
      {"/packPrefs/showBigSale_2", false},
      {"/fishingPrefs/fishRecord/0/weight", 5},
      {"/fishingPrefs/fishRecord/59/bite", false},
      {"/fishingPrefs/currentBaitNumber", Json::Array({-1, 0, 0, 0})},
      {"/houseBuildingPrefs/matType", Json::Array({3})},
      {"/boxContainerPrefs/boxCount", 9},
      {"/boxContainerPrefs/boxKey/1", "Box_Fruit"},
      {"/cashRegisterContainerPrefs/countCashierIAPMax", 1}};
  for (const auto& [pointer, value] : expected) EXPECT_EQ(Saved(pointer), value) << pointer;
  Quit();
  EXPECT_EQ(OnDisk("dataKey.damaged-1"), text);
}

TEST_F(SaveTest, TheDayCounterRisesByAtMostOnePerLoad) {
  const struct {
    const char *counted, *now;
    int day;
  } cases[] = {{"2026-03-05T01:00:00", "2026-03-05T23:00:00", 0},
               {"2026-03-05T23:59:00", "2026-03-06", 1},
               {"2026-03-05", "2026-03-12", 1},
               {"2026-12-31", "2027-01-01", 1},
               {"2026-03-10", "2026-03-05", 0},
               {"2026-03-05", "2026-02-10", 1}};
  // The object is new for each row but lives through its three loads. The first sets the date to
  // count from, the second may add one, and the third, at the same moment, must add nothing. A
  // week away still adds only 1. Setting the clock back within March adds nothing, while going
  // back into February adds 1.
  for (const auto& [counted, now, day] : cases) {
    DayPrefs days;
    for (const char* load : {counted, now, now}) {
      Clock::Set(*DateTime::Parse(load));
      days.OnLoad();
    }
    EXPECT_EQ(days.day, day) << counted << " to " << now;
  }
}

// A big sale counts whole UTC calendar days, whatever the hour it started.
TEST_F(SaveTest, TheDaysSinceTheLastBigSaleChangeWithTheUtcDate) {
  PackPrefs packs;
  Clock::Set(*DateTime::Parse("2026-03-05T10:00:00Z"));
  packs.SetLastTimeShowBigSale(Clock::UtcNow());
  // The sale starts at 10:00. One minute past midnight is only about 14 hours later but counts as
  // 1 day, and 09:00 on the 9th is short of four full days but counts as 4.
  for (const auto& [now, days] : {std::pair{"2026-03-05T23:59:00Z", 0},
                                  {"2026-03-06T00:01:00Z", 1},
                                  {"2026-03-09T09:00:00Z", 4}}) {
    Clock::Set(*DateTime::Parse(now));
    EXPECT_EQ(packs.GetTimeFromLastShowBigSale(), days) << now;
  }
}

// A permanent cashier is held but not seated while fewer registers have one than were granted.
TEST_F(SaveTest, APermanentCashierWaitsForARegisterUntilEveryOneIsSeated) {
  // The rows also pin down which times mean a permanent cashier: -99 and -5 do, -1 and 40 do not.
  // In the first row two are seated of three granted, so one waits. In the last, three are seated
  // though one was granted, and the grant rises to 3.
  const struct {
    int granted;
    std::vector<float> timesRemaining;
    bool waiting;
    int grantedAfter;
  } cases[] = {
      {3, {-99, -99, 40, -1}, true, 3}, {2, {-99, -99}, false, 2}, {1, {-99, -99, -5}, false, 3}};
  for (const auto& [granted, timesRemaining, waiting, grantedAfter] : cases) {
    CashRegisterContainerPrefs registers;
    registers.countCashierIAPMax = granted;
    for (const float time : timesRemaining) {
      const std::string key = DataManager::CashRegisterKey(registers.cashRegisterCount++);
      registers.cashRegisterDataContainer[key].cashierTimeRemain = time;
    }
    EXPECT_EQ(registers.GetCashierIAP(), waiting) << granted;
    // Checked after GetCashierIAP, because that call is what raises the grant to the number
    // seated.
    EXPECT_EQ(registers.countCashierIAPMax, grantedAfter) << granted;
  }
}

TEST_F(SaveTest, KeysSplitAtTheirLastUnderscore) {
  // The type name has an underscore of its own, so splitting Big_Fruit_Shelf_345678 at the first
  // one would break it. A shelf of size None gets no size prefix.
  const std::string key = DataManager::ShelfKey(TypeContain::Fruit_Shelf, ShelfSize::Big, 345678);
  EXPECT_EQ(DataManager::GetShelfTypeFromKey(key), "Big_Fruit_Shelf");
  EXPECT_EQ(DataManager::ExtractNumberFromKey(key), 345678);
  EXPECT_EQ(DataManager::ShelfKey(TypeContain::Decor_Shelf_Vertical, ShelfSize::None, 1),
            "Decor_Shelf_Vertical_1");
  AllowError("Extract Key Error");
  // What follows the last underscore is Fruit, which is no number, so the result is empty and not
  // some default id.
  EXPECT_EQ(DataManager::ExtractNumberFromKey("Box_Fruit"), std::nullopt);
}

TEST_F(SaveTest, APriceStartsAtTheUnitCost) {
  DataManager& data = Launch();
  EXPECT_EQ(data.GetProductPrice(3), ProductContainer::Shipped().FindProduct(3)->UnitCost());
  data.ProductContainerPrefs().productDataContainer.At(3) = 9;
  EXPECT_EQ(data.GetProductPrice(3), 9);
  // An id that no product has gets the price of product 1.
  EXPECT_EQ(data.GetProductPrice(-5), data.GetProductPrice(1));
}

TEST_F(SaveTest, TheMissionReportStaysOnTheLastDay) {
  // Day 9 lies past the end of the seven-day list, and mission 601 has a stored progress of 2.5.
  DataManager& data = LaunchWith(R"({"DayPrefs": {"day": 9}, "sevenDayPrefs":
      {"sevenDayXp": 40, "missionKeys": [601], "missionProcess": [{"currentProcess": 2.5}]}})");
  std::vector<AnalyticsReport> reports;
  AnalyticsReported().Subscribe(data, [&](const AnalyticsReport& r) { reports.push_back(r); });
  data.LogSevenDay();
  // The call itself sends one report; the others follow over the next frames, which is why the
  // test steps the game before counting again.
  ASSERT_EQ(reports.size(), 1u);
  // Progress is reported as stored and not capped at the 1 after the slash.
  EXPECT_TRUE(reports[0].parameters.back() == AnalyticsParameter("progress_mission", "2.5/1"));
  StepSeconds(3);
  // One report for each mission of the entry at index 6, and one more for the closing summary. The
  // summary gives the held day as 6 and the true day counter as 9.
  EXPECT_EQ(reports.size(), ProductContainer::Shipped().sevenDaysStat[6].dailyMisison.size() + 1);
  const AnalyticsParameters summary = {
      {"date_real_time", 6}, {"progress_over", 40}, {"date_real_time_update", 9}};
  EXPECT_TRUE(reports.back().parameters == summary);
  Kill();
}

TEST_F(SaveTest, TheBootRepairsLessonsAndSetsTheRegisterQuota) {
  // The pairs 6 and 7, and 40 and 41, stand on either side of a step in the quota. Levels 13 and
  // 40 only show that three and four registers are reached by then.
  for (const auto& [level, registers] : {std::pair{6, 1}, {7, 2}, {13, 3}, {40, 4}, {41, 5}}) {
    DataManager& data = LaunchWith(fmt::format(
        R"({{"userPrefs": {{"level": {}}},
             "tutorialPrefs": {{"payment1": 2, "intoCashRegister": true, "putItem": true}},
             "houseBuildingPrefs": {{"buyLand": true, "matType": [3], "amount": [5]}}}})",
        level));
    // The repairs are made during the boot, after the document is loaded, so the values are
    // checked only once it has finished.
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->HasBooted(); }, 1));
    EXPECT_EQ(data.ShelfContainerPrefs().currentCashRegisterCanBuy, registers) << level;
    // A payment lesson left halfway is set back to its start, and the flag for being at the
    // register with it. Lessons that later progress implies are marked as done: putItem brings
    // boxCarrier1, and bought land with materials brings buyMatTut.
    EXPECT_EQ(data.TutorialPrefs().payment1, 0);
    EXPECT_FALSE(data.TutorialPrefs().intoCashRegister);
    EXPECT_TRUE(data.TutorialPrefs().boxCarrier1);
    EXPECT_TRUE(data.HouseBuildingPrefs().buyMatTut);
    Kill();
  }
}

}  // namespace
}  // namespace dunholt
