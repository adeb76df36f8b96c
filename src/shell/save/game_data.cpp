/*
 * Turns save text into a GameData and back, running the one list of named sections in
 * GameData::Fields with a different callable for each job. Parse mends the record lists in the
 * JSON tree, reads the sections from it, then keeps the top-level members that no section claimed.
 * TakeSections goes through the same JSON form to copy chosen sections from another document. Load
 * hooks are a separate step with a hand-written list.
 */
#include "shell/save/game_data.h"

#include <algorithm>

#include "engine/data/record.h"

namespace dunholt {

std::unique_ptr<GameData> GameData::Parse(std::string_view text,
                                          std::vector<std::string>* unreadable,
                                          RecordMends* records,
                                          const std::function<const Json*()>& spare) {
  std::optional<Json> document = Json::Parse(text);
  if (!document || !document->IsObject()) return nullptr;
  // This must come before the sections are read, since they are read from the mended tree. The
  // lambda stands in for an empty `spare`, which would throw if it were called.
  RecordMends mends = MendRecordLists(*document, [&]() { return spare ? spare() : nullptr; });
  if (records) *records = std::move(mends);

  auto data = std::make_unique<GameData>();
  std::vector<std::string_view> sections;
  std::vector<std::string> lost;
  const auto read = [&](const char* name, auto& section) {
    sections.push_back(name);
    const Json* stored = document->Find(name);
    // Every save writes every section. One that is absent was lost, from a text cut short or a
    // section renamed, and starting it afresh without a word gave the loss to the next save.
    if (!stored || !FromJson(*stored, section)) lost.push_back(name);
  };
  // Fills `sections` and `lost` together. With 26 sections, 25 lost ones still give a game, and
  // only all 26 give null.
  data->Fields(read);
  // An empty object, or one of another shape, such as a game wrapped in another object.
  if (lost.size() == sections.size()) return nullptr;
  for (std::size_t i = 0; i < document->Size(); ++i) {
    const std::string& name = document->Keys()[i];
    if (std::ranges::find(sections, name) == sections.end()) {
      data->unknownMembers.members.Set(name, document->Items()[i]);
    }
  }
  // A null result leaves `unreadable` as the caller passed it, although `records` may already be
  // filled.
  if (unreadable) *unreadable = std::move(lost);
  return data;
}

Json GameData::Document() const { return ToJson(*this); }

void GameData::TakeSections(const GameData& other, const std::vector<std::string>& names) {
  const Json document = other.Document();
  const auto take = [&](const char* name, auto& section) {
    if (std::ranges::find(names, name) == names.end()) return;
    // Reading leaves a member that the JSON lacks as it was, so without this reset the old
    // section's value would show through.
    section = {};
    FromJson(document[name], section);
  };
  Fields(take);
}

void GameData::OnLoad() {
  // A section added to Fields must be added here too: the compiler does not notice an omission,
  // and the section's hook would not run.
  BasePrefs* const inHookOrder[] = {&dayPrefs,
                                    &gameInfoPrefs,
                                    &userPrefs,
                                    &productContainerPrefs,
                                    &shelfContainerPrefs,
                                    &boxContainerPrefs,
                                    &cashRegisterContainerPrefs,
                                    &decorPrefs,
                                    &broomContainerPrefs,
                                    &fishingPrefs,
                                    &houseBuildingPrefs,
                                    &houseFurniturePrefs,
                                    &sevenDayPrefs,
                                    &licensePrefs,
                                    &seactionPrefs,
                                    &warehousePrefs,
                                    &servicePrefs,
                                    &dayGameplayPrefs,
                                    &settingPrefs,
                                    &packPrefs,
                                    &gameplayNotiPrefs,
                                    &tutorialPrefs,
                                    &boxRewardAdsPrefs,
                                    &deliveryPrefs,
                                    &startupPrefs,
                                    &garbagePrefs};
  for (BasePrefs* section : inHookOrder) section->OnLoad();
}

}  // namespace dunholt
