/*
 * Tests what the game exchanges with services outside it and with its files: the cloud save,
 * consent form, error reports, reminders, gift codes, support mail, survey and rating. Each test
 * starts from the same save, plays scripted taps, and then inspects the preferences, the files in
 * the profile folder or the analytics reports. The backend is a folder inside that profile, so
 * tests write its files to prepare an answer and read them to see what was uploaded. Services are
 * also made to fail or stall, to show that a late or lost answer neither destroys a save nor pays
 * twice.
 */
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/loopback_server.h"
#include "engine/platform/device.h"
#include "engine/platform/file_chooser.h"
#include "engine/ui/controls.h"
#include "shell/feedback/popup_rate_game.h"
#include "shell/feedback/popup_support.h"
#include "shell/gift_codes/gift_code_redeemer_manager.h"
#include "shell/gift_codes/popup_code_redeemer.h"
#include "shell/level_up/popup_level_up.h"
#include "shell/online/authentication_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace dunholt {
namespace {

// Tracked lets the fixture itself own event subscriptions, as the account id test does with the
// log.
class OnlineTest : public GameTest, public Tracked {
 protected:
  void SetUp() override { Play("load tests/saves/boxes_at_the_door.json"); }

  // The stream is a temporary, so the file is flushed and closed when the statement ends and the
  // game can read it straight away.
  void Write(const std::filesystem::path& name, std::string_view text) {
    std::filesystem::create_directories((Profile() / name).parent_path());
    std::ofstream(Profile() / name) << text;
  }
  // A file that cannot be opened gives an empty string, not an exception; ReadJson likewise falls
  // back to a default value when the text does not parse.
  std::string Read(const std::filesystem::path& name) {
    return (std::ostringstream() << std::ifstream(Profile() / name).rdbuf()).str();
  }
  Json ReadJson(const std::filesystem::path& name) {
    return Json::Parse(Read(name)).value_or(Json());
  }

