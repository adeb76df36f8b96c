/*
 * Drives a counter's screen through scanning and paying, and decides whether a payment is good
 * enough. CashPaymentDisplay shows one of its three pages at a time, hands it the figures and
 * keeps the amounts of the payment. The cash page follows the pile of change by event and
 * remembers its value, which the display reads back when it checks the payment. IsPayOK and
 * IsCredit update the record as they judge it, and Happy works from what they left there, so it
 * has to come after them.
 */
#include "customers/checkout/counter_screens.h"

#include <cmath>

#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_register.h"
#include "customers/checkout/payment_popups.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/utils_of_pellin.h"
#include "player/hud/notices.h"
#include "shell/config/item_utils.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

// Absorbs float residue in the subtraction, yet stays well under a cent, so change that is one
// cent short still shows as not enough.
constexpr float kChangeCoveredWithin = 0.001f;
constexpr float kCashTolerance = 0.009f;
constexpr float kCardTolerance = 0.012f;
constexpr float kOverpayFrom = 0.01f;
// A lesson's arrow goes after this many of its sales.
constexpr int kSalesWithArrow = 2;

std::string AmountText(float amount) { return "$" + UtilsOfPellin::ShowNumberInDisplay(amount); }

const TutorialPrefs& Tutorial() { return DataManager::Instance()->TutorialPrefs(); }

}  // namespace

// profitValue is in percent, not a fraction: a price of 4 with 25 gives 4 + 4 * 25 / 100 = 5. The
// result is not rounded to cents.
float CheckoutPrice(int productID, float profitValue) {
  const float price = DataManager::Instance()->GetProductPrice(productID);
  return price + price * profitValue / 100;
}

void ComputerScanProduct::Active() {
  textNameProduct->SetText("");
  textPrice->SetText("");
  textTotalPrice->SetText("$0");
}

// Only the unit price is worked out here; the running total is the caller's and is shown as given.
void ComputerScanProduct::ProductScan(int productID, float totalPrice, float profitValue) {
  const ProductStat& stat = GameManager::Instance()->GetProductStat(productID);
  textNameProduct->SetText(
      ItemUtils::InPlayersLanguage(ItemUtils::GetFormattedProductName(stat.productName)));
  textPrice->SetText(AmountText(CheckoutPrice(productID, profitValue)));
  textTotalPrice->SetText(AmountText(totalPrice));
}

void ComputerScreenPayment::Shown() {
  Listen(GamePlayEvent::UpdateGivingScreenCashpayment, &ComputerScreenPayment::UpdateGiving);
  borderTut->SetActive(!GameManager::Instance()->CheckPayment2Complete());
  tutArrow->SetActive(Tutorial().payment2 < kSalesWithArrow);
}

void ComputerScreenPayment::UpdateInfor(const CashPayment& cashPayment) {
  // Must be set before ShowGiving, which picks its colour by comparing with it. When no change is
  // due, the empty pile already counts as enough.
  changeTmp = cashPayment.received - cashPayment.total;
  received->SetText(AmountText(cashPayment.received));
  total->SetText(AmountText(cashPayment.total));
  change->SetText(AmountText(changeTmp));
  ShowGiving(0);
}

void ComputerScreenPayment::UpdateGiving(float value, CashCounterManager& counter) {
  // The event reaches the cash page of any counter that is showing one, so each page takes only
  // the pile of the counter it hangs under.
  if (Object().IsUnder(counter.Object())) ShowGiving(value);
}

void ComputerScreenPayment::ShowGiving(float value) {
  // This rounded value is also what Giving() returns, so the payment is checked against the very
  // figure on the screen.
  givingTmp = RoundToCents(value);
  giving->SetText(AmountText(givingTmp));
  giving->SetColor(changeTmp - givingTmp < kChangeCoveredWithin ? giveEnough : giveNotEnough);
}

void ComputerScreenPayment::CheckShowTut(int id, int /*count*/) {
  if (id == MissionId::kHappyCustomer) tutArrow->SetActive(Tutorial().payment2 < kSalesWithArrow);
}

void ComputerScreenCreditPayment::Shown() {
  boderTut->SetActive(!GameManager::Instance()->CheckPayment1Complete());
  arrowTut->SetActive(Tutorial().payment1 < kSalesWithArrow);
}

