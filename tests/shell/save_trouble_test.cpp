// What the player is told when the save lets him down: a disk that fills up, a profile that cannot
// be written, a saved game that cannot be read, and a second copy of the game on the same profile.
// The disks are real where the test may mount them (tests run as root here and in the checks).
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/data/json.h"
#include "engine/platform/profile_lock.h"
#include "engine/platform/screen.h"
#include "engine/storage/preferences.h"
#include "playtest/saved_game.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStartedGame = "tests/saves/tutorial-done.json";
// Past the next autosave.
constexpr const char* kPastAnAutosave = "wait 21";

std::string Contents(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return (std::ostringstream() << stream.rdbuf()).str();
}

// A disk of its own under the profile, which the test fills and empties again. Where this process
// may not mount one, a limit on the size of files written does the same to the game.
class FullDisk {
 public:
  FullDisk(const FullDisk&) = delete;
  explicit FullDisk(fs::path folder) : folder_(std::move(folder)) {
    isMounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=16m") == 0;
  }
  ~FullDisk() {
    Free();
    if (isMounted_) umount2(folder_.c_str(), MNT_DETACH);
  }

  void Fill() {
    if (!isMounted_) {
      previous_ = signal(SIGXFSZ, SIG_IGN);
      getrlimit(RLIMIT_FSIZE, &unlimited_);
      const rlimit none{0, unlimited_.rlim_max};
      setrlimit(RLIMIT_FSIZE, &none);
      isLimited_ = true;
      return;
    }
    const int filler = open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(64 * 1024, 'x');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    close(filler);
  }

  void Free() {
    if (std::exchange(isLimited_, false)) {
      setrlimit(RLIMIT_FSIZE, &unlimited_);
      signal(SIGXFSZ, previous_);
    }
    std::error_code ignored;
    fs::remove(folder_ / "filler", ignored);
  }

 private:
  fs::path folder_;
  bool isMounted_ = false;
  bool isLimited_ = false;
  rlimit unlimited_{};
  sighandler_t previous_ = SIG_DFL;
};

// The folder, read-only from here on for everyone, root too, until this ends.
class ReadOnly {
 public:
  explicit ReadOnly(fs::path folder) : folder_(std::move(folder)) {
    isMounted_ = mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (isMounted_) {
      mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    }
  }
  ReadOnly(const ReadOnly&) = delete;
  ~ReadOnly() {
    if (isMounted_) umount2(folder_.c_str(), MNT_DETACH);
  }

  bool IsMounted() const { return isMounted_; }

 private:
  fs::path folder_;
  bool isMounted_ = false;
};

class SaveTroubleTest : public GameTest {
 protected:
  std::string StoredFile() {
    Preferences().WaitForDisk();
    return Contents(Profile() / "prefs.db");
  }
  float StoredMoney() {
    Preferences().WaitForDisk();
    const std::optional<Json> document =
        Json::Parse(PreferenceStore(Profile()).GetString(DataManager::dataKey));
    return document ? (*document)["userPrefs"]["money"].AsFloat(-1) : -1;
  }
};

TEST_F(SaveTroubleTest, AFullDiskIsToldUntilASaveGetsThroughAndQuittingAsksFirst) {
  FullDisk disk(Profile());
  playtest::InstallSavedGame(Run(), kStartedGame);
  LaunchGame();
  Play(kPastAnAutosave);
  Play("unseen \"can't be saved\"");

  disk.Fill();
  const std::string lastGood = StoredFile();
  DataManager::Instance()->UserPrefs().money += 1234;
  Play(kPastAnAutosave);
  Play("see \"Your game can't be saved\"\nsee \"The disk is full\"");
  EXPECT_EQ(StoredFile(), lastGood) << "the last good save is never touched";
  Play(kPastAnAutosave);
  // While a dialog is open the band stays in sight, clear of the lines of its card.
  Play("see \"The disk is full\"\ntap Shop\nwait 0.5\nuncovered\nsee \"The disk is full\"");
  Play("tap Close\nwait 1\nsee \"The disk is full\"");

  disk.Free();
  Play("until \"Your game is saved again\" 21\nunseen \"can't be saved\"");
  const float saved = StoredMoney();

  // A close while saves fail asks; a try that fails again keeps the question up.
  disk.Fill();
  DataManager::Instance()->UserPrefs().money += 1;
  Play(kPastAnAutosave);
  Run().Close();
  ASSERT_TRUE(Run().IsRunning());
  Play("until \"Quit without saving?\"\nwait 0.3\nuncovered\ntap TryAgain");
  Play("wait 0.5\nsee \"Quit without saving?\"\nsee \"can't be saved\"\nuncovered");
  EXPECT_EQ(StoredMoney(), saved);
  disk.Free();
  Play("tap TryAgain");
  EXPECT_FALSE(Run().IsRunning()) << "a try that gets through ends the game";
  EXPECT_EQ(StoredMoney(), saved + 1);
}

