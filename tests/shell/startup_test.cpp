/*
 * Drives the start from the FirstLoading scene through Loading into Gameplay, under varied
 * services, remote values and device data, and checks what comes out. What a start depends on,
 * such as the JSON files in the profile, goes in before the launch. The profile outlives Quit and
 * Kill, so a second launch within a test is a later launch of the same game. StartIntoStore goes
 * all the way until the loading overlay is gone, while tests about earlier moments launch a scene
 * and wait for themselves.
 */
#include <fstream>

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "services/remote_values.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/device_info.h"
#include "shell/startup/game_play.h"
#include "shell/startup/loading_manager.h"
#include "shell/startup/remote_config_manager.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace dunholt {
namespace {

class StartupTest : public GameTest {
 protected:
  static RemoteConfigManager& Remote() { return *RemoteConfigManager::Instance(); }

  // Returns the real seconds since the launch.
  double WaitForScene(std::string_view name) {
    // A scene that does not come within the limit is recorded as a failure, but the test goes on
    // and still gets a time back.
    EXPECT_TRUE(StepUntil([&] { return Scenes::CurrentName() == name; }, 30)) << name;
    return Time::RealNow();
  }
  void WaitForOverlayToGo() {
    // A failed assertion here leaves only this helper, not the test that called it.
    ASSERT_TRUE(StepUntil([] { return !LoadingManager::Instance()->IsLoading(); }));
  }
  void StartIntoStore() {
    LaunchScene("FirstLoading");
    WaitForScene("Gameplay");
    WaitForOverlayToGo();
  }
};

TEST_F(StartupTest, TheBarTakesFourSecondsOnTheFirstLaunchAndTwoEverAfter) {
  // The order matters: both rounds share one profile, so the first is the first launch and the
  // second a later one. The check below accepts 4.0 to 4.4 seconds, then 2.0 to 2.4.
  for (const double seconds : {4, 2}) {
    LaunchScene("FirstLoading");
    Play("see 100");
    EXPECT_NEAR(WaitForScene("Loading"), seconds + 0.2, 0.2);
    const double arrived = WaitForScene("Gameplay");
    Play("see 100%");
    WaitForOverlayToGo();
    // One second of game time, which the consent request holds up for half a second.
    EXPECT_NEAR(Time::RealNow() - arrived, 1.5, 0.1);
    Play("unseen 100%");
    Quit();
  }
}

TEST_F(StartupTest, TheGameStartsOnItsDefaultsWhateverTheServicesDo) {
  // Differs from the default of 100, so a value that got through in spite of the mode would show.
  Play("remote inter_time 7");
  for (const ServiceMode mode : {ServiceMode::Fail, ServiceMode::Stall, ServiceMode::Empty}) {
    for (const std::string& name : Services::Names()) Services::SetMode(name, mode);
    StartIntoStore();
    EXPECT_EQ(Remote().inter_time, 100);
    EXPECT_EQ(Remote().version, Application::kVersion);
    Kill();
  }
}

TEST_F(StartupTest, AMissingOrMalformedRemoteValueKeepsItsDefaultAndTheRestAreCopied) {
  std::ofstream(Profile() / "remote.json") << R"({
      "inter_level": 5.9, "reduce_time_delivery": "0.25", "show_survey": "true",
      "ram": "lots", "inter_time_min": 1e30, "version": "", "turn_on_banner": [],
      "id_banner_admob": "{broken", "id_inter_admob": {"ads_ids": [1]},
      "id_reward_admob": "{\"ads_ids\": [\"a\", \"b\"]}", "time_respawn_currency": 4})";
  LaunchScene("FirstLoading");
  // Taken before the fetch completes, so these are the defaults that the broken id texts must
  // leave in place. The subscriptions have to come this early too, or the signals would be missed.
  const auto banners = Remote().bannersID;
  const auto inters = Remote().intersID;
  int signals = 0;
  Remote().OnFetchRemoteComplete.Subscribe(Remote(), [&] { ++signals; });
  RemoteConfigManager::OnRemoteConfigFetchComplete.Subscribe(Remote(), [&] { ++signals; });
  WaitForScene("Loading");

  // One from each of the two events; a fetch that completed twice would give more.
  EXPECT_EQ(signals, 2);
  // The fraction is cut off: 5.9 gives 5, not 6.
  EXPECT_EQ(Remote().inter_level, 5);
  EXPECT_EQ(Remote().reduce_time_delivery, 0.25f);
  EXPECT_TRUE(Remote().show_survey);
  EXPECT_EQ(Remote().rewardsID, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Remote().time_respawn_currency, 4);

  // This one is absent from the file; those below are present but unusable, such as 1e30, which
  // leaves inter_time_min at 60.
  EXPECT_EQ(Remote().inter_time, 100);
  EXPECT_EQ(Remote().ram, 2048);
  EXPECT_EQ(Remote().inter_time_min, 60);
  EXPECT_EQ(Remote().version, Application::kVersion);
  EXPECT_FALSE(Remote().turn_on_banner);
  EXPECT_EQ(Remote().bannersID, banners);
  EXPECT_EQ(Remote().intersID, inters);
}