  int CloudLevel() {
    return ReadJson("backend/player-1/SaveGame.json")["userPrefs"]["level"].AsInt();
  }
  // Leaves a level-3 game in the cloud and a level-2 game on the device.
  void FallBehindTheCloud() {
    Play(
        "set /userPrefs/level 3\nset /userPrefs/money 777\nlaunch\nquit\nset /userPrefs/level "
        "2\nset /userPrefs/money 5");
    // Stops only this helper if it fails, not the test that called it, but the failure is still
    // recorded.
    ASSERT_EQ(CloudLevel(), 3);
  }
  // Expects the dialog to be open. The quotes keep blanks around a code, which the tests rely on.
  void Redeem(std::string_view code) {
    Play(fmt::format("tap Code\ntype \"{}\"\ntap Redeem", code));
  }
};

TEST_F(OnlineTest, TheCloudCopyIsSafeUntilItIsRestored) {
  FallBehindTheCloud();
  // The offer stays unanswered for 25 s and through the quit, and the level 2 game on the device
  // must not be uploaded over level 3.
  Play("launch\nuntil Restore\nwait 25\nquit");
  EXPECT_EQ(CloudLevel(), 3);

  // Pausing right after the tap is a moment when the old device game could still be saved over the
  // restored one. The relaunch below then shows that the 777 also reached the device.
  Play("launch\nuntil Restore\ntap Restore\npause\nresume\nwait 5\nunseen Restore");
  Play(
      "expect /userPrefs/level == 3\nexpect /userPrefs/money == 777\nquit\nlaunch\nexpect "
      "/userPrefs/money == 777");
}

TEST_F(OnlineTest, DecliningTheCloudCopyReplacesIt) {
  FallBehindTheCloud();
  Play("launch\nuntil Keep\ntap Keep\nwait 2\nexpect /userPrefs/money == 5\nquit");
  EXPECT_EQ(CloudLevel(), 2);
}

TEST_F(OnlineTest, AnUnreadCloudCopyIsNeverOverwritten) {
  FallBehindTheCloud();
  // The service recovers a second before the quit. The upload must still be held back, because the
  // cloud copy was not read at launch.
  for (const char* mode : {"fail", "stall"}) {
    Play(fmt::format(
        "service backend {}\nlaunch\nwait 3\nunseen Restore\nservice backend ok\nwait 1\nquit",
        mode));
    EXPECT_EQ(CloudLevel(), 3) << mode;
  }
  // JSON that breaks off is not offered either, and the device game with its 5 cash goes on.
  Write("backend/player-1/SaveGame.json", "{\"userPrefs\": [");
  Play("launch\nwait 3\nunseen Restore\nexpect /userPrefs/money == 5");
}

// However the offer comes to be opened, a copy that is no game is no offer.
TEST_F(OnlineTest, AnOfferOfACloudCopyThatIsNoGameClosesUnmade) {
  Play("launch\nwait 2");
  // Puts broken text directly where the dialog finds its copy, passing by the checks made at
  // launch; the dialog then has to close by itself.
  AuthenticationManager::Instance()->dataServer = "{\"userPrefs\": [";
  PopupLoadDataServer::Show();
  Play("wait 2\nunseen Restore\nexpect /userPrefs/money == 100");
  EXPECT_FALSE(PopupLoadDataServer::Instance());
}

TEST_F(OnlineTest, AHostileAccountIdIsNeitherAPathNorLogged) {
  // Used as a folder name, this id would lead out of the backend folder.
  const std::string id = "../../secret-id";
  Write("settings.json", Json::Object({{"account_id", id}}).Dump());
  std::string log;
  Log::Written().Subscribe(*this, [&](const LogEntry& entry) { log += entry.text; });
  const Reports reports;
  Play("launch\nwait 6\nquit");
  // The handler writes to a local string, so it must be gone before the test returns and the
  // string is destroyed.
  Log::Written().Unsubscribe(*this);
  // The save is found under player-1, so the game did reach the backend, but under a substitute
  // for the account id.
  EXPECT_GT(CloudLevel(), 0);
  EXPECT_NE(Read("analytics.jsonl").find("player-1"), std::string::npos);
  EXPECT_EQ((log + Read("backend/accounts.json")).find("secret-id"), std::string::npos);
}

TEST_F(OnlineTest, TheConsentFormPausesTheGameAndIsAskedOnce) {
  Write("settings.json", R"({"consent_required": "true"})");
  Play("launch\nuntil Agree\nwait 10");
  EXPECT_EQ(Time::Scale(), 0);
  Play("tap Agree\nwait 1\nquit");
  // The answer is kept from the first run, so the form stays away and time runs at normal speed
  // even when the consent service fails or hangs.
  for (const char* mode : {"ok", "fail", "stall"}) {
    Play(fmt::format("service consent {}\nlaunch\nunseen Agree", mode));
    EXPECT_EQ(Time::Scale(), 1) << mode;
    Quit();
  }
}

TEST_F(OnlineTest, ErrorsAreReportedAtMostEveryTwoSeconds) {
  Play("allow boom\nlaunch");
  // The errors come at 0, 1.0 and 2.1 s. The second falls within two seconds of the first and is
  // dropped, the third does not, which makes two files.
  for (const double pause : {1.0, 1.1, 0.0}) {
    Log::Warning("harmless");
    Log::Error("boom");
    StepSeconds(pause);
  }
  const auto reportFiles = [this] {
    std::vector<std::filesystem::path> files(
        std::filesystem::directory_iterator(Profile() / "crashes"), {});
    // A directory is listed in no fixed order. Sorting by name puts the reports in the order they
    // were written, which the indices below depend on.
    std::ranges::sort(files);
    return files;
  };
  ASSERT_EQ(reportFiles().size(), 2);

  // An error of another thread is reported from the main thread, in the next frame.
  StepSeconds(2);
  // Joining first makes sure that the error has been logged, so a count still at 2 means that it
  // is waiting for the next frame.
  std::thread([] { Log::Error("boom far away"); }).join();
  EXPECT_EQ(reportFiles().size(), 2);
  StepFrames();
  const std::vector<std::filesystem::path> files = reportFiles();
  ASSERT_EQ(files.size(), 3);
  EXPECT_EQ(ReadJson(files[2])["message"], "boom far away");
  const Json report = ReadJson(files[0]);
  EXPECT_EQ(report["message"], "boom");
  EXPECT_EQ(report["attributes"].Size(), 4);
  // The attachment is a path inside the profile, and its text includes the warning logged just
  // before the error.
  EXPECT_NE(Read(report["attachments"][0].AsText()).find("harmless"), std::string::npos);
}

TEST_F(OnlineTest, LeavingSchedulesFiveRemindersAfresh) {
  Play("launch\npause\nresume\nclock +3600\npause");
  const Json pending = ReadJson("notifications.json")["pending"];
  // The second pause replaces the reminders of the first; adding to them would give ten. The last
  // is due 40 hours after the later pause, not the earlier one.
  ASSERT_EQ(pending.Size(), 5);
  EXPECT_EQ(pending[4]["fireTime"], Clock::Now().AddHours(40).Text());
  EXPECT_TRUE(pending[1]["text"].AsText().starts_with("⏰ It's"));
}

TEST_F(OnlineTest, AGiftCodePaysOnceHoweverItsDialogEnds) {
  // The cash amounts are powers of ten, so each code has its own digit in the balance and a
  // payment that is lost or doubled shows which code it was.
  Write("backend/gift_codes.json",
        R"({"A": {"cash": 10, "ticket": 1, "startup2": true}, "B": {"cash": 100},
                                      "C": {"cash": 1000}, "D": {"cash": 10000},
                                      "E": {"starter": true, "tip_reward": true, "shocker": true,
                                            "cashier": true}})");
  Play("set /userPrefs/money 0\nlaunch");
  Play("tap Menu\nwait 1\ntap GiftCode");
  // Blanks around a code are ignored, so this redeems A.
  Redeem(" A ");
  Play(
      "wait 1.6\ntap Claim\nwait 1\nexpect /userPrefs/money == 10\nexpect "
      "/startupPrefs/currentProcess == 13");
  // A code used before, one that looks like a path and one of blanks alone get different notices,
  // and none of them changes the 10 cash.
  for (const auto& [code, notice] :
       {std::pair{"A", "already used"}, {"../x", "doesn't work"}, {" ", "Type a code"}}) {
    PopupCodeRedeemer::Show();
    Redeem(code);
    Play(fmt::format("wait 0.2\nsee \"{}\"", notice));
  }
  PopupCodeRedeemer::Show();
  Redeem("B");
  // The dialog is closed before anything is claimed, and the 100 is still paid.
  Play(
      "tap PopupCodeRedeemer/Close\nwait 1\nexpect /userPrefs/money == 110\nservice backend stall");
  PopupCodeRedeemer::Show();
  Redeem("C");
  // Here the dialog closes while the service hangs, so the 1000 has to be paid when the answer
  // comes, with no dialog left to receive it.
  Play(
      "tap PopupCodeRedeemer/Close\nwait 1\nservice backend ok\nwait 1\nexpect /userPrefs/money == "
      "1110");
  PopupCodeRedeemer::Show();
  Redeem("D");
  // The game quits without a claim, and the next launch must already hold the 10000.
  Play("wait 1\nquit\nlaunch\nexpect /userPrefs/money == 11110");

