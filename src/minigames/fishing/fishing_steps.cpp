/*
 * Plays a cast as a state machine: GroupFishing passes its frames to the current step, and the
 * steps' buttons, countdowns and delayed calls ask it for the next one. The steps share their data
 * through FishingManager. Casting leaves the chosen bait there and has the fish updated, Reeling
 * then needs the fish's rarity, and Result shows the card for its index. Widgets belong to the
 * step that shows them, so ExitState has to hide what EnterState and UpdateState put up.
 */
#include "minigames/fishing/fishing_steps.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "minigames/fishing/fish_records.h"
#include "minigames/fishing/fishing_manager.h"
#include "minigames/fishing/fishing_rod.h"
#include "monetisation/ads/max_ads_manager.h"
#include "player/hud/noti_script.h"
#include "player/hud/popup_game_play.h"
#include "player/tutorial/tutorial_ui.h"
#include "shell/save/pastime_prefs.h"

namespace dunholt {
namespace {

// Real seconds into the rod's clips, at which the line leaves the rod and the fish the water.
constexpr float kReleaseDelay = 0.7f;
constexpr float kLandingDelay = 1.2f;
constexpr float kCardDelay = 2.2f;
// Further from the zone than this, the player is warned.
constexpr float kWarningDistance = 0.8f;

FishingManager& Pier() { return *FishingManager::Instance(); }

}  // namespace

void IFishingState::GoTo(FishingStateType next) const {
  // The change happens within this call: when it returns, the calling step has been left and the
  // next one entered.
  Get<GroupFishing>()->ChangeFishingState(next);
}

void GroupFishing::Created() {
  // The order must be that of FishingStateType, whose values index this array: Reeling is 2 and
  // finds states[2].
  states = {Get<CastingState>(), Get<WaitingState>(), Get<ReelingState>(), Get<ResultState>()};
}

void GroupFishing::RestartState() {
  // Steps that were not entered are left too, and the current one is left again by the change
  // below, so an ExitState must bear being called at any time and twice in a row.
  for (const Ref<IFishingState>& state : states) state->ExitState();
  ChangeFishingState(FishingStateType::Casting);
}

void GroupFishing::Frame() {
  if (currentState) currentState->UpdateState();
}

void GroupFishing::ChangeFishingState(FishingStateType newState) {
  Log::Info("Change Fishing State {}", EnumName(newState));
  if (currentState) currentState->ExitState();
  currentState = states.at(static_cast<std::size_t>(newState));
  currentState->EnterState();
}

void BtnChooseBait::LoadInfor(const BaitStat& stat) {
  const bool isFree = stat.id == FishingContainer::kFreeBait;
  baitIcon->SetSprite(stat.icon);
  infinityIcon->SetActive(isFree);
  baitQuantity->SetActive(!isFree);
  SetBaitQuantity();
}

void BtnChooseBait::SetBaitQuantity() {
  baitQuantity->SetText(std::to_string(SavedFishing().currentBaitNumber.at(id)));
}

void BtnChooseBait::AddListener(CastingState& castingState) {
  btn->onClick.Subscribe(castingState, [&castingState, id = id] { castingState.ChangeBait(id); });
}

void BtnFishingRecord::Created() {
  btn->onClick.Subscribe(*this, [this] {
    PopupFishingRecord::Show();
    SetActiveNotiIcon(false);
  });
}

void BtnFishingRecord::CheckNotiState() { SetActiveNotiIcon(!Pier().newFishingBite.empty()); }

void CastingState::Created() {
  throwBaitBtn->onClick.Subscribe(*this, &CastingState::Throw);
  backBtn->onClick.Subscribe(*this, [] { MaxAdsManager::Instance()->RequestInter(); });
  for (const BaitStat& bait : Pier().fishingContainer.baitContainer) {
    // The button is found by the bait's id but reads its stock by its own, so the two must match;
    // otherwise it would show one bait's icon with another's count.
    chooseBaitBtns.at(bait.id)->LoadInfor(bait);
    chooseBaitBtns.at(bait.id)->AddListener(*this);
  }
}

void CastingState::EnterState() {
  Pier().SetTriggerFishingRodAnim(rod_clips::kReset);
  Pier().ResetFishingRod();
  ShowControls(true);
  btnFishingRecord->CheckNotiState();
  for (const Ref<BtnChooseBait>& button : chooseBaitBtns) button->SetBaitQuantity();
  // The free bait is chosen on the first entry alone. Later casts keep the player's choice, even
  // one that has run out, which CheckCanThrowBait then refuses.
  if (currentBaitIndex == kNoBaitYet) ChangeBait(FishingContainer::kFreeBait);
  MaxAdsManager::Instance()->LoadInterstitialBeforeShow();
}

void CastingState::ShowControls(bool shown) {
  throwBaitBtn->SetActive(shown);
  chooseBaitBtnGroup->SetActive(shown);
  backBtn->SetActive(shown);
  btnFishingRecord->SetActive(shown);
  // The hand shows until the first catch, when ResultState sets fishingTut.
  handTut->SetActive(shown && !SavedFishing().fishingTut);
}

void CastingState::ChangeBait(int index) {
  currentBaitIndex = index;
  for (const Ref<BtnChooseBait>& button : chooseBaitBtns) button->SetSelectState(index);
}

bool CastingState::CheckCanThrowBait() const {
  if (currentBaitIndex == FishingContainer::kFreeBait) return true;
  if (SavedFishing().currentBaitNumber.at(currentBaitIndex) > 0) return true;
  GamePlayEvent::ShowFastNoti.Raise(NotiScript::notEnoughBait);
  return false;
}

void CastingState::Throw() {
  if (!CheckCanThrowBait()) return;
  // WaitingState is entered before the bait is spent and the fish updated. That works because its
  // EnterState reads neither, and its earliest delayed call comes 0.7 seconds later.
  GoTo(FishingStateType::Waiting);
  if (currentBaitIndex != FishingContainer::kFreeBait) {
    --SavedFishing().currentBaitNumber.at(currentBaitIndex);
  }
  // This points into the container instead of copying, so the bait entries must stay in place
  // while the pointer is in use.
  Pier().currentBaitStat = &Pier().fishingContainer.baitContainer.at(currentBaitIndex);
  Pier().UpdateFish();
}

void WaitingState::Created() {
  btnFishBite->onClick.Subscribe(*this, [this] { GoTo(FishingStateType::Reeling); });
  randomWaitSeconds = kNoWait;
}

void WaitingState::EnterState() {
  Pier().SetTriggerFishingRodAnim(rod_clips::kCast);
  HideAll();
  randomWaitSeconds = Random::Range(minRandomWait, maxRandomWait);
  AfterReal(kReleaseDelay, [] { Pier().SetWaterPoint(); });
  // With the default waits of 3.5 to 7 seconds, the text stands for about 1 to 4.5 seconds before
  // the bite.
  AfterReal(kWaitTextDelay, [this] { waitFishBiteText->On(); });
  AfterReal(randomWaitSeconds, [] { Pier().SetTriggerFishingRodAnim(rod_clips::kBite); });
  timeCoundownClickFishBite = timeToClickFishBite;
  timeCoundownHideFailed = timeToHideFailed;
  clickToFishingBiteSlider->SetRange(0, timeToClickFishBite);
}

void WaitingState::UpdateState() {
  // The frame that takes the wait below zero still returns here, so the prompt appears on the next
  // one.
  if (randomWaitSeconds >= 0) {
    randomWaitSeconds -= Time::Delta();
    return;
  }
  // Two countdowns follow each other: by default 2.5 seconds to click, then 1.6 seconds of the
  // failure text before Casting returns.
  timeCoundownClickFishBite -= Time::Delta();
  const bool isMissed = timeCoundownClickFishBite < 0;
  waitFishBiteText->Off();
  clickToFishingBite->SetActive(!isMissed);
  btnFishBite->SetActive(!isMissed);
  handTut->SetActive(!SavedFishing().fishingTut);
  clickToFishingBiteSlider->SetValue(timeCoundownClickFishBite);
  if (!isMissed) return;

  fishingFailed->On();
  timeCoundownHideFailed -= Time::Delta();
  if (timeCoundownHideFailed < 0) GoTo(FishingStateType::Casting);
}

void WaitingState::ExitState() {
  HideAll();
  // Infinity less a frame's time is still infinity, so the bite cannot start until EnterState
  // draws a new wait.
  randomWaitSeconds = kNoWait;
}

void WaitingState::HideAll() {
  waitFishBiteText->Off();
  clickToFishingBite->Off();
  fishingFailed->Off();
  btnFishBite->Off();
  handTut->Off();
}

void ReelingState::Started() {
  // Half the free room on the track. With a track 600 wide and a marker 100 wide this is 250, so
  // at position 1 the marker's edge lies 300 from the middle, at the track's end.
  bgSize = (borderTrans->Width() - hookIndicator->GetWidget().Width()) / 2;
}

void ReelingState::EnterState() {
  Pier().SetTriggerFishingRodAnim(rod_clips::kPulling);
  Pier().currentFishingRod->StraightRope();
  pullFish->On();
  btnPull->On();
  // A lost fish leaves this true, and the next one would fail on its first frame.
  endPull = false;
  timeCoundownHideFailed = timeToHideFailed;
  tug.Begin(Pier().currentFishRarity.value());
  ShowTug();
}

void ReelingState::UpdateState() {
  if (endPull) return ShowFailure();
  tug.Step(Time::Delta());
  Pier().SetFloatFishingRodAnim(rod_clips::kPullIndex, tug.fishPosition);
  Pier().MoveFish(tug.fishPosition);
  ShowTug();
  if (tug.progress >= 1) return GoTo(FishingStateType::Result);
  // The failure shows from the next frame on, and the tug is no longer stepped, so its progress
  // cannot recover.
  endPull = tug.progress <= 0;
}

void ReelingState::ShowTug() {
  hookIndicator->GetWidget().SetAnchoredPosition({tug.fishPosition * bgSize, 0});
  targetIndicator->SetAnchoredPosition({tug.currentTarget * bgSize, 0});
  progressBar->SetFill(tug.progress);
  leftTutArrow->SetActive(tug.ComingMove() < 0);
  rightTutArrow->SetActive(tug.ComingMove() > 0);

  const bool isInZone = tug.IsInZone();
  // Outside the zone the distance picks the text: at 0.5 the player is told to pull, at 0.9
  // warned.
  const bool isFar = tug.DistanceToZone() > kWarningDistance;
  hookIndicator->SetEnabled(!isInZone);
  fishIconIntoProgressBar->SetActive(!isInZone);
  fishIndicatorAnim->SetActive(isInZone);
  holdText->SetActive(isInZone);
  warningTxt->SetActive(isFar);
  pullTxt->SetActive(!isInZone && !isFar);
}

void ReelingState::ShowFailure() {
  // The tug's display goes at once, but btnPull stays until ExitState.
  timeCoundownHideFailed -= Time::Delta();
  failedText->On();
  pullFish->Off();
  if (timeCoundownHideFailed < 0) GoTo(FishingStateType::Casting);
}

void ReelingState::ExitState() {
  pullFish->Off();
  btnPull->Off();
  failedText->Off();
}

void ResultState::EnterState() {
  Pier().SetTriggerFishingRodAnim(rod_clips::kPullComplete);
  CheckTut();
  AfterReal(kLandingDelay, [] {
    Pier().ResetFishingRod();
    Pier().PlayCatchVfx();
  });
  // The card comes a second after the landing (2.2 - 1.2). This step has no UpdateState, so this
  // call alone leads back to Casting.
  AfterReal(kCardDelay, [this] {
    PopupRewardFishing::Show(Pier().fishIndex);
    GoTo(FishingStateType::Casting);
  });
}

void ResultState::CheckTut() {
  FishingPrefs& saved = SavedFishing();
  // Catches count up to the limit: with a limit of 3, the third still advances the tutorial and
  // the fourth does not.
  if (saved.fishBite < Pier().fishingContainer.sentencesFishTutNumber) {
    ++saved.fishBite;
    PopupGamePlay::Instance()->tutorialUI->CheckCatchFishProcess();
  }
  saved.fishingTut = true;
}

void ShakeEffect::Created() {
  rectTransform = Get<Widget>();
  originalPosition = rectTransform->AnchoredPosition();
}

// A widget hidden in the middle of a tremble would otherwise reappear off its place.
void ShakeEffect::Shown() { rectTransform->SetAnchoredPosition(originalPosition); }

void ShakeEffect::Frame() {
  const float x = random.Range(-shakeMagnitude, shakeMagnitude);
  const float y = random.Range(-shakeMagnitude, shakeMagnitude);
  // The offset is added to the original position, not the current one, so the widget does not
  // drift: with a magnitude of 10 it stays within 10 on both axes.
  rectTransform->SetAnchoredPosition(originalPosition + Vec2(x, y));
}

}  // namespace dunholt