TEST_F(StartupTest, AdsWaitFiveSecondsOnTheFirstDayAndTheGracePeriodAfterIt) {
  for (const auto& [day, seconds] : {std::pair{0, 5}, {1, 105}}) {
    LaunchEmpty();
    DataManager::Instance()->DayPrefs().day = day;
    EXPECT_TRUE(StepUntil([] { return Remote().isShowAds; }, 120));
    // The margin is 2 percent: 4.9 to 5.1 seconds on day 0, and 102.9 to 107.1 on day 1, which the
    // limit of 120 above leaves room for.
    EXPECT_NEAR(Time::Now(), seconds, seconds * 0.02);
    Kill();
  }
}

TEST_F(StartupTest, AListedCampaignHoldsAdsBackOnlyInItsFirstDays) {
  for (const bool listed : {true, false}) {
    std::ofstream(Profile() / "settings.json")
        << R"({"campaign_id": "spring", "campaigns": ")" << (listed ? "fall,spring" : "") << "\"}";
    LaunchEmpty();
    EXPECT_EQ(Remote().CheckCampaignLoadAds(), listed);
    DataManager::Instance()->DayPrefs().day = 1;
    // The day does not change whether the campaign counts as listed, only whether it still holds
    // ads back.
    EXPECT_EQ(Remote().CheckCampaign(), listed);
    EXPECT_FALSE(Remote().CheckCampaignLoadAds());
    Kill();
  }
}

TEST_F(StartupTest, AnyOtherVersionForcesTheUpdateWhichLeadsToTheStorePage) {
  // No version is given with it, so the remote version stays at the game's own and no popup is
  // due.
  Play("remote show_force_update true");
  StartIntoStore();
  EXPECT_FALSE(PopupForceUpdate::Instance());
  Kill();

  std::ofstream(Profile() / "remote.json") << R"({"show_force_update": true, "version": "0.9"})";
  StartIntoStore();
  std::string opened;
  // Catches the link, and so must be set before the button is pressed.
  Application::SetLinkOpener([&](const std::string& url) { opened = url; });
  PopupForceUpdate::Instance()->btnUpdate->onClick.Raise();
  EXPECT_EQ(opened, "market://details?id=com.dunholt.game");
  // Pressing the button does not dismiss the popup.
  EXPECT_TRUE(PopupForceUpdate::Instance());
}