  // Goods and staff alone: no claim panel, and the dialog closes.
  const int boxes = Saved("/boxContainerPrefs/boxCount").AsInt();
  PopupCodeRedeemer::Show();
  Redeem("E");
  Play(
      "wait 0.5\nsee \"Enjoy your gift!\"\nunseen Claim\nunseen Redeem\nexpect "
      "/packPrefs/buyStarterPack == true\nexpect /warehousePrefs/isBuyStaff == true\nexpect "
      "/cashRegisterContainerPrefs/countCashierIAPMax > 0");
  EXPECT_EQ(Saved("/boxContainerPrefs/boxCount").AsInt(), boxes + 8);
}

TEST_F(OnlineTest, EveryGiftCodeAnswerGivesAVerdict) {
  LaunchEmpty();
  // A mcoin reward is capped at 1000000, and a cash value that is no number does not spoil the
  // rest of the answer. A refusal drops its reward, and an answer without the success field is
  // invalid even if its message says "success".
  const std::tuple<const char*, bool, const char*, int> cases[] = {
      {R"({"success": true})", true, "success", 0},
      {R"({"success": true, "message": "?", "reward": {"mcoin": 2000000000, "cash": "x"}})", true,
       "success", 1000000},
      {R"({"success": false, "message": "codeUsed", "reward": {"mcoin": 5}})", false, "codeUsed",
       0},
      {R"({"message": "success"})", false, "invalidCode", 0},
      {"[1]", false, "invalidCode", 0},
  };
  for (const auto& [answer, accepted, message, mcoin] : cases) {
    const GiftCodeVerdict verdict = GiftCodeVerdict::From(*Json::Parse(answer));
    EXPECT_EQ(std::tie(verdict.accepted, verdict.message, verdict.reward.mcoin),
              std::tie(accepted, message, mcoin))
        << answer;
  }
}

