#include "shell/save/game_data.h"

#include "engine/data/record.h"

namespace dunholt {

std::unique_ptr<GameData> GameData::Parse(std::string_view text, bool* intact) {
  const std::optional<Json> document = Json::Parse(text);
  if (!document || !document->IsObject()) return nullptr;
  auto data = std::make_unique<GameData>();
  const bool typesWereRight = FromJson(*document, *data);
  if (intact) *intact = typesWereRight;
  return data;
}

Json GameData::Document() const { return ToJson(*this); }

void GameData::OnLoad() {
  // No hook looks at another section, so the order of the document serves.
  const auto runHook = [](const char*, BasePrefs& section) { section.OnLoad(); };
  Fields(runHook);
}

}  // namespace dunholt