TEST_F(SaveTroubleTest, AReadOnlyProfileIsToldAndASecondCloseQuitsWithoutAsking) {
  playtest::InstallSavedGame(Run(), kStartedGame);
  LaunchGame();
  std::optional<ReadOnly> readOnly(std::in_place, Profile());
  if (!readOnly->IsMounted()) GTEST_SKIP() << "this process may not mount a folder read-only";
  const std::string lastGood = StoredFile();
  const float money = StoredMoney();
  DataManager::Instance()->UserPrefs().money += 50;
  Play(kPastAnAutosave);
  Play("see \"The save folder can't be written to\"");

  Run().Close();
  Play("until \"Quit without saving?\"");
  Run().Close();
  EXPECT_FALSE(Run().IsRunning()) << "a close while the question is up ends the game";
  readOnly.reset();
  EXPECT_EQ(StoredFile(), lastGood);
  EXPECT_EQ(StoredMoney(), money);

  // Where every save has got through, a close quits at once.
  LaunchGame();
  Run().Close();
  EXPECT_FALSE(Run().IsRunning());
  EXPECT_EQ(StoredMoney(), money);
}

// On a first launch over a folder that cannot be written, the band is in sight over the first
// dialog, the language chooser, and clear of its lines, in the language whose texts run longest.
TEST_F(SaveTroubleTest, AFirstLaunchOverAReadOnlyFolderShowsTheBandOverTheLanguageChooser) {
  Play("pref TextLanguage fr");
  std::optional<ReadOnly> readOnly(std::in_place, Profile());
  if (!readOnly->IsMounted()) GTEST_SKIP() << "this process may not mount a folder read-only";
  LaunchGame();
  Play(kPastAnAutosave);
  Play("see \"Impossible d'enregistrer ta partie\"\nsee \"Choisis ta langue\"\nuncovered");
  for (const glm::ivec2 shape : {glm::ivec2(960, 720), glm::ivec2(1680, 720)}) {
    Screen::Resize(shape.x, shape.y);
    Play("wait 0.3\nsee \"Impossible d'enregistrer ta partie\"\nuncovered");
  }
  readOnly.reset();
}

// A few damaged saves, and what the player is told of each, once.
TEST_F(SaveTroubleTest, AnUnreadableSaveIsToldOnceAfterTheStartWithWhatTookItsPlace) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& profile)> damage;
    const char* told;
    const char* keptIn;
  };
  const auto damageFile = [](const fs::path& profile) {
    std::ofstream(profile / "prefs.db", std::ios::trunc) << "not a database at all";
  };
  const auto damageText = [](const std::string& text) {
    return [text](const fs::path& profile) {
      PreferenceStore store(profile);
      store.SetString(DataManager::dataKey, text);
      store.Delete("dataKey.good");
      ASSERT_TRUE(store.Commit());
    };
  };
  const Case cases[] = {
      {"a file that is no database, and no spare",
       [&](const fs::path& profile) {
         damageFile(profile);
         fs::remove(profile / "prefs.good.db");
       },
       "a new game has begun", "prefs.db.damaged-1"},
      {"a file that is no database, with its spare", damageFile, "the spare copy",
       "prefs.db.damaged-1"},
      {"a text that is no save", damageText("{\"userPrefs\": [tru"), "a new game has begun",
       "dataKey.damaged-1"},
      {"a text with a damaged part",
       [](const fs::path& profile) {
         PreferenceStore store(profile);
         Json text = *Json::Parse(store.GetString(DataManager::dataKey));
         text.SetAtPointer("/userPrefs/money", "lots");
         store.SetString(DataManager::dataKey, text.Dump());
         store.Delete("dataKey.good");
         ASSERT_TRUE(store.Commit());
       },
       "Part of it couldn't be read, and that part starts afresh", "dataKey.damaged-1"},
      {"a text with a damaged part, and a spare damaged elsewhere",
       [](const fs::path& profile) {
         PreferenceStore store(profile);
         Json text = *Json::Parse(store.GetString(DataManager::dataKey));
         Json spare = text;
         text.SetAtPointer("/userPrefs/money", "lots");
         spare.SetAtPointer("/settingPrefs/music", "loud");
         store.SetString(DataManager::dataKey, text.Dump());
         store.SetString("dataKey.good", spare.Dump());
         ASSERT_TRUE(store.Commit());
       },
       "that part was taken from the spare copy", "dataKey.damaged-1"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    playtest::InstallSavedGame(Run(), kStartedGame);
    each.damage(Profile());
    LaunchGame();
    Play("until \"Your saved game was damaged\" 3");
    Play(fmt::format("see \"{}\"\nsee \"{}\"\nsee \"{}\"\ntap Continue\nwait 1", each.told,
                     each.keptIn, Profile().string()));
    Play("unseen \"Your saved game was damaged\"\nquit\nlaunch\nwait 2");
    Play("unseen \"Your saved game was damaged\"\nkill");
    for (const fs::directory_entry& entry : fs::directory_iterator(Profile())) {
      fs::remove_all(entry.path());
    }
  }
}

