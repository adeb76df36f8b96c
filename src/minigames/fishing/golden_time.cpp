#include "minigames/fishing/golden_time.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/utils/time_left.h"
#include "minigames/fishing/fishing_manager.h"
#include "player/hud/noti_script.h"
#include "player/hud/notices.h"
#include "shell/save/pastime_prefs.h"

namespace dunholt {
namespace {

constexpr float kStartTick = 1;
constexpr float kEndTick = 0.25f;

TimeSpan GetTimeUntilEventStart() {
  return SavedFishing().StartTimeShowEventRareFish() - Clock::UtcNow();
}

TimeSpan GetTimeUntilEventEnds() {
  return SavedFishing().EndTimeShowEventRareFish() - Clock::UtcNow();
}

// Ends at once for a moment that has come, and otherwise a tick after it has shown zero.
Routine CountDown(TimeSpan (*timeLeft)(), Ref<Text> text, float tick) {
  TimeSpan left = timeLeft();
  if (left <= TimeSpan()) co_return;
  while (left >= TimeSpan()) {
    left = timeLeft();
    text->SetText(ConvertTime(left));
    co_await Seconds(tick);
  }
}

void SetGoldenTime(bool isGolden) {
  if (const auto pier = FishingManager::Instance()) pier->goldenTime = isGolden;
}

}  // namespace

std::string ConvertTime(TimeSpan timeRemaining) {
  return TimeLeftText(TimeLeftFormat::HoursOrMinutes, timeRemaining);
}

void BtnGoldenTimeFishing::Started() {
  btn->onClick.Subscribe(*this, [] { PopupShowFishingEventInfor::Show(); });
}

// Whoever hides the button stops its countdown, after which nothing else would end the bonus.
void BtnGoldenTimeFishing::Hidden() { SetGoldenTime(false); }

void BtnGoldenTimeFishing::StartCoundownEventStart() {
  ShowFace(false);
  countdown = StartRoutine(CountDownToStart());
}

void BtnGoldenTimeFishing::StartCoundownEventEnd() {
  // The bonus goes on first: a window that passed in the background ends inside StartRoutine.
  ShowFace(true);
  countdown = StartRoutine(CountDownToEnd());
}

void BtnGoldenTimeFishing::ShowFace(bool isGolden) {
  countdown.Stop();
  start->SetActive(!isGolden);
  end->SetActive(isGolden);
  SetGoldenTime(isGolden);
}

Routine BtnGoldenTimeFishing::CountDownToStart() {
  co_await CountDown(GetTimeUntilEventStart, timeStartRemain, kStartTick);
  PopupNotification::Show(NotiScript::startGoldenFishingHour);
  StartCoundownEventEnd();
}

Routine BtnGoldenTimeFishing::CountDownToEnd() {
  co_await CountDown(GetTimeUntilEventEnds, timeEndRemain, kEndTick);
  Off();
  PopupNotification::Show(NotiScript::endGoldenFishingHour);
}

void PopupShowFishingEventInfor::Init() {
  BasePopup::Init();
  const FishPercents& bonus = FishingManager::Instance()->fishingContainer.goldenTimeBonusStat;
  epicBonusParam->SetParameter("NUMBER", ShortestText(bonus[FishType::Epic]));
  legendaryBonusParam->SetParameter("NUMBER", ShortestText(bonus[FishType::Legendary]));
  mythicalBonusParam->SetParameter("NUMBER", ShortestText(bonus[FishType::Mythical]));
}

}  // namespace dunholt
