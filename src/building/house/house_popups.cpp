/*
 * Runs the dialogs of the house site. A tap on the board or the worker turns on a close-up camera
 * and shows a dialog; the Hide methods turn that camera off again. Prices and times come from
 * house::Config(), progress from house::Saved(), and jobs start through the manager. The two timed
 * dialogs share JobPopup, whose countdown coroutine redraws the bar and the skip price and closes
 * the dialog when time is up. Paying for a skip moves the saved end time to now.
 */
#include "building/house/house_popups.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "building/house/house_builder.h"
#include "building/house/house_building_manager.h"
#include "building/house/house_material_manager.h"
#include "building/house/house_progress.h"
#include "building/house/site_raycasts.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/pool.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/utils_of_pellin.h"
#include "player/aim/identify_objects.h"
#include "player/control/game_controller_manager.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/hud/noti_script.h"
#include "player/hud/popup_game_play.h"
#include "shell/analytics/log_event.h"
#include "shell/config/config_gameplay.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

constexpr char kNumber[] = "NUMBER";
constexpr char kStage[] = "STAGE";
constexpr char kRowPool[] = "Items UI";
constexpr int kSecondsPerMcoin = 15;
constexpr int kBoughtLandStep = 25;

HouseBuildingManager& Manager() { return *HouseBuildingManager::Instance(); }
HouseBuilder& Site() { return *Manager().houseBuilder; }

void EndCloseUp(SceneObject& subject) { subject.Get<CloseUpRaycast>()->SetActiveCam(false); }

Sprite PictureOf(const HouseStageStat& stage) { return Sprite("House Stage/" + stage.buildName); }

// WorkerRaycast takes a stage that no longer runs while underConstruction is still set as news to
// show. Clearing the flag keeps the next tap from opening the completion dialog again.
void AcknowledgeStage() {
  house::Saved().underConstruction = false;
  if (const auto hud = PopupGamePlay::Instance()) hud->SetActivBtnBuildingProcess(false);
}

void EnterHouseView() {
  GameControllerManager::Instance()->ChangeState(ControlStateName::View_House);
  UIControlStateManager::Instance()->ChangeState(UIControlState::view_house);
}

// A shelf fresh from its box is placed without leaving the free hand's state.
bool IsHandFree() {
  return UIControlStateManager::Instance()->currentState == UIControlState::free_hand &&
         !IdentifyObjects::Instance()->isPutDownObj;
}

}  // namespace

void PopupUnlockGround::Init() {
  BasePopup::Init();
  landUnlockPrice->SetText(ShortestText(house::Config().landPrice));
  lvUnlockParam->SetParameter(
      kNumber, std::to_string(ConfigExtension::GetConfigGameplay().levelToUnlockLand));
}

// The level is tested before any cash is taken, and a refused payment ends the purchase there.
// FinishMaterialLessonIfStocked does nothing until the save has buyLand set, so it has to follow
// the purchase.
void PopupUnlockGround::BuyLand() {
  if (!house::IsUnlocked()) return GamePlayEvent::ShowFastNoti.Raise(NotiScript::notEnoughLevel);
  const float price = house::Config().landPrice;
  if (!CurrencyManager::Instance()->SpendCash(price, true, PointType::unlock_ground)) return;
  Manager().BuyLand();
  LogEvent(event_analytics::enter_building);
  house::FinishMaterialLessonIfStocked();
  DataManager::Instance()->LogTut(kBoughtLandStep);
  GameEvent::CompleteTut.Raise();
  Dismiss();
}

void PopupUnlockGround::Hide() {
  BasePopup::Hide();
  EndCloseUp(*Site().buyLandBoard);
  house::Saved().showBuyLand = true;
  Manager().CheckTutBuilding();
}

void WorkerPopup::Hide() {
  BasePopup::Hide();
  EndCloseUp(*Site().worker);
}

// For 31 seconds left, 31 / 15 is 2.07 and rounds up to 3; exactly 30 gives 2, and zero gives 0.
int SkipPrice(double remainingSeconds) {
  // A job that has just ended would price its skip below zero, and paying that would give mcoin.
  return static_cast<int>(std::ceil(std::max(remainingSeconds, 0.0) / kSecondsPerMcoin));
}

// Stopped before the dialog goes, since the countdown writes to its texts and the `ended`
// callbacks capture the dialog.
void JobPopup::Hide() {
  countdown_.Stop();
  WorkerPopup::Hide();
}

void JobPopup::ShowProgress(bool running) {
  speedUpBtn->SetActive(running);
  timeBuildRemainParam->SetActive(running);
  timeBuildRemainSlider->SetActive(running);
}

