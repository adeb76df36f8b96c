/*
 * Turns the player's taps on the cash drawer and the card keypad into events and a typed amount.
 * Key presses go to the UISellingDisplay above them, which edits a string and, if it is the paying
 * one, broadcasts it; the card popup stores that text for the payment check, and the card
 * terminals show it. Cash buttons act on the counter that PlayerValueManager holds as current, so
 * one must have been entered before they are used.
 */
#include "customers/checkout/payment_popups.h"

#include "customers/checkout/cash_counter_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/waiting.h"
#include "monetisation/ads/max_ads_manager.h"
#include "player/hud/notices.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

constexpr char kPoint = '.';
constexpr std::size_t kLongestEntry = 20;

CashCounterManager& CurrentCounter() {
  return *PlayerValueManager::Instance()->curCashCounterManager;
}

// An empty entry only looks like 0: the string itself stays empty, so the next digit does not
// follow a zero.
std::string EntryText(const std::string& typed) { return "$" + (typed.empty() ? "0" : typed); }

}  // namespace

void PaymentPopup::Created() {
  BasePopup::Created();
  doneButton->onClick.Subscribe(*this, [] { GamePlayEvent::PayDone.Raise(); });
}

// Runs for both the cash and the card popup. The interstitial is requested only from the day set
// in the remote config onwards.
void PaymentPopup::Hide() {
  BasePopup::Hide();
  const int firstDay = RemoteConfigManager::Instance()->day_active_force_inter;
  if (DataManager::Instance()->DayPrefs().day >= firstDay) {
    MaxAdsManager::Instance()->RequestInter();
  }
}

void CashItem::Created() { Get<Button>()->onClick.Subscribe(*this, &CashItem::SpawnCashItem); }

void CashItem::SpawnCashItem() {
  GiveChange({type, IsCoin(type)}, *PlayerValueManager::Instance()->playerTransform,
             CurrentCounter());
}

void FuntionKeyboard::DespawnCash() { GamePlayEvent::DeSpawnCash.Raise(CurrentCounter()); }

void FuntionKeyboard::ClearCash() { GamePlayEvent::ClearCash.Raise(CurrentCounter()); }

void FuntionKeyboard::DonePayCredits() { PopupPaymentCreditCard::Dismiss(); }

float PopupPaymentCreditCard::ConvertToFloat(const std::string& text) {
  // An empty entry is normal, as after a clear, and counts as 0 instead of reaching the parser.
  if (text.empty() || text.size() > kLongestEntry) return 0;
  const std::optional<float> value = ParseFloat(text);
  if (!value) Fail("Can't convert to float");
  return *value;
}

void PopupPaymentCreditCard::Init() {
  BasePopup::Init();
  PopupNotification::Show(NotiScript::enterPayment);
}

void PopupPaymentCreditCard::Shown() {
  BasePopup::Shown();
  Listen(GamePlayEvent::UpdateValueCash, &PopupPaymentCreditCard::UpdateValue);
}

void UISellingDisplay::Shown() {
  // Clearing raises UpdateValueCash when isValuePay is set. Waiting for the end of the frame lets
  // listeners shown in the same frame subscribe first, so the popup's initial "1.00" is replaced
  // too.
  StartRoutine(WaitForEndOfFrame([this] { Delete_All(); }));
}

// Before the point, a leading zero is refused. After it, the difference counts the point and its
// decimals: with 2 places, "12.5" gives 4 - 2 = 2 and takes another digit, while "12.50" gives 3
// and takes none. A second point is refused.
bool UISellingDisplay::Accepts(char symbol) const {
  const std::size_t point = symbols.find(kPoint);
  if (point == std::string::npos) return symbol != '0' || !symbols.empty();
  return symbol != kPoint && std::ssize(symbols) - static_cast<int>(point) <= decimalPlaces;
}

void UISellingDisplay::AddSymbol(char symbol) {
  if (!Accepts(symbol)) return;
  // Makes ".5" read "0.5"; this is how an amount below 1 gets its zero, since Accepts refuses one
  // typed first.
  if (symbol == kPoint && symbols.empty()) symbols += '0';
  symbols += symbol;
  UpdatePrice();
}

void UISellingDisplay::Pop_Back() {
  if (!symbols.empty()) symbols.pop_back();
  UpdatePrice();
}

void UISellingDisplay::Delete_All() {
  symbols.clear();
  UpdatePrice();
}

void UISellingDisplay::UpdatePrice() {
  // Listeners get the bare digits, without the "$", because the popup parses this text as a
  // number.
  if (isValuePay) GamePlayEvent::UpdateValueCash.Raise(symbols);
  textPrice->SetText(EntryText(symbols));
}

void KeyboardItem::Created() { Get<Button>()->onClick.Subscribe(*this, &KeyboardItem::Press); }

void KeyboardItem::Press() {
  UISellingDisplay& display = *GetInParents<UISellingDisplay>();
  switch (type) {
    case TypeKeyboardItem::number:
      // id has to be 0 to 9 for this to yield a digit.
      return display.AddSymbol(static_cast<char>('0' + id));
    case TypeKeyboardItem::dot:
      return display.AddSymbol(kPoint);
    case TypeKeyboardItem::erase:
      return display.Pop_Back();
    case TypeKeyboardItem::delete_all:
      return display.Delete_All();
  }
}

void PosMachineDisplay::Shown() {
  Listen(GamePlayEvent::UpdateValueCash, &PosMachineDisplay::UpdateValue);
  Listen(GamePlayEvent::PayCreditDone, &PosMachineDisplay::ResetSymbol);
}

void PosMachineDisplay::UpdateValue(const std::string& text) {
  textValue->SetText(EntryText(text));
}

void PosMachineDisplay::ResetSymbol(CashCounterManager& counter) {
  // Typing is mirrored on all shown terminals, but a finished payment clears only the terminal of
  // its own counter.
  if (Object().IsUnder(counter.Object())) UpdateValue("");
}

}  // namespace dunholt
