// The two start-up scenes, with the managers that live on from them, and the forced-update dialog.
#include "content/shell/startup.h"

#include "content/kit/kit.h"
#include "content/scenes/store_plan.h"
#include "content/shell/title_picture.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "monetisation/ads/ads_admob_manager.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/offers/surprise_offer.h"
#include "shell/game_manager.h"
#include "shell/online/authentication_manager.h"
#include "shell/online/consent_manager.h"
#include "shell/online/crash_report_handler.h"
#include "shell/online/notification_manager.h"
#include "shell/save/data_manager.h"
#include "shell/startup/device_info.h"
#include "shell/startup/first_loading.h"
#include "shell/startup/first_run.h"
#include "shell/startup/game_play.h"
#include "shell/startup/loading_manager.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

using namespace kit;

// Over every screen of the game, and under an ad.
constexpr int kOverlayOrder = 100;
constexpr float kBarWidth = 620;

// Each on an object of its own, since a run-long manager takes its object with it.
template <class Manager>
Manager& AddManager(SceneObject& scene) {
  return scene.AddChild(TypeName<Manager>()).template Add<Manager>();
}

// A bar with a picture that rides on the end of its fill.
Element RiddenBar(Ref<Slider>& slider, Color color, Art rider, float start, float end) {
  const auto mount = [&slider, start, end](SceneObject& picture) {
    slider->handle = picture.Get<Widget>();
    slider->SetRange(0, end);
    slider->SetValue(start);
  };
  return Bar(color, 28).Width(kBarWidth).Bind(slider).Add(
      Picture(rider, 64).At(anchor::kLeft).Pivot({0.5f, 0.25f}).With(mount));
}

// The title picture, with a bar and two texts on the water.
Element LoadingScreen(Element bar, Words doing, Element progress) {
  return Layer(TitlePicture(),
               Column(bar, Row(Label(doing).OneLine(), Spacer(), progress).Outlined(kTitleOutline))
                   .Gap(8)
                   .Width(kBarWidth)
                   .At(anchor::kBottom, 0, 26))
      .BlocksTouches();
}

// The bar runs down as the day's delivery comes nearer.
void BuildFirstLoading(SceneObject& scene) {
  // The label shows 20 times this.
  constexpr float kDistance = 5;

  AddManager<CrashReportHandler>(scene);
  AddManager<RemoteConfigManager>(scene);
  AddManager<AuthenticationManager>(scene);
  AddManager<NotificationManager>(scene);
  AddManager<SurpriseOfferManager>(scene);
  AddManager<HardwareClassifier>(scene);

  auto& loading = AddManager<FirstLoading>(scene);
  loading.Object().Add<ScreenCanvas>();
  LoadingScreen(RiddenBar(loading.loadingSlider, theme::kAmber, Emoji("🚚"), kDistance, kDistance),
                Term("Loading/Van on its way"),
                Row(Label("100").Bind(loading.loadingText), Label(Term("Loading/Metres to go")))
                    .Gap(7)
                    .OneLine())
      .AddTo(loading.Object());
}

void BuildLoading(SceneObject& scene) {
  // These read remote values as they start, so they come only now that those have been fetched.
  AddManager<DataManager>(scene);
  AddManager<GameManager>(scene);
  AddManager<MaxAdsManager>(scene);
  AddManager<AdsAdmobManager>(scene);
  AddManager<ConsentManager>(scene);

  auto& loading = AddManager<LoadingManager>(scene);
  SceneObject& overlay = loading.Object().AddChild("LoadingOverlay");
  overlay.Add<ScreenCanvas>().order = kOverlayOrder;
  loading.LoadingPoup = overlay;
  LoadingScreen(RiddenBar(loading.loadingBar, theme::kGreen, Emoji("🧺"), 0, 1),
                Term("Loading/Opening up"), Label("0%").OneLine().Bind(loading.loadingProcessText))
      .AddTo(overlay);
}

void BuildForceUpdate(SceneObject& root) {
  auto& popup = root.Add<PopupForceUpdate>();
  Dialog(popup, Term("Update/Title"),
         Column(Prize(Emoji("🚀")), Label(Term("Update/Body")),
                MainButton("Update", Term("Update/Button")).Bind(popup.btnUpdate)));
}

const SceneDefinition kFirstLoading("FirstLoading", BuildFirstLoading);
const SceneDefinition kLoading("Loading", BuildLoading);
const Template kForceUpdate("Popups/PopupForceUpdate", BuildForceUpdate);

}  // namespace

void AddGamePlay(SceneObject& scene) {
  auto& gamePlay = AddManager<GamePlay>(scene);
  auto& probe = AddManager<FPSAverageCalculator>(gamePlay.Object());
  probe.Off();
  probe.gamePlay = gamePlay;
  gamePlay.fpsAverageCalculator = probe;

  auto& start = AddManager<ResourceStart>(scene);
  start.shelfTransform1 = plan::AddAt(start.Object(), "FirstShelfSpot", plan::kFirstShelf);
  start.shelfTransform2 = plan::AddAt(start.Object(), "FirstStandSpot", plan::kFirstFruitShelf);
  start.cashRegisterTransform = plan::AddAt(start.Object(), "FirstTillSpot", plan::kFirstRegister);
  AddManager<CheckRecoveryData>(scene);
}

}  // namespace dunholt