// With its cents however large it is: rounded up above 1000, the total shown would be refused
// when the player types it.
void ComputerScreenCreditPayment::Setvalue(float value) {
  textTotal->SetText("$" + FixedText(RoundToCents(value), 2));
}

void ComputerScreenCreditPayment::CheckShowTut(int /*id*/, int /*coutn*/) {
  arrowTut->SetActive(Tutorial().payment1 <= kSalesWithArrow);
}

// The page has to be one of the three, or all of them end up hidden.
void CashPaymentDisplay::ShowPage(Component& page) {
  const Ref<Component> pages[] = {computerScreenPayment, computerScanProduct,
                                  computerScreenCreditPayment};
  for (const Ref<Component>& each : pages) each->SetActive(each == Ref(page));
}

void CashPaymentDisplay::ActiveComputerScanProduct() {
  ShowPage(*computerScanProduct);
  computerScanProduct->Active();
}

void CashPaymentDisplay::ActiveCashPayment() { ShowPage(*computerScreenPayment); }

void CashPaymentDisplay::ActiveComputerScreenCreditPayment() {
  ShowPage(*computerScreenCreditPayment);
}

void CashPaymentDisplay::SetValueToScreenScanProduct(float totalCash, int idProduct,
                                                     float profitValue) {
  computerScanProduct->ProductScan(idProduct, totalCash, profitValue);
}

void CashPaymentDisplay::SetValueToScreenPaymentCash(float receivedCash, float totalCash) {
  recieved = receivedCash;
  total = totalCash;
  ActiveCashPayment();
  // The page gets rounded amounts while the record above keeps them as they came, so the two can
  // differ by a fraction of a cent.
  computerScreenPayment->UpdateInfor({RoundToCents(receivedCash), RoundToCents(totalCash)});
}

void CashPaymentDisplay::SetValueToScreenPaymentCredit(float totalCash) {
  total = totalCash;
  ActiveComputerScreenCreditPayment();
  computerScreenCreditPayment->Setvalue(totalCash);
}

bool CashPaymentDisplay::IsPayOK() {
  // Comes first because GetChangeValue also refreshes giving, which the next test reads.
  const float kept = GetChangeValue();
  // The change may be topped up from the player's own money, but no further: with 20 received and
  // 5 owned, giving 26 is refused.
  if (giving > recieved + DataManager::Instance()->UserPrefs().money) return false;
  // Refuses only too little change. For 20 received and 13.37 due, giving 6.62 keeps 13.38, a cent
  // too much, and fails; giving 7 passes and is left for Happy to notice.
  if (kept - total > kCashTolerance) return false;
  profit = kept;
  return true;
}

bool CashPaymentDisplay::IsCredit() {
  total = RoundToCents(total);
  const Ref<PopupPaymentCreditCard> keypad = PopupPaymentCreditCard::Instance();
  // The keypad is one shared popup, so a counter with a cashier ignores it and takes the exact
  // total, as happens too when no keypad exists.
  recieved = keypad && !HasCashier() ? keypad->GetValue() : total;
  const float missing = total - recieved;
  // A cent off either way is accepted: for 12.50, typing 12.49 leaves 0.01 missing and passes,
  // while 12.48 leaves 0.02 and fails.
  if (missing <= -kCardTolerance || missing > kCardTolerance) return false;
  profit = GetChangeValue();
  return true;
}

float CashPaymentDisplay::GetChangeValue() {
  giving = computerScreenPayment->Giving();
  return recieved - giving;
}

bool CashPaymentDisplay::Happy() const {
  // With 20 received, 13.37 due and 7 given, the customer is 0.37 ahead.
  const bool isOverpaid = giving + total - recieved >= kOverpayFrom;
  if (isOverpaid && !HasCashier()) PopupNotification::Show(NotiScript::overpay);
  return isOverpaid;
}

bool CashPaymentDisplay::HasCashier() const {
  // The display must sit under a CashRegister, since the result is used without a test.
  return GetInParents<CashRegister>()->cashierID != CashRegister::kNoCashier;
}

}  // namespace dunholt