TEST_F(OnlineTest, SupportMailIsPostedAndEveryFailureFreesTheForm) {
  for (const char* address : {"", " a@b.c", "A <a@b.c>", "a@b@c", "a..b@c", "a@", R"("a"b@c)",
                              R"("a\"@c)", "a@[1]2", "a@[1 2]"}) {
    EXPECT_FALSE(PopupContact::IsValidEmail(address)) << address;
  }
  // Inside quotes the part before the @ may hold blanks and even another @, which is refused
  // outside them.
  for (const char* address :
       {"me@example.org", R"("Jo Bloggs"@example.org)", R"("a@b\"c"@d.e)", "a@[127.0.0.1]"}) {
    EXPECT_TRUE(PopupContact::IsValidEmail(address)) << address;
  }
  LoopbackServer server;
  // Doubled braces stand for single ones in a format string. The endpoint is the local server, so
  // the mail stays on this machine.
  Write("settings.json",
        fmt::format(R"({{"mail_endpoint": "http://{}", "mail_key": "key", "mail_secret": "secret",
      "mail_sender": "game@example.org", "mail_recipient": "help@example.org"}})",
                    server.host));
  Play("launch");
  // The choice is already made when the future is returned, so the game gets the path at once and
  // no dialog opens. The shared state outlives the local promise.
  FileChooser::Use([this] {
    std::promise<std::string> choice;
    choice.set_value(Profile() / "note.txt");
    return choice.get_future().share();
  });
  // Steps a frame on each call, so the empty loops below keep the game running until the form has
  // closed or can be sent again.
  const auto isFree = [&] {
    StepFrames();
    return !PopupContact::Instance() || PopupContact::Instance()->submitBtn->IsInteractable();
  };
  Play("tap Menu\nwait 1\ntap Support");
  // The address is called wrong whenever it is not valid, an empty one from the start.
  const std::string wrongAddress = "\"Enter an e-mail address\"";
  Play("tap SendEmail\nwait 0.5\nsee " + wrongAddress + "\ntap Send\nsee " + wrongAddress);
  Play("tap Address\ntype me@\nsee " + wrongAddress + "\ntype example.org\nunseen " + wrongAddress);
  Play("tap Problem\ntype \"<b>Help\"\ntap Attach\nwait 1\nsee note.txt");

  Play("tap Send\nwait 1\nsee \"could not be sent\"");  // the file is not there
  Write("note.txt", "hello");
  server.Start(LoopbackServer::Reply("401 No", "bad secret"));
  // Waits out a stalled send, then lets one fail at once, and finally reaches the server, which
  // refuses it with 401. Send can be tapped after each failure only if the form was freed.
  Play(
      "service mail stall\ntap Send\nwait 31\ntap Send\nservice mail fail\nwait 1\nservice mail "
      "ok\ntap Send");
  while (!isFree()) {
  }
  server.Stop();
  // Drops the refused request, so the parts looked for below must come from the one that
  // succeeded.
  server.received.clear();
  server.Start(LoopbackServer::Reply("200 OK", "{}"));
  Play("see \"could not be sent\"\ntap Send");
  while (!isFree()) {
  }
  server.Stop();

  Play("wait 0.5\nsee \"Message sent\"\nunseen SendEmail");
  // The plain text carries the message as typed, while the HTML part has its angle brackets
  // escaped.
  for (const char* part :
       {"POST /v3.1/send ", "Authorization: Basic a2V5OnNlY3JldA==",
        R"("TextPart":"<b>Help me@example.org","HTMLPart":"&lt;b&gt;Help me@example.org")",
        R"("Filename":"note.txt","Base64Content":"aGVsbG8=")"}) {
    EXPECT_NE(server.received.find(part), std::string::npos) << part;
  }
}