// Plays on the profile in a process of its own until it is killed; a byte on `ready` says that it
// has started.
// Ends the other process however the test ends.
struct Killer {
  pid_t process;
  ~Killer() {
    if (process <= 0 || waitpid(process, nullptr, WNOHANG) != 0) return;
    ::kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
  }
};

constexpr float kFrame = 1.0f / 60;
constexpr useconds_t kFrameMicroseconds = 16'667;

[[noreturn]] void PlayElsewhere(const fs::path& profile, int ready) {
  try {
    playtest::Script script({.profile = profile}, [](const Json&) {});
    std::istringstream launch("launch");
    script.Run(launch, "first copy");
    if (write(ready, "", 1) != 1) _exit(5);
    // At the pace of a real screen: flat out, its own autosave would change the file under test.
    for (;;) {
      script.run.Wait(kFrame);
      usleep(kFrameMicroseconds);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "The first copy ended: {}\n", error.what());
    _exit(3);
  }
}

TEST_F(SaveTroubleTest, ASecondCopyOnAProfileIsRefusedAndTheLockOfAKilledOneIsNot) {
  playtest::InstallSavedGame(Run(), kStartedGame);
  playtest::StorePreference(Run(), "TextLanguage", "fr");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    close(ready[0]);
    PlayElsewhere(Profile(), ready[1]);
  }
  const Killer killer{first};
  close(ready[1]);
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the first copy did not start";
  close(ready[0]);

  const std::string before = Contents(Profile() / "prefs.db");
  LaunchGame();
  EXPECT_NE(Run().Game().Refusal().find(Profile().string()), std::string::npos)
      << Run().Game().Refusal();
  // In the profile's language, which it reads without writing.
  Play(fmt::format("see \"Déjà ouvert\"\nsee \"{}\"", Profile().string()));
  EXPECT_FALSE(Preferences().Has(DataManager::dataKey)) << "it read the profile";
  Play("tap Close");
  EXPECT_FALSE(Run().IsRunning());
  EXPECT_EQ(Contents(Profile() / "prefs.db"), before);
  EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0) << "the first copy is still at play";

  ::kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  LaunchGame();
  EXPECT_EQ(Run().Game().Refusal(), "");
  EXPECT_TRUE(Preferences().Has(DataManager::dataKey));
  Quit();
}

// The lock goes with the folder that the game saves to, whatever becomes of the folder or of the
// lock's file, so that a second copy can never start on it and save over this one.
TEST_F(SaveTroubleTest, TheFolderThatTheGameSavesToStaysItsOwn) {
  const fs::path lock = Profile() / ProfileLock::kFileName;
  const auto isHeld = [&] { return !ProfileLock(Profile()).IsTaken(); };
  const auto pointNowhere = [&] {
    fs::remove(lock);
    fs::create_symlink("/nowhere/at/all", lock);
  };
  playtest::InstallSavedGame(Run(), kStartedGame);
  pointNowhere();
  LaunchGame();
  ASSERT_EQ(Run().Game().Refusal(), "");
  EXPECT_TRUE(isHeld()) << "a link to nowhere";

  fs::remove_all(Profile());
  Play(kPastAnAutosave);
  EXPECT_TRUE(fs::exists(Profile() / "prefs.db"));
  EXPECT_TRUE(isHeld()) << "a folder made again by the save";

  pointNowhere();
  Play(kPastAnAutosave);
  EXPECT_TRUE(isHeld()) << "a lock turned into a link to nowhere";

  // Where another copy has taken the folder meanwhile, nothing is saved there until it lets go.
  fs::remove_all(Profile());
  fs::create_directories(Profile());
  std::optional<ProfileLock> second(std::in_place, Profile());
  ASSERT_TRUE(second->IsTaken());
  Play(kPastAnAutosave);
  Play("see \"Your game can't be saved\"\nsee \"Another copy of the game\"");
  EXPECT_FALSE(fs::exists(Profile() / "prefs.db"));
  second.reset();
  Play("until \"Your game is saved again\" 21");
  EXPECT_TRUE(fs::exists(Profile() / "prefs.db"));
  EXPECT_TRUE(isHeld());
  Quit();
}

}  // namespace
}  // namespace dunholt
