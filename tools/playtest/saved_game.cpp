/*
 * Reads and prepares the state that a playthrough keeps in its profile: the saved document and
 * other preferences, the analytics journal and the remote values. Reads of the document and of
 * preferences ask the running game first and open the profile's own store only when it is not
 * running. Writes of preferences all pass through EditPreferences, which opens that store, applies
 * the edit and commits, whether or not the game runs.
 */
#include "playtest/saved_game.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"

namespace dunholt::playtest {
namespace {

constexpr std::string_view kDocumentKey = DataManager::dataKey;
constexpr std::pair<std::string_view, int> kOneTimeFlags[] = {{"FirstLaunch", 1},
                                                              {DataManager::kSeededKey, 0},
                                                              {"SetGraphics", 1},
                                                              {"SetProperty", 0},
                                                              {"ChooseLanguage", 1}};

// Both bad syntax and a valid value of another kind fail here: for "[1]" the parse succeeds, so
// the preset message is what gets reported. Fail must not return, since the result is dereferenced
// right after it.
Json ParseObject(const std::string& text, const std::string& origin) {
  std::string error = "it is not an object";
  std::optional<Json> json = Json::Parse(text, &error);
  if (!json || !json->IsObject()) Fail("cannot read {}: {}", origin, error);
  return std::move(*json);
}

Json ReadObject(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) Fail("cannot open {}", file.string());
  return ParseObject((std::ostringstream() << stream.rdbuf()).str(), file.string());
}

// The edit works on a store opened for this call alone, and one commit follows it, so several
// values set in one edit are written together.
void EditPreferences(const Playthrough& run, const std::function<void(PreferenceStore&)>& edit) {
  PreferenceStore store(run.Options().profile);
  edit(store);
  if (!store.Commit()) Fail("cannot write the preferences in {}", run.Options().profile.string());
}

// With no save yet, the default "{}" makes the result an empty object instead of a failure to
// parse.
std::string DocumentText(const Playthrough& run) {
  if (!run.IsRunning()) return PreferenceStore(run.Options().profile).GetString(kDocumentKey, "{}");
  // Looking must not bring the manager into being. Going through text makes floats compare as
  // they are written.
  const Ref<DataManager> data = Scenes::FindFirst<DataManager>();
  return data ? data->Data().Document().Dump() : Preferences().GetString(kDocumentKey, "{}");
}

}  // namespace

Json SaveDocument(const Playthrough& run) {
  return ParseObject(DocumentText(run), "the saved game");
}

Json SavedValue(const Playthrough& run, std::string_view pointer) {
  if (!pointer.empty() && !pointer.starts_with('/')) Fail("a pointer begins with /: {}", pointer);
  const Json document = SaveDocument(run);
  if (const Json* value = document.AtPointer(pointer)) return *value;

  // Shortens the pointer by one step at a time to the deepest part that exists. If only /a exists,
  // "/a/b/c" becomes "/a/b", then "/a", and the message lists the keys of /a. The leading slash
  // checked above ensures that the walk can reach the empty pointer, which is the whole document.
  std::string_view above = pointer;
  while (!document.AtPointer(above)) above = above.substr(0, above.rfind('/'));
  const Json& found = *document.AtPointer(above);
  Fail("the save has nothing at {}; {} has {}", pointer, above.empty() ? "it" : above,
       found.Keys().empty() ? fmt::format("{} items", found.Size())
                            : fmt::format("{}", fmt::join(found.Keys(), ", ")));
}

// An absent key gives nullopt, so it can be told apart from one that holds an empty text.
std::optional<std::string> PreferenceText(const Playthrough& run, std::string_view key) {
  if (run.IsRunning()) {
    if (!Preferences().Has(key)) return std::nullopt;
    return Preferences().GetString(key);
  }
  const PreferenceStore store(run.Options().profile);
  if (!store.Has(key)) return std::nullopt;
  return store.GetString(key);
}

// A journal that does not exist yet gives an empty list, and a line that does not parse is passed
// over, so the reports keep their order in the file.
std::vector<Json> AnalyticsJournal(const Playthrough& run) {
  std::vector<Json> reports;
  std::ifstream stream(run.Options().profile / "analytics.jsonl");
  for (std::string line; std::getline(stream, line);) {
    if (std::optional<Json> report = Json::Parse(line)) reports.push_back(std::move(*report));
  }
  return reports;
}

void StoreDocument(const Playthrough& run, const Json& document) {
  StorePreference(run, kDocumentKey, document.Dump());
}

void StorePreference(const Playthrough& run, std::string_view key, std::string text) {
  EditPreferences(run, [&](PreferenceStore& store) { store.SetString(key, std::move(text)); });
}

namespace {

// A hand-made save names only what it is about. Every save of the game holds every section, and one
// that lacks any is damaged, so the others are completed as they would have been written: new.
Json WithEverySection(Json document) {
  GameData game;
  // Fields hands over each section with its name; only the name is used here, and a section
  // already in the document stays as it is.
  auto complete = [&](const char* name, auto&) {
    if (!document.Has(name)) document.Set(name, Json::Object());
  };
  game.Fields(complete);
  return document;
}

}  // namespace

void InstallSavedGame(const Playthrough& run, const std::filesystem::path& file) {
  const Json document = WithEverySection(ReadObject(file));
  EditPreferences(run, [&](PreferenceStore& store) {
    store.SetString(kDocumentKey, document.Dump());
    for (const auto& [key, value] : kOneTimeFlags) store.SetInt(key, value);
    // With this flag the computer goes to its saved place, which a hand-made save may leave out.
    const Json& computer = document["cashRegisterContainerPrefs"]["position"];
    // Either coordinate is enough: x 0 with z 2.5 sets the flag to 0, while x 0 with z 0 leaves it
    // untouched, whatever the height.
    if (computer["x"].AsFloat() != 0 || computer["z"].AsFloat() != 0)
      store.SetInt("Start_computer", 0);
  });
}

void StoreRemoteValue(const Playthrough& run, std::string_view key, Json value) {
  const std::filesystem::path file = run.Options().profile / "remote.json";
  // The file is read back first, so that values stored under other keys survive the rewrite.
  Json values = std::filesystem::exists(file) ? ReadObject(file) : Json::Object();
  values.Set(key, std::move(value));
  // The flush comes before the test, so that a failure to write out the buffer is noticed;
  // otherwise it would happen only when the stream is destroyed, after the check.
  if (!(std::ofstream(file) << values.Pretty() << std::flush))
    Fail("cannot write {}", file.string());
}

}  // namespace dunholt::playtest
