/*
 * Tests that preferences survive whatever befalls their files: killed writers, damage, a full
 * disk, missing rights and locks. Each saved state is a generation, a number stored along with a
 * document that can be computed from it, so a mixture of two states is noticed. A new
 * PreferenceStore on the same folder plays the part of the next launch. Permissions, limits and
 * signals are changed for the whole process, so the tests put them back.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/folders.h"

namespace dunholt {
namespace {

namespace fs = std::filesystem;

// Reads the raw bytes. A missing file gives an empty string, just like an empty one.
std::string Contents(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// Several pages long, and different for every generation.
std::string Document(int generation) {
  // Generation 8, for example, is 23,000 times the letter i. The changing length makes the file
  // grow and shrink between commits.
  return std::string(20'000 + generation % 7 * 3'000, 'a' + generation % 26);
}

class PreferencesTest : public testing::Test {
 protected:
  PreferencesTest() { Log::SetConsoleLevel(LogLevel::Error); }
  ~PreferencesTest() override { Log::SetConsoleLevel(LogLevel::Warning); }

  static bool Save(PreferenceStore& store, int generation) {
    // Both values go into one commit, so they can disagree later only if a commit was stored in
    // part.
    store.SetString("document", Document(generation));
    store.SetInt("generation", generation);
    return store.Commit();
  }

  void SaveInALaunchOfItsOwn(int generation) {
    PreferenceStore store(folder.Path());
    // The store is closed when this returns. A failed ASSERT leaves this helper alone, not the
    // test that called it.
    ASSERT_TRUE(Save(store, generation));
  }

  // What the next launch finds; it must be one generation, whole.
  int StoredGeneration() {
    const PreferenceStore store(folder.Path());
    // An empty store gives -1, and its missing document does not match Document(-1), so lost data
    // fails the check as well.
    const int generation = store.GetInt("generation", -1);
    EXPECT_TRUE(store.GetString("document") == Document(generation));
    return generation;
  }

  // Must be declared before the two paths, whose initialisers use it.
  TemporaryFolder folder;
  const fs::path file = folder.Path() / "prefs.db";
  const fs::path copy = folder.Path() / "prefs.good.db";
};

TEST_F(PreferencesTest, OnlyWhatWasCommittedOutlivesTheStore) {
  // The length is given because the text contains a zero byte, where a plain C string would end.
  // In UTF-8 the last letter takes two bytes, which makes 16.
  const std::string awkward("quote ' nul \0 é", 16);
  {
    PreferenceStore store(folder.Path());
    store.SetString("'; DROP TABLE prefs; --", awkward);
    store.SetString("empty", "");
    store.SetFloat("float", 0.1f);
    store.SetInt("deleted", 1);
    ASSERT_TRUE(store.Commit());
    store.Delete("deleted");
    ASSERT_TRUE(store.Commit());
    // Never committed, so it must vanish with the store.
    store.SetInt("late", 1);
  }
  const PreferenceStore store(folder.Path());
  EXPECT_EQ(store.GetString("'; DROP TABLE prefs; --"), awkward);
  EXPECT_TRUE(store.Has("empty"));
  EXPECT_EQ(store.GetFloat("float"), 0.1f);
  EXPECT_FALSE(store.Has("deleted"));
  EXPECT_FALSE(store.Has("late"));
}

TEST_F(PreferencesTest, ACommitInTheBackgroundStoresTheValuesOfItsMoment) {
  {
    PreferenceStore store(folder.Path());
    for (int generation = 1; generation <= 20; ++generation) {
      store.SetString("document", Document(generation));
      store.SetInt("generation", generation);
      store.CommitInBackground();
      // Waits for the next commit, whichever comes first to the disk.
      store.SetString("document", "changed meanwhile");
    }
    store.WaitForDisk();
    EXPECT_EQ(StoredGeneration(), 20);
    // This commit is not waited for, so the destructor has to see it through.
    store.CommitInBackground();
  }
  EXPECT_EQ(PreferenceStore(folder.Path()).GetString("document"), "changed meanwhile")
      << "the store's end waits for the disk";
}

TEST_F(PreferencesTest, AKilledWriterLeavesTheOldStateOrTheNew) {
  SaveInALaunchOfItsOwn(0);
  RandomSource chance;
  int stored = 0;
  for (int kill = 0; kill < 200; ++kill) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // One byte when it is ready, and one after each commit.
      PreferenceStore store(folder.Path());
      // The first byte is sent before the first save, so the number of bytes is one more than the
      // number of commits reported. The loop ends only if a write or a commit fails, and the child
      // then exits by itself instead of dying from the signal.
      for (int next = stored + 1; write(reports[1], "", 1) == 1 && Save(store, next);) ++next;
      _exit(1);
    }
    // While the parent holds a writing end, reading would never come to an end after the child's
    // death.
    close(reports[1]);
    char byte;
    ASSERT_EQ(read(reports[0], &byte, 1), 1);
    // Up to 6 ms, so that the kill lands at varying points of a commit.
    usleep(chance.Range(0, 6000));
    ::kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "a commit failed";
    int committed = stored;
    while (read(reports[0], &byte, 1) == 1) ++committed;
    close(reports[0]);

    stored = StoredGeneration();
    // The writer may die after a commit has reached the disk but before it is reported. With 5
    // stored and three commits reported, 8 or 9 is right.
    ASSERT_TRUE(stored == committed || stored == committed + 1) << stored << " after " << committed;
  }
  EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
  SaveInALaunchOfItsOwn(1);
  const std::string good = Contents(file);
  // Foreign text, an empty file, a file cut in half, and one whose first 4096 bytes are intact
  // with rubbish after them.
  const std::string damages[] = {"not a database at all", "", good.substr(0, good.size() / 2),
                                 good.substr(0, 4096) + std::string(good.size() - 4096, 'x')};
  int generation = 1;
  for (const std::string& damaged : damages) {
    std::ofstream(file) << damaged;
    EXPECT_EQ(StoredGeneration(), generation);
    EXPECT_EQ(StoredGeneration(), generation) << "also when that launch never saved";
    SaveInALaunchOfItsOwn(generation + 1);
    // Each round sets one file aside and saves one generation, so the file's number equals the
    // generation before the save. The damaged bytes must be kept unchanged.
    EXPECT_EQ(Contents(fmt::format("{}.damaged-{}", file.string(), generation)), damaged);
    EXPECT_EQ(StoredGeneration(), ++generation);
  }
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldStateAndIsTriedAgain) {
  SaveInALaunchOfItsOwn(1);
  PreferenceStore store(folder.Path());
  // Writing beyond the size limit raises SIGXFSZ, which would end the process. When it is ignored,
  // the write fails with an error instead.
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // The disk is full a little later each time, until the write gets through.
  int failures = 0;
  for (rlim_t room = 0;; room += 1500) {
    // Only the soft limit is lowered. The hard one stays, so that the limit can be raised again.
    const rlimit limit{room, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool written = Save(store, 6);
    // Lifted before the check, so that the launch which reads the file is not limited too.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    ASSERT_EQ(StoredGeneration(), written ? 6 : 1) << room;
    if (written) break;
    ASSERT_LT(++failures, 200);
  }
  signal(SIGXFSZ, previousHandler);
  // Shows that the writes were stopped at many different sizes and did not succeed at once.
  EXPECT_GT(failures, 10);
}

TEST_F(PreferencesTest, AReadOnlyFileIsReadAndLeftAlone) {
  SaveInALaunchOfItsOwn(1);
  // Opens the folder to all users, since the test may go on as another one. Only the file itself
  // is then read-only.
  fs::permissions(folder.Path(), fs::perms::all);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  constexpr uid_t kNobody = 65534;
  const bool isRoot = geteuid() == 0;  // who may write anything
  // Root is not bound by file permissions. Just the effective user is changed, so the test can
  // become root again below.
  if (isRoot && seteuid(kNobody) != 0) GTEST_SKIP() << "cannot give up root's rights";
  PreferenceStore store(folder.Path());
  EXPECT_EQ(store.GetInt("generation"), 1);
  EXPECT_FALSE(Save(store, 2));
  EXPECT_EQ(store.LastCommit().trouble, DiskTrouble::ReadOnly);
  ASSERT_TRUE(!isRoot || seteuid(0) == 0);
  EXPECT_EQ(StoredGeneration(), 1);
}

// The database cannot tell a folder that it may not write from one that is not there.
TEST_F(PreferencesTest, AnEmptyFolderThatCannotBeWrittenIsToldAsSuch) {
  constexpr uid_t kNobody = 65534;
  const bool isRoot = geteuid() == 0;
  // The folder can be listed and entered, but no file can be created in it.
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  if (isRoot && seteuid(kNobody) != 0) GTEST_SKIP() << "cannot give up root's rights";
  PreferenceStore store(folder.Path());
  EXPECT_FALSE(Save(store, 1));
  EXPECT_EQ(store.LastCommit().trouble, DiskTrouble::ReadOnly) << store.LastCommit().reason;
  ASSERT_TRUE(!isRoot || seteuid(0) == 0);
  fs::permissions(folder.Path(), fs::perms::all);
  // The failed save must not leave anything behind.
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(PreferencesTest, ALockedFileIsWrittenLaterButNeverUnseen) {
  SaveInALaunchOfItsOwn(1);
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  // Keeps the file locked until this connection is closed, as another program might.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  PreferenceStore fromTheCopy(folder.Path());
  // The first store has already loaded the good copy. Without it the second store finds nothing to
  // read, as the file itself is locked.
  fs::remove(copy);
  PreferenceStore blind(folder.Path());
  EXPECT_EQ(fromTheCopy.GetInt("generation"), 1);
  EXPECT_FALSE(Save(fromTheCopy, 2));
  sqlite3_close(other);

  EXPECT_FALSE(Save(blind, 3)) << "it would replace a game that it never loaded";
  // The values of the failed save are still pending, so a plain commit writes generation 2 once
  // the lock is gone.
  EXPECT_TRUE(fromTheCopy.Commit());
  EXPECT_EQ(StoredGeneration(), 2);
}

}  // namespace
}  // namespace dunholt
