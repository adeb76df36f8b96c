// Getting past whatever covers the screen, without spending anything on it.
#include "engine/core/log.h"
#include "engine/ui/pointer.h"
#include "player/day/day_widgets.h"
#include "playtest/bot/shopkeeper.h"

namespace dunholt::playtest {
namespace {

constexpr double kLongestWaitForButton = 12;
// By preference. Keep answers the offer of a cloud copy, which the bot found no way past, with the
// game on this device; Cancel, last, keeps what a dialog offers to sell.
constexpr const char* kWaysOut[] = {"Skip",     "No",      "Later", "Close",   "GotIt",
                                    "Continue", "Confirm", "Next",  "Outside", "Claim",
                                    "Finish",   "Accept",  "Keep",  "Cancel"};

// The drawer and the keypad leave this point free; every dialog covers it. On a squarer screen
// the end-of-day button comes down to it, and that is no dialog.
Ref<Widget> Cover() {
  const Ref<Widget> widget = Ui::HitAt(Screen::Size() * Vec2(0.5f, 0.75f));
  if (widget && widget->GetInParents<BtnNextDay>()) return nullptr;
  return widget;
}

const char* FindWayOut() {
  for (const char* name : kWaysOut) {
    const std::optional<WidgetTarget> target = FindTarget(name);
    if (target && target->responds && target->widget->Object().name == name) return name;
  }
  return nullptr;
}

}  // namespace

bool Shopkeeper::AnswerDialog() {
  if (!Cover()) return false;
  if (IsWidgetReady("PriceSlider")) {
    SetPrice();
    return true;
  }
  // Only the shop of the first order has no way out.
  if (IsWidgetReady("StockGroup") && MatchWidgets("PopupShop/Close").empty()) {
    return OrderProducts();
  }

  const char* wayOut = nullptr;
  const auto canGoOn = [&] { return !Cover() || (wayOut = FindWayOut()); };
  if (!run_.WaitUntil(canGoOn, kLongestWaitForButton)) {
    Fail("the bot finds no way past {}", Cover()->Object().Path());
  }
  if (wayOut) player_.Tap(wayOut);
  Idle();
  return true;
}

}  // namespace dunholt::playtest
