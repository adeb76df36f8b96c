/*
 * Drives the ad manager through simulated time with a scripted ad service, and checks who gets
 * paid, what is reported and when ads may appear. The fixture starts an empty scene with one
 * screen, a level 3 player and no ticket, so a claim goes to an ad unless a test hands out a
 * ticket. Claims write words into one string, whose text then shows both the results and their
 * number. Time has to be stepped before a claim can succeed, since the first regular load comes at
 * 35 s, while interstitials also wait for their interval.
 */
#include "content/framework/screen.h"
#include "content/kit/claim_button.h"
#include "engine/core/time.h"
#include "monetisation/ads/claim_buttons.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/ads/popup_ads_break.h"
#include "player/hud/notices.h"
#include "services/ad_card.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/remote_config_manager.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace dunholt {
namespace {

class AdsTest : public GameTest {
 protected:
  AdsTest() {
    User().level = 3;
    User().ticket = 0;
    CurrencyManager::Instance();
  }

  static MaxAdsManager& Ads() { return *MaxAdsManager::Instance(); }
  static RemoteConfigManager& Remote() { return *RemoteConfigManager::Instance(); }
  static UserPrefs& User() { return DataManager::Instance()->UserPrefs(); }

  // Both full-screen formats are loaded after 50 s.
  void RunAdsFor(double seconds) {
    Ads();
    StepSeconds(seconds);
  }
  void Claim() {
    Ads().ClaimByTicketOrAd(
        screen, AdsPoint::rent_cashier, [this] { outcomes += "granted "; },
        [this] { outcomes += "failed "; });
  }
  bool RequestShowsAnInterstitial() {
    Ads().RequestInter();
    StepFrames(2);
    return AdCard::IsOpen();
  }
  void CountFailedLoads(std::vector<int>& seconds) {
    AdMediationService::Instance().Events(AdFormat::Rewarded).loadFailed.Subscribe(screen, [&] {
      seconds.push_back(RoundToInt(Time::Now()));
    });
  }

