/*
 * Tests what services share, through a small echo service, and then the analytics and remote
 * values. Files go into the test's profile folder, `service` lines in a played script set how a
 * service answers, and stepping frames lets queued answers arrive.
 */
#include <fstream>

#include "services/analytics.h"
#include "services/remote_values.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

const ServiceName kEcho("echo");

struct EchoService : Service {
  EchoService() : Service(kEcho) {}
  using Service::Answer;
  using Service::ReadProfileFile;
  using Service::StartTask;
  using Service::WriteProfileFile;
};

class ServiceTest : public GameTest {
 protected:
  ServiceTest() { LaunchEmpty(); }

  static EchoService& Echo() { return World::Use<EchoService>(); }
  void Write(const char* name, std::string_view text) { std::ofstream(Profile() / name) << text; }
};

TEST_F(ServiceTest, AnswersComeInOrderInALaterFrameAndOnlyToLivingOwners) {
  AllowError("broken");
  std::string heard;
  const Tracked owner;
  Echo().Answer(owner, [&] {
    heard += "a";
    // Asked for while answers are being given, so it waits for a further frame: "ab" comes first,
    // and "abc" after the second step.
    Echo().Answer(owner, [&] { heard += "c"; });
  });
  // This owner is a temporary that dies with the statement, so "!" is not heard.
  Echo().Answer(Tracked(), [&] { heard += "!"; });
  // The throw must not keep the answer queued after it from arriving.
  Echo().Answer(owner, [] { throw std::runtime_error("broken"); });
  Echo().Answer(owner, [&] { heard += "b"; });
  EXPECT_EQ(heard, "");
  StepFrames();
  EXPECT_EQ(heard, "ab");
  StepFrames();
  EXPECT_EQ(heard, "abc");
}

TEST_F(ServiceTest, AStalledTaskWaitsForTheNextMode) {
  Play("service echo stall");
  const ServiceTask task = Echo().StartTask();
  StepSeconds(60);
  EXPECT_FALSE(task->isCompleted);
  // The task was started before this line, yet it takes the new mode and ends faulted.
  Play("service echo fail\nwait 0.1");
  EXPECT_TRUE(task->isCompleted && task->isFaulted);
  EXPECT_NE(PlayError("service ecko ok").find("ecko"), std::string::npos);
}

TEST_F(ServiceTest, ASettingComesFromTheEnvironmentThenTheFileThenTheFallback) {
  Write("settings.json", R"({"test_a": "file", "test_b": "file", "test_list": ["x", "y"]})");
  setenv("DUNHOLT_TEST_A", "p, q", 1);
  EXPECT_EQ(Services::Setting("test_a"), "p, q");
  EXPECT_EQ(Services::Setting("test_b"), "file");
  EXPECT_EQ(Services::Setting("test_c", "fallback"), "fallback");
  EXPECT_EQ(Services::SettingList("test_a"), (std::vector<std::string>{"p", "q"}));
  EXPECT_EQ(Services::SettingList("test_list"), (std::vector<std::string>{"x", "y"}));
  // The variable belongs to the whole process and would reach later tests.
  unsetenv("DUNHOLT_TEST_A");
}

TEST_F(ServiceTest, AFailedWriteKeepsTheOldFile) {
  EXPECT_TRUE(EchoService::WriteProfileFile("folder/data", "old"));
  // Needs the folder that the first write left, as create_directory makes no parents. With a
  // directory in the place of data.new, the second write fails and data keeps its old text.
  std::filesystem::create_directory(Profile() / "folder/data.new");
  EXPECT_FALSE(EchoService::WriteProfileFile("folder/data", "new"));
  EXPECT_EQ(EchoService::ReadProfileFile("folder/data"), "old");
}

TEST_F(ServiceTest, ReportsBecomeLinesOfTheJournalUnlessTheServiceFails) {
  AnalyticsService::Instance().LogEvent("sale", {{"count", 3}, {"price", 2.5}, {"name", "a\n\"b"}});
  Play("service analytics fail");
  AnalyticsService::Instance().LogEvent("lost");

  // A second line for "lost", or a raw line break inside "name", would keep the file from parsing
  // as one value.
  const std::optional<Json> line = Json::Parse(*EchoService::ReadProfileFile("analytics.jsonl"));
  ASSERT_TRUE(line) << "exactly one line";
  EXPECT_EQ((*line)["name"], Json("sale"));
  EXPECT_EQ((*line)["parameters"].Dump(), R"({"count":3,"price":2.5,"name":"a\n\"b"})");
}

TEST_F(ServiceTest, RemoteValuesAppearOnActivationAndABrokenFileIsAFailedFetch) {
  RemoteValuesService& remote = RemoteValuesService::Instance();
  Write("remote.json", R"({"n": "1.5", "on": 1, "list": {"a": [1]}})");
  remote.Fetch();
  StepFrames();
  EXPECT_FALSE(remote.Text("n"));
  remote.Activate();
  StepFrames();
  EXPECT_EQ(remote.Number("n"), 1.5);
  EXPECT_EQ(remote.Flag("on"), true);
  EXPECT_EQ(remote.Text("list"), R"({"a":[1]})");
  // An object does not read as a number, nor "1.5" as a flag.
  EXPECT_FALSE(remote.Number("list") || remote.Flag("n"));

  Write("remote.json", "{\"n\": ");
  remote.Fetch();
  StepFrames();
  EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Failure);
}

}  // namespace
}  // namespace dunholt