TEST_F(StartupTest, TheFirstRunAloneProbesTheFrameRateAndSetsTheUserProperties) {
  // Made before the first launch and kept through both, so the count at the end covers the two
  // starts together.
  const Reports reports;
  const auto levelReports = [&] {
    return std::ranges::count(reports.Named("user_property"), AnalyticsParameters{{"level", "1"}});
  };
  StartIntoStore();
  EXPECT_EQ(Screen::FrameCap(), 90);
  StepSeconds(20);
  EXPECT_EQ(Screen::FrameCap(), 60);
  EXPECT_EQ(Saved("/settingPrefs/graphicType"), Json(1)) << "60 frames a second are too few";
  // This choice has to survive the quit. The next start is watched for 21 seconds, longer than the
  // first run's probe took, so that a second probe would have time to overwrite it.
  Scenes::FindFirst<GamePlay>()->SetGraphics(70);
  Quit();

  StartIntoStore();
  StepSeconds(21);
  EXPECT_EQ(Renderer::Quality(), RenderQuality::Medium);
  EXPECT_EQ(levelReports(), 1);
}

TEST_F(StartupTest, AKillAtAnyMomentOfTheStartLeavesAShopThatIsSeededOnce) {
  // On the bar, in the loading scene, in the store before and after its first save.
  for (const double seconds : {0.5, 3.0, 4.3, 5.5, 15.0, 30.0, 30.0}) {
    // Each launch starts on whatever the kill before it left in the profile.
    LaunchScene("FirstLoading");
    StepSeconds(seconds);
    Kill();
  }
  StartIntoStore();
  StepSeconds(1);
  // Seeding again on a later start would add to the one register and the two shelves.
  EXPECT_EQ(Saved("/cashRegisterContainerPrefs/cashRegisterCount"), Json(1));
  EXPECT_EQ(Saved("/shelfContainerPrefs/keys").Size(), 2u);
  EXPECT_EQ(Saved("/userPrefs/money"), Json(200));
}

TEST_F(StartupTest, ALaterLoadReplacesOneThatIsUnderWay) {
  StartIntoStore();
  // The scene's name is the same before and after the reload, so only this reference going empty
  // proves that the old scene was replaced.
  const Ref<GamePlay> before = Scenes::FindFirst<GamePlay>();
  EXPECT_THROW(LoadingManager::Instance()->LoadScene("Cellar"), std::runtime_error);
  // A load that throws must not leave the overlay up.
  EXPECT_FALSE(LoadingManager::Instance()->LoadingPoup->IsActive());

  // Nothing steps between these two calls, so the first load is still under way when the second
  // arrives.
  LoadingManager::Instance()->LoadSceneGame(SceneGame::FirstLoading);
  LoadingManager::Instance()->LoadSceneGame(SceneGame::Gameplay);
  WaitForOverlayToGo();
  EXPECT_FALSE(before);
  EXPECT_EQ(Scenes::CurrentName(), "Gameplay");
  EXPECT_FALSE(LoadingManager::Instance()->LoadingPoup->IsActive());
}

TEST_F(StartupTest, DevicesAreToldApart) {
  LaunchEmpty();
  EXPECT_EQ(AndroidVersionCode::GetAndroidVersion(), 100);
  // Only the leading number counts, as 13 from "13.0.1"; a release without one gives 100.
  for (const auto& [release, major] : {std::pair{"13.0.1", 13}, {"14", 14}, {"Preview", 100}}) {
    Device::Info().android = AndroidBuild{release};
    EXPECT_EQ(AndroidVersionCode::GetAndroidVersion(), major);
  }

  // Assigning the whole struct also resets the fields not named here, the Android release among
  // them. From here each check changes one thing: the width lifts Weak to Medium, then the
  // processor count lifts Medium to Strong.
  Device::Info() = {
      .processorCount = 4, .processorMhz = 1800, .memoryMb = 3000, .graphicsMemoryMb = 1500};
  EXPECT_EQ(HardwareClassifier::GetHardwareLevel(), HardwareLevel::Weak) << "1280 pixels wide";
  Screen::Resize(1440, 720);
  EXPECT_EQ(HardwareClassifier::GetHardwareLevel(), HardwareLevel::Medium);
  Device::Info().processorCount = 8;
  EXPECT_EQ(HardwareClassifier::GetHardwareLevel(), HardwareLevel::Strong);
}

}  // namespace
}  // namespace dunholt
