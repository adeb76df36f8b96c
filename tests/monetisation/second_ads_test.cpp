#include "monetisation/ads/ads_admob_manager.h"
#include "monetisation/ads/banner_manager.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/offers_fixture.h"
#include "services/ad_card.h"
#include "support/reports.h"

namespace dunholt {
namespace {

class SecondAdsTest : public OffersTest {
 protected:
  bool ReturnShowsAnAd() {
    Play("pause\nresume\nwait 0.4");
    return AdCard::IsOpen();
  }
};

TEST_F(SecondAdsTest, AnAppOpenAdFollowsEachReturnEvenAfterOneThatFailedToShow) {
  Start();
  StepSeconds(2);
  const Reports reports;
  ASSERT_TRUE(ReturnShowsAnAd());
  EXPECT_EQ(reports.Count("show_open_app"), 1);
  for (const char* name : {"ad_impression", "ad_revenue", "AdImpression"})
    EXPECT_EQ(reports.Count(name), 1) << name;
  Play("tap Skip\nwait 1.3");
  EXPECT_FALSE(ReturnShowsAnAd()) << "too soon after the last";

  Play("wait 1\nservice second_ads fail");
  EXPECT_FALSE(ReturnShowsAnAd());
  Play("service second_ads ok\nwait 3");
  ASSERT_TRUE(ReturnShowsAnAd());

  Play("tap Skip\nwait 3");
  User().isBuyRemoveAds = 1;
  EXPECT_FALSE(ReturnShowsAnAd());
}

TEST_F(SecondAdsTest, ItStandsInForAMissingInterstitialAndRestartsTheInterval) {
  Start("service ads empty");
  StepSeconds(110);
  const Reports reports;
  Play("tap SevenDays\ntap Popup7day/Close\ntap Skip");
  EXPECT_EQ(reports.Count("show_inter_no_video"), 1);
  EXPECT_LT(MaxAdsManager::Instance()->GetTimeCountInter(), 1);
}

TEST_F(SecondAdsTest, AFailedFirstLoadIsRetriedOnlyForTheFallback) {
  Start("service second_ads empty");
  Play("wait 3\nservice second_ads ok\nwait 70");
  EXPECT_FALSE(ReturnShowsAnAd());
  // Coming back to the game does not retry the first load, even 70 seconds after the service
  // recovers. This call finds no ad but leads to a load, so the second call has one to show.
  AdsAdmobManager::Instance()->ShowInterstitialNoVideoAd();
  StepSeconds(2.5);
  EXPECT_FALSE(AdCard::IsOpen());
  AdsAdmobManager::Instance()->ShowInterstitialNoVideoAd();
  Play("tap Skip");
}

TEST_F(SecondAdsTest, ItsOwnRewardedAdAndBannerWork) {
  Start("remote turn_on_banner true");
  std::string outcomes;
  for (const char* script : {"wait 1", "tap Skip", "until Finish 6\ntap Finish"}) {
    AdsAdmobManager::Instance()->ShowReward([&] { outcomes += "Y"; }, [&] { outcomes += "N"; });
    Play(std::string(script) + "\nwait 2");
  }
  // Watching to the end earns Y; the first call, where no ad is touched, and the skipped ad both
  // report N.
  EXPECT_EQ(outcomes, "NNY");

  BannerManager::Instance()->LoadAd();
  Play("until AdBanner");
  BannerManager::Instance()->DestroyBannerView();
  StepFrames(2);
  EXPECT_FALSE(Scenes::FindFirst<AdView>());
}

}  // namespace
}  // namespace dunholt