TEST_F(OnlineTest, TheSurveyNeedsEveryAnswerAndPaysOnce) {
  const Reports reports;
  Play("set /userPrefs/level 11\nset /userPrefs/money 0\nremote show_survey true\nlaunch");
  PopupSupport::Show();
  // Next without an answer is refused, and a blank does not count as an open answer, so the survey
  // is still unfinished after the first Submit. The second round finds its answers kept and can be
  // sent again, but the balance stays at 50.
  Play(R"(tap PopupSupport/Survey
          tap Next
          see "answer this one"
          tap "Serving customers"
          tap Next
          tap "Too quickly"
          tap Next
          see "Question 3/3"
          tap Answer
          type " "
          tap Submit
          expect /userPrefs/survey == false
          tap Answer
          type Cats
          tap Submit
          wait 1
          tap PopupSupport/Survey
          tap Next
          tap Next
          tap Submit
          expect /userPrefs/money == 50)");
  const auto answers = reports.Named("survey_answers");
  // Three questions in each of two rounds; only the payment is limited to once, not the reports. A
  // chosen answer is reported by its letter, so "Too quickly" appears as C.
  ASSERT_EQ(answers.size(), 6);
  EXPECT_EQ(answers[1], (AnalyticsParameters{{"survey_question_id", "Question_2"},
                                             {"survey_answers", "C"},
                                             {"survey_open_answers", ""}}));
}

TEST_F(OnlineTest, OnlyFiveStarsOpenTheStorePage) {
  const Reports reports;
  std::vector<std::string> links;
  Play("launch");
  // Records links instead of opening them.
  Application::SetLinkOpener([&](const std::string& link) { links.push_back(link); });
  for (const int stars : {4, 5}) {
    PopupRateGame::Show();
    Play(
        fmt::format("tap Star{0}\ntap Submit\nuntil \"Thank you!\"\ntap PopupThankyou/Close\nwait "
                    "1\nexpect /userPrefs/starRate == {0}",
                    stars));
  }
  // One link after two ratings means that four stars opened nothing, though both ratings are
  // reported and both showings counted.
  EXPECT_EQ(links, std::vector<std::string>{"market://details?id=com.dunholt.game"});
  EXPECT_EQ(reports.Count("rate_app"), 2);
  EXPECT_EQ(Saved("/userPrefs/rateApear"), 2);
}

// A player who never rates is asked at levels 4 and 6, then at most once a UTC day until the dialog
// has been shown six times; five stars spare the question at 6.
TEST_F(OnlineTest, TheRatingIsAskedAtFourAndSixThenOnceADayUntilItsSixthShowing) {
  Play("launch");
  UserPrefs& user = DataManager::Instance()->UserPrefs();
  user.starRate = 0;
  user.rateApear = 0;
  // The dialog really is shown, because AsksForRating goes by what earlier showings left in the
  // preferences, such as the count in rateApear.
  const auto asks = [](int level) {
    if (!PopupLevelUp::AsksForRating(level)) return false;
    PopupRateGame::Show();
    PopupRateGame::Dismiss();
    return true;
  };
  // Elements in braces are evaluated from left to right, so the levels are asked in this order.
  // Level 7 is refused because the day has already had its showing.
  std::vector<bool> asked = {asks(4), asks(6), asks(7)};
  for (int day = 0; day < 5; ++day) {
    // On each new day level 8 asks and level 9 is refused. Two showings on the first day and one
    // on each of the next four make six, so the fifth day asks for nothing.
    Clock::Advance(24 * 3600);
    asked.push_back(asks(8));
    asked.push_back(asks(9));
  }
  EXPECT_EQ(asked, (std::vector<bool>{true, true, false, true, false, true, false, true, false,
                                      true, false, false, false}));
  EXPECT_EQ(user.rateApear, 6);
  user.starRate = 5;
  EXPECT_TRUE(PopupLevelUp::AsksForRating(4));
  EXPECT_FALSE(PopupLevelUp::AsksForRating(6));
}

}  // namespace
}  // namespace dunholt