// Both callbacks go in by value: the coroutine keeps its own copies across its waits, where
// references to FollowJob's parameters would dangle. The earlier countdown is stopped first so
// that two do not write the same bar.
void JobPopup::FollowJob(std::function<TimeSpan()> remaining, float totalSeconds,
                         std::function<void()> ended) {
  countdown_.Stop();
  countdown_ = StartRoutine(CountDown(std::move(remaining), totalSeconds, std::move(ended)));
}

Routine JobPopup::CountDown(std::function<TimeSpan()> remaining, float totalSeconds,
                            std::function<void()> ended) {
  double left = remaining().TotalSeconds();
  mcoinRequire->SetText(std::to_string(SkipPrice(left)));
  while (left > 0) {
    Slider& bar = *timeBuildRemainSlider;
    timeBuildRemainParam->SetParameter(kNumber, UtilsOfPellin::ConvertFormatTime(left));
    // With a maximum of 1, 30 seconds left of 120 put the bar at 1 - 0.25 = 0.75, and the text
    // reads 75.0%.
    bar.SetValue(bar.MaxValue() - left / totalSeconds);
    completePercent->SetText(FixedText(bar.Value() / bar.MaxValue() * 100, 1) + "%");
    left = remaining().TotalSeconds();
    // The price drops as the time left reaches a multiple of 15: at 45.2 seconds it is 4, at 44.6
    // the ceiling is 45 and the label is rewritten as 3.
    if (std::fmod(std::ceil(left), kSecondsPerMcoin) == 0) {
      mcoinRequire->SetText(std::to_string(SkipPrice(left)));
    }
    co_await NextFrame();
  }
  ended();
}

// The price is read back from the label, so time that passes between drawing and tapping does not
// alter the charge. The text must hold a whole number, which CountDown writes before its loop.
bool JobPopup::PayForSkip(PointType point) {
  const int price = ParseInt(mcoinRequire->GetText()).value();
  CurrencyManager& currency = *CurrencyManager::Instance();
  if (!currency.SpendMcoin(price, true)) return false;
  currency.SendEventMcoinOut(price, point);
  return true;
}

void PopupHireWorkerClearGround::Init() {
  BasePopup::Init();
  hireToClearGroundValue->SetText(ShortestText(house::Config().rentWorkerClearingTheGround));
  cleaningParam->SetParameter(kNumber, ShortestText(house::Config().clearingGroundTime));
  CheckClearState();
}

// The config holds minutes, hence the 60: a clearing time of 5 is followed as 300 seconds. The
// lambda reads the manager's value anew on each frame, where a copy would stand still.
void PopupHireWorkerClearGround::CheckClearState() {
  const bool running = house::IsClearing();
  cleaningParam->SetActive(!running);
  ShowProgress(running);
  if (!running) return;
  clearBtn->Off();
  FollowJob([] { return Manager().timeClearRemaining; }, house::Config().clearingGroundTime * 60,
            [this] { ButtonClose(); });
}

void PopupHireWorkerClearGround::ClearGround() {
  const float price = house::Config().rentWorkerClearingTheGround;
  if (!CurrencyManager::Instance()->SpendCash(price, true, PointType::clean_ground)) return;
  Manager().ClearGround();
  ButtonClose();
}

void PopupHireWorkerClearGround::SpeedUp() {
  if (!PayForSkip(PointType::skip_clear_ground)) return;
  house::Saved().SetTimeClearGround(Clock::UtcNow());
  ButtonClose();
}

void MaterialRequirementItemUI::Started() {
  viewInfor->onClick.Subscribe(*this, &MaterialRequirementItemUI::ViewDes);
}

// Held equal to needed counts as enough: 5 of 5 is drawn in enoughColor, while 3 of 5 shows its 3
// in notEnoughColor. The description is closed because a pooled row may come back with it open.
void MaterialRequirementItemUI::LoadInfor(const HouseMaterialRequire& matRequireData) {
  const auto& [material, needed] = matRequireData;
  const int held = HouseMaterialManager::GetMaterialAmount(material.matType);
  const Color ink = held < needed ? notEnoughColor : enoughColor;
  matIcon->SetSprite(Sprite(material.matIcon));
  matRequireValue->SetText(fmt::format("<color={}>{}</color>/{}", ColorText(ink), held, needed));
  vTick->SetActive(house::Saved().underConstruction);
  desView->Off();
  desText->SetText(material.Description());
}

void MaterialRequirementItemUI::ViewDes() { desView->SetActive(!desView->IsActiveSelf()); }

// A touch that begins elsewhere closes the open description. With the pointer inside, it is left
// to the button, whose click would otherwise reopen what was closed here. Two fingers landing in
// one frame still toggle it once.
void MaterialRequirementItemUI::LateFrame() {
  if (!desView->IsActiveSelf() || enterButtonInfor) return;
  if (std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0) ViewDes();
}

