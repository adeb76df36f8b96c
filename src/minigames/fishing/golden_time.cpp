#include "minigames/fishing/golden_time.h"

#include <functional>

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

// A moment that has come by the first pass is taken at once, and at the first pass after it shows
// zero otherwise. One that has only just come is taken once more a tick later.
Routine CountDown(TimeSpan (*timeLeft)(), Ref<Text> text, float tick,
                  std::function<void()> onMoment) {
  TimeSpan left = timeLeft();
  if (left <= TimeSpan()) {
    onMoment();
    if (left < TimeSpan()) co_return;
  }
  while (left >= TimeSpan()) {
    left = timeLeft();
    text->SetText(ConvertTime(left));
    co_await Seconds(tick);
  }
  onMoment();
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
  startCountdown.Stop();
  startCountdown =
      StartRoutine(CountDown(GetTimeUntilEventStart, timeStartRemain, kStartTick, [this] {
        PopupNotification::Show(NotiScript::startGoldenFishingHour);
        StartCoundownEventEnd();
      }));
}

void BtnGoldenTimeFishing::StartCoundownEventEnd() {
  ShowFace(true);
  endCountdown.Stop();
  // The bonus goes on first: a window that passed in the background ends inside StartRoutine.
  SetGoldenTime(true);
  endCountdown = StartRoutine(CountDown(GetTimeUntilEventEnds, timeEndRemain, kEndTick, [this] {
    Off();
    SetGoldenTime(false);
    PopupNotification::Show(NotiScript::endGoldenFishingHour);
  }));
}

void BtnGoldenTimeFishing::ShowFace(bool isGolden) {
  start->SetActive(!isGolden);
  end->SetActive(isGolden);
}

void PopupShowFishingEventInfor::Init() {
  BasePopup::Init();
  const FishPercents& bonus = FishingManager::Instance()->fishingContainer.goldenTimeBonusStat;
  epicBonusParam->SetParameter("NUMBER", ShortestText(bonus[FishType::Epic]));
  legendaryBonusParam->SetParameter("NUMBER", ShortestText(bonus[FishType::Legendary]));
  mythicalBonusParam->SetParameter("NUMBER", ShortestText(bonus[FishType::Mythical]));
}

}  // namespace dunholt
