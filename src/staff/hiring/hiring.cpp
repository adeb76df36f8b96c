/*
 * Prices a hire and runs down the shift that it buys. SalarySlider trades cash against mcoin:
 * whatever moves the slider ends in ChangeCurrentRent, which works out the mcoin that Pay later
 * charges beside the slider's cash. ShiftClock keeps no state of its own; it works on the hired
 * flag and the minutes that a subclass hands out by reference, and market events start and stop
 * its count.
 */
#include "staff/hiring/hiring.h"

#include <cmath>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/time_left.h"
#include "framework/utils/utils_of_pellin.h"
#include "shell/config/config_gameplay.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

// While the button is up, the next check keeps pace with the clock, so a press steps in the first
// frame that sees it. Held from 10.0, it steps at about 10.0, 10.3 and 10.6; a slow frame still
// gives only one step.
bool IsStepDue(SalarySlider::StepButton& button) {
  const double now = Time::RealNow();
  if (!button.isHeld) button.nextCheckTime = now;
  if (!button.isHeld || now < button.nextCheckTime) return false;
  button.nextCheckTime = now + SalarySlider::checkInterval;
  return true;
}

}  // namespace

int McoinTopUp(float salary, float min, float max, int mcoinRent) {
  // Falls in a straight line from mcoinRent at min to 0 at max, rounded up: from 100 to 200 with
  // 10 mcoin, a salary of 155 leaves 4.5 and costs 5. The two ends must differ, as their distance
  // is the divisor.
  return static_cast<int>(std::ceil(mcoinRent - (salary - min) * mcoinRent / (max - min)));
}

std::string ShiftText(int minutes) {
  return TimeLeftText(TimeLeftFormat::HoursAndMinutes, TimeSpan::FromMinutes(minutes));
}

void SalarySlider::Created() {
  salaryProcess->onValueChanged.Subscribe(*this, [this] {
    ChangeCurrentRent();
    if (slideSound) AudioManager::Instance()->PlayOneShot("PriceSlide");
  });
}

void SalarySlider::Offer(float minCashRent, float maxCashRent, int fullMcoinRent) {
  // The full price and the range go first, since SetSalary computes the top-up from both.
  mcoinRent = fullMcoinRent;
  salaryProcess->SetRange(minCashRent, maxCashRent);
  SetSalary(maxCashRent);
  salary->SetText("$" + FixedText(maxCashRent, 0));
}

void SalarySlider::SetSalary(float cash) {
  // This skips the subscription made in Created, and with it the sound, so the labels and the
  // price are refreshed by hand.
  salaryProcess->SetValueWithoutNotify(cash);
  ChangeCurrentRent();
}

void SalarySlider::IncreaseSalary() { salaryProcess->SetValue(salaryProcess->Value() + 1); }

void SalarySlider::DecreaseSalary() { salaryProcess->SetValue(salaryProcess->Value() - 1); }

void SalarySlider::Frame() {
  if (IsStepDue(increase)) IncreaseSalary();
  if (IsStepDue(decrease)) DecreaseSalary();
}

void SalarySlider::ChangeCurrentRent() {
  const Slider& slider = *salaryProcess;
  mCoin = McoinTopUp(slider.Value(), slider.MinValue(), slider.MaxValue(), mcoinRent);
  salary->SetText("$" + UtilsOfPellin::ShowNumberInDisplay(slider.Value()));
  mcoinRentText->SetText(std::to_string(mCoin));
}

bool SalarySlider::Pay(PointType cashPoint, PointType mcoinPoint) const {
  CurrencyManager& currency = *CurrencyManager::Instance();
  const float cashRequire = salaryProcess->Value();
  if (!currency.SpendCash(cashRequire, false, cashPoint)) return false;
  if (!currency.SpendMcoin(mCoin, false)) return false;
  GameEvent::SpendMoney.Raise(cashRequire);
  GameEvent::SpendMCoin.Raise(static_cast<float>(mCoin));
  currency.SendEventMcoinOut(mCoin, mcoinPoint);
  return true;
}

void ShiftClock::Shown() {
  Listen(GamePlayEvent::OpenOrCloseMarket, &ShiftClock::OpenOrCloseMarket);
}

void ShiftClock::Init() {
  SetActive(IsPermanent() || IsHired());
  if (!Object().IsActiveSelf()) return;
  forever->SetActive(IsPermanent());
  time->SetActive(!IsPermanent());
  // The event tells of changes only, so the present state is applied here.
  OpenOrCloseMarket(DataManager::Instance()->DayGameplayPrefs().open);
}

void ShiftClock::OpenOrCloseMarket(bool open) {
  // A count still running must end first, or two would take minutes off the same shift.
  StopRoutines();
  if (IsPermanent()) return;
  UpdateText(Minutes());
  if (open) StartRoutine(CountDown());
}

void ShiftClock::UpdateText(int minutes) { time->SetText(ShiftText(std::max(minutes, 0))); }

Routine ShiftClock::CountDown() {
  Pulse minute(ConfigExtension::GetConfigGameplay().SecondsPerGameMinute());
  while (Minutes() > 0) {
    co_await minute.Next();
    // The reference leads into the save, so progress is kept there. A minute is taken off only
    // once it has passed: one cut short by closing time is not charged.
    UpdateText(--Minutes());
  }
  // Cleared before hiding, so that the next Init leaves the object hidden.
  IsHired() = false;
  Off();
}

}  // namespace dunholt
