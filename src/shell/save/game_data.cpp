#include "shell/save/game_data.h"

#include <algorithm>

#include "engine/data/record.h"

namespace dunholt {

std::unique_ptr<GameData> GameData::Parse(std::string_view text,
                                          std::vector<std::string>* unreadable) {
  const std::optional<Json> document = Json::Parse(text);
  if (!document || !document->IsObject()) return nullptr;
  auto data = std::make_unique<GameData>();
  const auto read = [&](const char* name, auto& section) {
    const Json* stored = document->Find(name);
    if (stored && !FromJson(*stored, section) && unreadable) unreadable->push_back(name);
  };
  data->Fields(read);
  return data;
}

Json GameData::Document() const { return ToJson(*this); }

void GameData::TakeSections(const GameData& other, const std::vector<std::string>& names) {
  const Json document = other.Document();
  const auto take = [&](const char* name, auto& section) {
    if (std::ranges::find(names, name) == names.end()) return;
    section = {};
    FromJson(document[name], section);
  };
  Fields(take);
}

void GameData::OnLoad() {
  // No hook looks at another section, so the order of the document serves.
  const auto runHook = [](const char*, BasePrefs& section) { section.OnLoad(); };
  Fields(runHook);
}

}  // namespace dunholt
