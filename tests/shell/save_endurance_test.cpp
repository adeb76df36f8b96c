// The save against what players and their devices do to it: a game killed at any moment of play,
// and a stored text that has been damaged in every way. ./check runs a few rounds of each, and
// ./check soak (DUNHOLT_SOAK set) the full counts. DUNHOLT_DAMAGE=N runs only damage N of the
// same list, to look into one that failed.
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/random.h"
#include "engine/platform/folders.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/inspect.h"
#include "playtest/saved_game.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLastGoodKey = "dataKey.good";

int Count(int quick, int soak) { return std::getenv("DUNHOLT_SOAK") ? soak : quick; }

std::string Contents(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return (std::ostringstream() << stream.rdbuf()).str();
}

bool HasDamagedFiles(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Kills

// Appends "<length>\n<text>\n" to its file at the end of each frame in which the document in the
// preferences changed, which only a save does, once the commit that follows has reached the disk.
class SaveReporter : public Component {
 public:
  explicit SaveReporter(int file) : file_(file) {}

 protected:
  void LateFrame() override {
    std::string text = Preferences().GetString(DataManager::dataKey);
    if (text == last_) return;
    Preferences().WaitForDisk();
    last_ = std::move(text);
    const std::string record = fmt::format("{}\n{}\n", last_.size(), last_);
    for (std::size_t done = 0; done < record.size();) {
      const ssize_t written = write(file_, record.data() + done, record.size() - done);
      if (written <= 0) _exit(4);
      done += static_cast<std::size_t>(written);
    }
  }

 private:
  int file_;
  std::string last_;
};

// The whole records, in order; a record cut short by the kill is left out.
std::vector<std::string> ReadReports(const fs::path& file) {
  const std::string contents = Contents(file);
  std::vector<std::string> texts;
  for (std::size_t at = 0;;) {
    const std::size_t newline = contents.find('\n', at);
    if (newline == std::string::npos) break;
    const std::size_t length = std::stoull(contents.substr(at, newline - at));
    if (newline + 1 + length + 1 > contents.size()) break;
    texts.push_back(contents.substr(newline + 1, length));
    at = newline + 1 + length + 1;
  }
  return texts;
}

class KilledPlayTest : public GameTest {
 protected:
  // Plays until it is killed: the bot or the monkey, with trips to the background, which save.
  [[noreturn]] void PlayUntilKilled(int round, int ready, const fs::path& reports) {
    try {
      LaunchGame();
      const int file = open(reports.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      Scenes::PersistentRoot().AddChild("SaveReporter").Add<SaveReporter>(file);
      if (write(ready, "", 1) != 1) _exit(5);
      // Whatever state a kill leaves, the shopkeeper must find a way on from it.
      const bool byBot = round % 3 != 0;
      for (int chore = 0;; ++chore) {
        Play(byBot ? "bot days 1" : "monkey 4");
        if (chore % 2 == round % 2) Play("pause\nwait 2\nresume");
      }
    } catch (const std::exception& error) {
      fmt::print(stderr, "Round {}: the play ended: {}\n", round, error.what());
      _exit(3);
    }
  }
};

TEST_F(KilledPlayTest, EveryLaunchAfterAKillHoldsTheLastSaveWhole) {
  playtest::InstallSavedGame(Run(), "tests/saves/tutorial-done.json");
  RandomSource chance(14);
  const fs::path reports = Profile() / "reports";
  const int rounds = Count(6, 200);
  int caughtAfterCommit = 0;
  std::size_t saves = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::string before = PreferenceStore(Profile()).GetString(DataManager::dataKey);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) {
      close(ready[0]);
      PlayUntilKilled(round, ready[1], reports);
    }
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "round " << round << ": the launch failed";
    close(ready[0]);
    usleep(chance.Range(0, 4'000'000));
    ::kill(player, SIGKILL);
    int status = 0;
    waitpid(player, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the play ended by itself";

    std::vector<std::string> saved = ReadReports(reports);
    saved.insert(saved.begin(), before);
    // The first report is the loaded document, unless the launch saved.
    for (std::size_t i = 1; i < saved.size(); ++i) saves += saved[i] != saved[i - 1];
    const PreferenceStore store(Profile());
    const std::string text = store.GetString(DataManager::dataKey);
    ASSERT_FALSE(HasDamagedFiles(Profile())) << "round " << round;
    EXPECT_EQ(store.GetString(kLastGoodKey), text) << "round " << round;
    std::vector<std::string> unreadable;
    const std::unique_ptr<GameData> data = GameData::Parse(text, &unreadable);
    ASSERT_TRUE(data && unreadable.empty()) << "round " << round << ": " << text.substr(0, 200);
    EXPECT_EQ(data->Document().Dump(), text) << "round " << round;
    // A kill between a commit and its report leaves a save that is newer than every report.
    if (text != saved.back()) {
      EXPECT_EQ(std::ranges::find(saved, text), saved.end())
          << "round " << round << ": an older save came back, of " << saved.size();
      ++caughtAfterCommit;
    }
  }
  EXPECT_GT(saves, 0u) << "no save was made before a kill";
  fmt::print("{} kills after {} saves, {} of them just after a commit\n", rounds, saves,
             caughtAfterCommit);
}

// ---------------------------------------------------------------------------------------------
// Damaged saves

std::string PointerToken(std::string_view key) {
  std::string token;
  for (const char c : key) token += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
  return token;
}

// The pointer of every value below the top, parents before their children.
void ListPlaces(const Json& value, const std::string& pointer, std::vector<std::string>& places) {
  for (std::size_t i = 0; i < value.Size(); ++i) {
    const std::string child =
        pointer + "/" + (value.IsObject() ? PointerToken(value.Keys()[i]) : std::to_string(i));
    places.push_back(child);
    ListPlaces(value.Items()[i], child, places);
  }
}

void ListLeaves(const Json& value, const std::string& pointer, std::vector<std::string>& leaves) {
  if ((!value.IsObject() && !value.IsArray()) || value.Size() == 0) {
    leaves.push_back(pointer);
    return;
  }
  for (std::size_t i = 0; i < value.Size(); ++i) {
    ListLeaves(
        value.Items()[i],
        pointer + "/" + (value.IsObject() ? PointerToken(value.Keys()[i]) : std::to_string(i)),
        leaves);
  }
}

std::string Parent(const std::string& pointer) { return pointer.substr(0, pointer.rfind('/')); }
std::string LastToken(const std::string& pointer) { return pointer.substr(pointer.rfind('/') + 1); }

bool IsIndex(const std::string& token) {
  return !token.empty() && std::ranges::all_of(token, [](char c) { return c >= '0' && c <= '9'; });
}

// The member of a section that holds the place: what a damage there may change.
std::string MemberOf(const std::string& pointer) {
  const std::size_t second = pointer.find('/', 1);
  if (second == std::string::npos) return pointer;
  return pointer.substr(0, pointer.find('/', second + 1));
}

// What a load works out again from another member: the next id of a keyed collection, the quota
// of cashiers, and the day counter, which moves on from the date that it last counted.
constexpr std::pair<std::string_view, std::string_view> kFollowers[] = {
    {"/DayPrefs/firstTimeOpenApp", "/DayPrefs/day"},
    {"/boxContainerPrefs/boxKey", "/boxContainerPrefs/boxCount"},
    {"/cashRegisterContainerPrefs/keys", "/cashRegisterContainerPrefs/cashRegisterCount"},
    {"/cashRegisterContainerPrefs/values", "/cashRegisterContainerPrefs/countCashierIAPMax"},
    {"/decorPrefs/keys", "/decorPrefs/decorCount"},
    {"/houseFurniturePrefs/keys", "/houseFurniturePrefs/furnitureCount"}};

// Damages a save document the way that bad disks, old versions and hand edits do.
class SaveDamager {
 public:
  explicit SaveDamager(std::uint64_t seed) : chance_(seed) {}

  // The damaged text. `touched` gets the members that it changed; "" stands for the whole text.
  std::string Damage(const Json& original, std::set<std::string>& touched,
                     std::vector<std::string>& done) {
    Json document = original;
    if (chance_.Range(0, 9) == 0) {
      const std::string text = original.Dump();
      const int at = chance_.Range(0, static_cast<int>(text.size()) - 1);
      done.push_back(fmt::format("cut at byte {} of {}", at, text.size()));
      touched.insert("");
      return text.substr(0, at);
    }
    for (int count = chance_.Range(1, 3); count > 0;) {
      std::vector<std::string> places;
      ListPlaces(document, "", places);
      // Half of the time within one section, so that the small ones are not left to chance.
      if (chance_.Range(0, 1) == 0 && document.Size() > 0) {
        const std::string section =
            "/" +
            PointerToken(document.Keys()[chance_.Range(0, static_cast<int>(document.Size()) - 1)]);
        std::erase_if(places, [&](const std::string& place) {
          return place != section && !place.starts_with(section + "/");
        });
      }
      if (places.empty()) continue;
      const std::string place = places[chance_.Range(0, static_cast<int>(places.size()) - 1)];
      const std::string what = DamageAt(document, place);
      if (what.empty()) continue;
      --count;
      done.push_back(fmt::format("{} at {}", what, place));
      Touch(original, MemberOf(place), touched);
    }
    if (chance_.Range(0, 7) == 0) return WithRepeatedMember(document, touched, done);
    return document.Dump();
  }

 private:
  template <class T, std::size_t N>
  const T& Pick(const T (&values)[N]) {
    return values[chance_.Range(0, static_cast<int>(N) - 1)];
  }

  static void Touch(const Json& original, const std::string& member,
                    std::set<std::string>& touched) {
    touched.insert(member);
    // The two lists of a keyed collection go together: a list as long as the member, beside it.
    const Json* list = original.AtPointer(member);
    const Json* section = original.AtPointer(Parent(member));
    if (member.find('/', 1) != std::string::npos && list && list->IsArray()) {
      for (std::size_t i = 0; i < section->Size(); ++i) {
        if (section->Items()[i].IsArray() && section->Items()[i].Size() == list->Size()) {
          touched.insert(Parent(member) + "/" + PointerToken(section->Keys()[i]));
        }
      }
    }
    for (const auto& [from, follower] : kFollowers) {
      if (touched.contains(std::string(from))) touched.insert(std::string(follower));
    }
  }

  // A member of a section given twice, the second time as something else, which is what counts.
  std::string WithRepeatedMember(const Json& document, std::set<std::string>& touched,
                                 std::vector<std::string>& done) {
    const int chosen = chance_.Range(0, static_cast<int>(document.Size()) - 1);
    std::string text = "{";
    for (std::size_t i = 0; i < document.Size(); ++i) {
      const Json& section = document.Items()[i];
      std::string value = section.Dump();
      if (static_cast<int>(i) == chosen && section.IsObject() && section.Size() > 0) {
        const std::string& member =
            section.Keys()[chance_.Range(0, static_cast<int>(section.Size()) - 1)];
        value.pop_back();
        value += fmt::format(",{}:{}}}", Json(member).Dump(), Json("again").Dump());
        const std::string place =
            "/" + PointerToken(document.Keys()[i]) + "/" + PointerToken(member);
        done.push_back("repeated member at " + place);
        Touch(document, place, touched);
      }
      text += fmt::format("{}{}:{}", i == 0 ? "" : ",", Json(document.Keys()[i]).Dump(), value);
    }
    return text + "}";
  }

  std::string DamageAt(Json& document, const std::string& place) {
    const Json& value = *document.AtPointer(place);
    static const Json kNumbers[] = {2147483647.0,
                                    2147483648.0,
                                    -2147483648.0,
                                    9.3e18,
                                    1e300,
                                    -1e300,
                                    -1,
                                    -999999,
                                    0,
                                    1e-300,
                                    0.5,
                                    -0.5,
                                    std::int64_t{1} << 62,
                                    65536};
    static const Json kOtherKinds[] = {
        Json(), true,          "lots",         7,
        -1.5,   Json::Array(), Json::Object(), Json::Array({1, "a", Json()})};
    static const Json kUnknownIds[] = {99999, -7, 0, 2147483647, "Nothing_42", "", "_", "Box_"};
    const std::string name = LastToken(place);
    const bool isId =
        name.find("id") != std::string::npos || name.find("ID") != std::string::npos ||
        name.find("Id") != std::string::npos || name.find("key") != std::string::npos ||
        name.find("Key") != std::string::npos ||
        (IsIndex(name) && LastToken(Parent(place)).find("ey") != std::string::npos);
    switch (chance_.Range(0, 6)) {
      case 0: {  // removed
        Json parent = *document.AtPointer(Parent(place));
        if (parent.IsObject()) {
          parent.Erase(name);
        } else {
          Json shorter = Json::Array();
          for (std::size_t i = 0; i < parent.Size(); ++i) {
            if (std::to_string(i) != name) shorter.Push(parent.Items()[i]);
          }
          parent = std::move(shorter);
        }
        document.SetAtPointer(Parent(place), std::move(parent));
        return "removed";
      }
      case 1: {
        Json other = Pick(kOtherKinds);
        if (other.GetKind() == value.GetKind()) return "";
        document.SetAtPointer(place, other);
        return "wrong type " + other.Dump();
      }
      case 2:
        if (!value.IsNumber()) return "";
        document.SetAtPointer(place, Pick(kNumbers));
        return "number " + document.AtPointer(place)->Dump();
      case 3:
        if (!isId) return "";
        document.SetAtPointer(place, Pick(kUnknownIds));
        return "unknown id " + document.AtPointer(place)->Dump();
      case 4: {  // a repeated key in a keyed collection
        if (!value.IsArray() || value.Size() < 2 || name.find("ey") == std::string::npos) return "";
        const int from = chance_.Range(0, static_cast<int>(value.Size()) - 1);
        const int to = chance_.Range(0, static_cast<int>(value.Size()) - 1);
        if (from == to) return "";
        document.SetAtPointer(place + "/" + std::to_string(to), value.Items()[from]);
        return fmt::format("key {} repeated at {}", from, to);
      }
      case 5: {  // too long or too short
        if (!value.IsArray()) return "";
        Json list = value;
        if (list.Size() > 0 && chance_.Range(0, 1) == 0) {
          Json shorter = Json::Array();
          const int keep = chance_.Range(0, static_cast<int>(list.Size()) - 1);
          for (int i = 0; i < keep; ++i) shorter.Push(list.Items()[i]);
          document.SetAtPointer(place, std::move(shorter));
          return fmt::format("list cut to {}", keep);
        }
        const int more = Pick({1, 3, 40, 5000});
        const Json item = list.Size() > 0
                              ? list.Items()[chance_.Range(0, static_cast<int>(list.Size()) - 1)]
                              : Json(1);
        for (int i = 0; i < more; ++i) list.Push(item);
        document.SetAtPointer(place, std::move(list));
        return fmt::format("list longer by {}", more);
      }
      default: {  // huge
        if (value.IsText()) {
          document.SetAtPointer(place, std::string(200'000, 'x'));
          return "huge text";
        }
        if (!value.IsNumber()) return "";
        document.SetAtPointer(place, Pick({1e38, 3.5e38, -3.5e38, 1e308}));
        return "huge number " + document.AtPointer(place)->Dump();
      }
    }
  }

  RandomSource chance_;
};

// What the game holds once it has read the stored game, before any play.
Json LoadedDocument(playtest::Script& script) {
  script.run.Start("");
  const Json document = DataManager::Instance()->Data().Document();
  script.run.Kill();
  return document;
}

// A control that ends the path, in a dialog or widget that the path holds.
bool TakesInput(std::string_view within, std::string_view path) {
  return std::ranges::any_of(Ui::VisibleWidgets(), [&](const Ui::VisibleWidget& shown) {
    return shown.tappable && shown.path.find(within) != std::string::npos &&
           shown.path.ends_with(path);
  });
}

bool MenuTakesInput() { return TakesInput("", "/Menu"); }
bool NoticeOfDamageTakesInput() { return TakesInput("PopupSaveDamaged/", "/Continue"); }

void RunLines(playtest::Script& script, const std::string& text) {
  std::istringstream lines(text);
  script.Run(lines, "play");
}

// After every save here was made, as a stored game is always read after it was written.
constexpr const char* kLoadedLater = "2026-04-01T10:00:00Z";

struct SavedGame {
  std::string name;
  fs::path file;
  Json document;
};

class DamagedSaveTest : public testing::Test {
 protected:
  static std::vector<SavedGame> Games(const fs::path& folder) {
    std::vector<SavedGame> games;
    for (const fs::directory_entry& entry : fs::directory_iterator("tests/saves")) {
      if (entry.path().extension() != ".json") continue;
      games.push_back(
          {entry.path().stem().string(), entry.path(), *Json::Parse(Contents(entry.path()))});
    }
    std::ranges::sort(games, {}, &SavedGame::name);
    if (!std::getenv("DUNHOLT_SOAK")) return games;
    // Games of a few days, as the bot plays them.
    for (const int days : {2, 5}) {
      playtest::Script script({}, [](const Json&) {});
      playtest::InstallSavedGame(script.run, "tests/saves/tutorial-done.json");
      std::istringstream lines(fmt::format("launch\nbot days {}\nquit", days));
      script.Run(lines, "bot");
      SavedGame game{fmt::format("bot-{}-days", days), folder / fmt::format("bot-{}.json", days),
                     playtest::SaveDocument(script.run)};
      std::ofstream(game.file) << game.document.Dump();
      games.push_back(std::move(game));
    }
    return games;
  }
};

TEST_F(DamagedSaveTest, EveryDamagedSaveStartsAndPlaysAndKeepsWhatWasReadable) {
  const TemporaryFolder folder;
  const std::vector<SavedGame> games = Games(folder.Path());
  std::vector<Json> loaded;
  for (const SavedGame& game : games) {
    playtest::Script script({.now = kLoadedLater}, [](const Json&) {});
    playtest::InstallSavedGame(script.run, game.file);
    loaded.push_back(LoadedDocument(script));
  }

  const char* only = std::getenv("DUNHOLT_DAMAGE");
  const int chosen = only ? std::atoi(only) : -1;
  const int first = std::max(chosen, 0);
  const int count = only ? chosen + 1 : Count(20, 1000);
  int failures = 0;
  int throughTheMenu = 0;
  std::size_t compared = 0;
  for (int damage = first; damage < count && failures < 10; ++damage) {
    const std::size_t which = damage % games.size();
    const SavedGame& game = games[which];
    std::set<std::string> touched;
    std::vector<std::string> done;
    const std::string text = SaveDamager(damage).Damage(game.document, touched, done);
    const bool withGoodCopy = damage % 2 == 0;
    const std::string what =
        fmt::format("damage {} of {}{}: {}", damage, game.name,
                    withGoodCopy ? " (with its good copy)" : "", fmt::join(done, "; "));

    playtest::Script script({.seed = static_cast<std::uint64_t>(damage), .now = kLoadedLater},
                            [](const Json&) {});
    // A record whose key has lost its number or names no known shelf is skipped, and kept.
    script.run.Allow("Extract Key Error");
    script.run.Allow("is of no known kind");
    try {
      playtest::InstallSavedGame(script.run, game.file);
      playtest::StorePreference(script.run, DataManager::dataKey, text);
      if (withGoodCopy) playtest::StorePreference(script.run, kLastGoodKey, game.document.Dump());

      // What was readable is kept: each member that was not touched reads back as it did.
      const Json document = LoadedDocument(script);
      std::vector<std::string> leaves;
      if (!touched.contains("")) ListLeaves(loaded[which], "", leaves);
      if (touched.contains("") && withGoodCopy) ListLeaves(loaded[which], "", leaves);
      std::vector<std::string> changed;
      for (const std::string& leaf : leaves) {
        if (touched.contains(MemberOf(leaf)) || touched.contains(Parent(MemberOf(leaf)))) continue;
        const Json* now = document.AtPointer(leaf);
        if (!now || !(*now == *loaded[which].AtPointer(leaf))) changed.push_back(leaf);
      }
      compared += leaves.size();
      if (!changed.empty()) {
        ADD_FAILURE() << what << ": changed " << fmt::format("{}", fmt::join(changed, ", "));
        ++failures;
        continue;
      }

      // The game starts and its menu answers, it can be played, and what that saved starts again.
      // A game that has lost its tutorial's progress starts the tutorial again, without the menu.
      RunLines(script, "launch");
      // The notice of the damage may come up over the menu first.
      bool hasMenu =
          script.run.WaitUntil([] { return MenuTakesInput() || NoticeOfDamageTakesInput(); }, 5);
      if (NoticeOfDamageTakesInput()) {
        RunLines(script, "tap PopupSaveDamaged/Continue");
        hasMenu = script.run.WaitUntil(MenuTakesInput, 5);
      }
      throughTheMenu += hasMenu;
      RunLines(script, hasMenu ? "tap Menu\nwait 0.5\ntap Settings\nwait 0.5\nsee Music\nquit"
                               : "bot lesson\nquit");
      RunLines(script, "launch\nmonkey 3\nquit\nlaunch\nwait 1\nkill");
    } catch (const std::exception& error) {
      ADD_FAILURE() << what << ": " << error.what();
      ++failures;
    }
  }
  fmt::print("{} damaged saves, {} with the menu at hand; {} members read back\n", count - first,
             throughTheMenu, compared);
}

}  // namespace
}  // namespace dunholt