void PopupHouseBuildStage::Init() {
  BasePopup::Init();
  LoadBuildStageInfor();
  CheckBuildState();
}

// With nothing running and no stage left to start, NextStage would throw, so the dialog keeps what
// it last showed.
void PopupHouseBuildStage::LoadBuildStageInfor() {
  const bool running = house::IsStageRunning();
  if (!running && house::IsEveryStageStarted()) return;
  const HouseStageStat& stat = running ? house::LastStartedStage() : house::NextStage();
  currentStageStat = &stat;
  buildStageName->SetParameter(kStage, stat.Name());
  stagePicture->SetSprite(PictureOf(stat));
  buildTimeParam->SetParameter(kNumber, ShortestText(stat.time));
  storeLvRequire->SetText(fmt::format("Level Require {}", stat.levelRequire));
  rankPoint->SetText(fmt::format("Rank Point {}", stat.rankPoint));
  LoadMatRequire(stat);
}

void PopupHouseBuildStage::LoadMatRequire(const HouseStageStat& stat) {
  Pool& pool = Pool::Named(kRowPool);
  for (const auto& row : std::exchange(materialItems, {})) pool.Despawn(row->Object());
  for (const HouseMaterialRequire& requirement : stat.materials) {
    SceneObject& row = pool.Spawn("MaterialRequirementItem", requiredMatContent);
    materialItems.emplace_back(row.Get<MaterialRequirementItemUI>())->LoadInfor(requirement);
  }
}

// The build button and the level notice exclude each other: at level 4 with 5 required the notice
// shows, at 5 the button does, and while a stage runs neither does. Without a loaded stage the
// required level is 0.
void PopupHouseBuildStage::CheckBuildState() {
  const bool running = house::IsStageRunning();
  const int levelNeeded = currentStageStat ? currentStageStat->levelRequire : 0;
  const bool tooEarly = DataManager::Instance()->UserPrefs().level < levelNeeded;
  ShowProgress(running);
  buildTimeParam->SetActive(!running);
  buildBtn->SetActive(!running && !tooEarly);
  notEnoughLv->SetActive(!running && tooEarly);
  levelUnlockParam->SetParameter(kNumber, std::to_string(levelNeeded));
  if (!running) return;
  FollowJob([] { return Manager().timeBuildRemaining; }, house::LastStartedStage().Seconds(),
            [this] { CloseOnNextStage(); });
}

void PopupHouseBuildStage::Build() {
  // With every stage started there is no next stage: its materials would be read past the table.
  if (house::IsEveryStageStarted()) return;
  if (!HouseMaterialManager::HasEnoughMaterials(house::NextStage().materials)) {
    return GamePlayEvent::ShowFastNoti.Raise(NotiScript::notEnoughMaterial);
  }
  Manager().BuildNextStage();
  ButtonClose();
}

// The end time is saved before CloseOnNextStage, which asks whether the stage still runs. A paid
// stage counts as seen: clearing underConstruction leaves the worker no completion dialog to show.
void PopupHouseBuildStage::SpeedUp() {
  if (!PayForSkip(PointType::skip_building)) return;
  house::Saved().SetTimeCompleteBuildingCurrentState(Clock::UtcNow());
  CloseOnNextStage();
  if (const auto hud = PopupGamePlay::Instance()) hud->SetActivBtnBuildingProcess(false);
  EnterHouseView();
  house::Saved().underConstruction = false;
}

void PopupHouseBuildStage::CloseOnNextStage() {
  LoadBuildStageInfor();
  // A clock that was set back can make a stage run again after its countdown has ended: following
  // it from here would find it ended and close this dialog again, without end.
  if (!house::IsStageRunning()) CheckBuildState();
  ButtonClose();
}

void PopupCompleteHouseStage::Init() {
  BasePopup::Init();
  LoadStageName();
}

void PopupCompleteHouseStage::LoadStageName() {
  stageParam->SetParameter(kStage, house::LastStartedStage().Name());
  stagePicture->SetSprite(PictureOf(house::LastStartedStage()));
}

void PopupCompleteHouseStage::View() {
  // The view hands back to a free hand, which would leave a carried box hanging in the air.
  if (!IsHandFree()) return Skip();
  EnterHouseView();
  ButtonClose();
}

// Closing clears underConstruction first, so that CheckBuilderState runs with the stage already
// acknowledged.
void PopupCompleteHouseStage::Skip() {
  ButtonClose();
  Site().CheckBuilderState();
}

void PopupCompleteHouseStage::ButtonClose() {
  AcknowledgeStage();
  Dismiss();
}

}  // namespace dunholt