  // Member initialisers run before the constructor body, so the scene is up by the time the body
  // touches the save and the currency manager. A test that destroys the screen must not use this
  // reference again.
  SceneObject& screen = AddScreen(LaunchEmpty());
  Reports reports;
  std::string outcomes;
};

TEST_F(AdsTest, AWatchedAdGrantsOnceAfterItClosesAndGameTimeStandsStillMeanwhile) {
  RunAdsFor(36);
  Claim();
  StepFrames(2);
  const double opened = Time::Now();
  Play("until Finish 6");
  // Exact equality is meant: game time must not move at all while the ad is open, and nothing is
  // granted until it closes.
  EXPECT_EQ(Time::Now(), opened);
  EXPECT_EQ(outcomes, "");
  Play("tap Finish\nwait 1");
  EXPECT_EQ(outcomes, "granted ");
  // The flag outlasts the ad: it is still set 1 s after the tap and has to be cleared 1.2 s later,
  // with the interstitial count started anew.
  EXPECT_TRUE(Ads().adsIsShowing);
  StepSeconds(1.2);
  EXPECT_FALSE(Ads().adsIsShowing);
  EXPECT_LT(Ads().GetTimeCountInter(), 0.5f);

  const auto tracked = reports.Named("ad_tracking");
  ASSERT_EQ(tracked.size(), 2u);
  EXPECT_EQ(tracked[0], (AnalyticsParameters{{"ad_platform", "null"},
                                             {"ad_source", "null"},
                                             {"ad_format", "null"},
                                             {"value", 0},
                                             {"internet_status", 1},
                                             {"ad_point", "rent_cashier"},
                                             {"ad_screen", "in_game"},
                                             {"action", "click"}}));
  EXPECT_EQ(tracked[1].back(), AnalyticsParameter("action", "show"));
  for (const char* name : {"ad_impression", "ad_revenue", "AdImpression"}) {
    EXPECT_EQ(reports.Count(name), 1) << name;
  }
  EXPECT_EQ(reports.Count("ad_inter_tracking"), 0);
}

TEST_F(AdsTest, ASkippedAdAndOneThatCannotBeDisplayedFailAndBlockNothing) {
  RunAdsFor(36);
  Claim();
  Play("until Skip\ntap Skip\nwait 3");
  EXPECT_EQ(outcomes, "failed ");
  EXPECT_EQ(reports.Count("ad_reward_hidden"), 1);

  Play("service ads fail");
  Claim();
  // Raised within the claim itself, before a frame has passed; the failed display has to lower it
  // again.
  EXPECT_TRUE(Ads().adsIsShowing);
  StepFrames(2);
  EXPECT_EQ(outcomes, "failed failed ");
  EXPECT_FALSE(Ads().adsIsShowing || AdCard::IsOpen());
}

TEST_F(AdsTest, AClaimNeverReachesADestroyedOwner) {
  RunAdsFor(36);
  Claim();
  // The claim outlives its owner here; finishing the ad must then run neither callback.
  screen.Destroy();
  Play("until Finish 6\ntap Finish\nwait 1");
  EXPECT_EQ(outcomes, "");
}

TEST_F(AdsTest, WithoutAnAdAClaimFailsAtOnceAndLoadsBackOff) {
  Play("service ads empty");
  std::vector<int> failedLoads;
  CountFailedLoads(failedLoads);
  Remote().os_version = 1000;  // excludes the device from interstitials, which share the counter
  Remote().ram = 1 << 20;
  RunAdsFor(1);
  Claim();
  Claim();
  // No frame has been stepped since the claims, so both must have failed inside the call.
  EXPECT_EQ(outcomes, "failed failed ");
  EXPECT_TRUE(PopupNotification::Instance());
  StepSeconds(33);
  // The gaps double from 2 s: 1, 3, 7, 15, 31. Another doubling would give 63, but the load at 35
  // s comes first and the wait after it is 64 s: 35 + 64 = 99 and 99 + 64 = 163.
  EXPECT_EQ(failedLoads, (std::vector{1, 3, 7, 15, 31}));
  // The regular first load, at 35 s, fails too; from there on the wait stays at its longest.
  StepSeconds(140);
  EXPECT_EQ(failedLoads, (std::vector{1, 3, 7, 15, 31, 35, 99, 163}));
}

TEST_F(AdsTest, AServiceThatNeverStartsOnlyRefusesClaims) {
  Play("service ads stall");
  RunAdsFor(120);
  Claim();
  EXPECT_EQ(outcomes, "failed ");
  // At 120 s an interstitial would be due, so the refusal comes from the service alone.
  EXPECT_FALSE(RequestShowsAnInterstitial());
  Play("service ads ok\nwait 36");
  Claim();
  Play("until Skip");
}

TEST_F(AdsTest, TheClaimButtonShowsAndSpendsATicketWhileThereIsOne) {
  Ref<ButttonAdsReward> claim;
  kit::TicketOrAdButton("Claim", "Free")
      .Bind(claim)
      .OnClick([&] { claim->OnClick([this] { outcomes += "granted "; }); })
      .At(anchor::kCenter)
      .AddTo(screen);
  User().ticket = 1;
  // This value does not turn rewarded ads off: the second tap below still opens one.
  User().isBuyRemoveAds = 3;
  RunAdsFor(36);
  Ads().AdsPoints = AdsPoint::claim_cash;
  EXPECT_TRUE(claim->ticketReward->IsActive() && !claim->adReward->IsActive());

  Play("tap Claim\nwait 0.5");
  EXPECT_EQ(outcomes, "granted ");
  EXPECT_EQ(User().ticket, 0);
  EXPECT_EQ(reports.Named("ticket_use").at(0), (AnalyticsParameters{{"ticket_out", "claim_cash"}}));
  EXPECT_TRUE(claim->adReward->IsActive() && !claim->ticketReward->IsActive());

  Play("tap Claim\nuntil Finish 6\ntap Finish\nwait 0.1");
  EXPECT_EQ(outcomes, "granted granted ");
}

TEST_F(AdsTest, ALockedClaimButtonShowsNeitherLook) {
  Ref<ButtonAdsRewardCanLock> claim;
  kit::LockableTicketOrAdButton("Claim", "Free").Bind(claim).AddTo(screen);
  claim->SetLockState(true);
  StepFrames();
  EXPECT_FALSE(claim->ticketReward->IsActive() || claim->adReward->IsActive());
  User().ticket = 2;
  claim->SetLockState(false);
  EXPECT_TRUE(claim->ticketReward->IsActive() && !claim->buttonLock->IsActive());
}

TEST_F(AdsTest, EachGateAloneRefusesAnInterstitial) {
  RunAdsFor(99);
  // The interval is 100 s here, so 99 s is too early. At 101 s an interstitial is due, and from
  // then on a refusal can only come from a gate.
  EXPECT_FALSE(RequestShowsAnInterstitial()) << "not due";
  StepSeconds(2);

  PackPrefs& packs = DataManager::Instance()->PackPrefs();
  const std::pair<const char*, std::function<void(bool)>> gates[] = {
      {"offline", [&](bool shut) { Play(shut ? "service network fail" : "service network ok"); }},
      {"ad-free", [](bool shut) { User().isBuyRemoveAds = shut; }},
      {"weekly member", [&](bool shut) { packs.buyWeekSub = shut; }},
      {"monthly member", [&](bool shut) { packs.buyMonthSub = shut; }},
      {"low level", [](bool shut) { User().level = shut ? 2 : 3; }},
      {"grace period", [](bool shut) { Remote().isShowAds = !shut; }},
  };
  for (const auto& [name, setShut] : gates) {
    setShut(true);
    EXPECT_FALSE(RequestShowsAnInterstitial()) << name;
    // Each gate is opened again before the next is shut; one left shut would make the later
    // refusals prove nothing.
    setShut(false);
  }
  EXPECT_EQ(reports.Count("call_inter"), 0);

  ASSERT_TRUE(RequestShowsAnInterstitial());
  Play("tap Skip\nwait 99");
  EXPECT_FALSE(RequestShowsAnInterstitial()) << "the interval starts again at the close";
  StepSeconds(2);
  EXPECT_TRUE(RequestShowsAnInterstitial());
  EXPECT_EQ(reports.Count("show_inter"), 2);
  EXPECT_EQ(reports.Count("ad_inter_tracking"), 2);
  // Away from the store there is no map to place the player on.
  EXPECT_EQ(reports.Named("ad_inter_tracking")[0].at(0),
            AnalyticsParameter("ad_screen", "in_market"));
  EXPECT_EQ(reports.Count("load_inter_after_hidden_inter"), 1);
}

TEST_F(AdsTest, AnInterstitialThatCannotBeDisplayedDoesNotBlockTheNext) {
  RunAdsFor(101);
  Play("service ads fail");
  EXPECT_FALSE(RequestShowsAnInterstitial());
  EXPECT_FALSE(Ads().adsIsShowing);

  Ads().LoadInterstitialBeforeShow();
  // The failed display did not restart the interval, so lateness still counts from 100 s: about 1
  // s now, about 6 s after the wait.
  EXPECT_EQ(reports.Count("load_inter_before_show_inter"), 0) << "not yet 5 s overdue";
  StepSeconds(5);
  Play("service ads ok");
  Ads().LoadInterstitialBeforeShow();
  StepFrames(2);
  EXPECT_TRUE(RequestShowsAnInterstitial());
  EXPECT_EQ(reports.Count("call_inter"), 2);
}

TEST_F(AdsTest, TheIntervalsShrinkWithTotalPlayTime) {
  Ads();
  for (const auto& [minutes, requested, automatic] :
       {std::tuple{29, 100, 120}, {60, 80, 100}, {150, 60, 70}, {9000, 60, 60}}) {
    User().timePlayAllSession = minutes * 60;
    // Just over a second is enough for the manager to take in the new play time.
    StepSeconds(1.1);
    EXPECT_EQ(Ads().inter_time, requested) << minutes;
    EXPECT_EQ(Ads().inter_force_time, automatic) << minutes;
  }
}

TEST_F(AdsTest, TheAutomaticBreakCountsDownAndNeedsAScreenToDoItOn) {
  Remote().auto_show_inter = true;
  Remote().day_active_force_inter = 0;
  Remote().time_down_inter = 0;
  RunAdsFor(119);
  // The automatic interval is 120 s for a new player, so at 119 s the popup is still to come and
  // has 7 s to do so.
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(PopupAdsBreak::Instance()); }, 7));
  Play("wait 0.5\nsee 3\nwait 1\nsee 2\nwait 1\nsee 1\nuntil Skip 1\nwait 1");
  EXPECT_FALSE(PopupAdsBreak::Instance());
  Play("until Finish\ntap Finish");

  screen.Destroy();
  // Longer than the automatic interval, so a break falls due with no screen to show it on.
  StepSeconds(140);
  EXPECT_EQ(reports.Count("show_inter"), 1);
}

TEST_F(AdsTest, ABannerThatWasAskedForEarlyAppearsWhenItIsCreated) {
  Ads().ShowBanner();
  Remote().turn_on_banner = true;
  User().isBuyRemoveAds = 1;
  Ads().ShowBanner();
  Play("wait 19\nunseen Advertisement\nwait 2\nsee Advertisement");
  Ads().HideBanner();
  // A value of 1 still let the banner appear; 2 keeps it away.
  User().isBuyRemoveAds = 2;
  Ads().ShowBanner();
  Play("wait 0.1\nunseen Advertisement");
}

}  // namespace
}  // namespace dunholt
