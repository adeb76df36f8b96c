// What the player takes a payment with: the cash drawer, and the keypad that every card terminal
// mirrors.
#pragma once

#include <string>

#include "customers/checkout/change.h"
#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Text;

// Only the customer closes these, by accepting the payment: neither could be opened again.
class PaymentPopup : public BasePopup {
 public:
  Ref<Button> doneButton;

  void Hide() override;

 protected:
  void Created() override;
};

class PopupPaymentCash : public Popup<PopupPaymentCash, PaymentPopup> {
 public:
  void ButtonClose() { Dismiss(); }
};

// On the button of a note or a coin.
class CashItem : public Component {
 public:
  explicit CashItem(CashItemType kind) : type(kind) {}

  const CashItemType type;

  void SpawnCashItem();

 private:
  void Created() override;
};

// The function buttons, for the counter that the player stands at.
namespace FuntionKeyboard {
void DespawnCash();
void ClearCash();
void DonePayCredits();
}  // namespace FuntionKeyboard

class PopupPaymentCreditCard : public Popup<PopupPaymentCreditCard, PaymentPopup> {
 public:
  // 0 for no text, or for one that is absurdly long.
  static float ConvertToFloat(const std::string& text);

  void Init() override;
  float GetValue() const { return ConvertToFloat(valueString); }
  void ButtonClose() { Dismiss(); }

 private:
  void Shown() override;
  void UpdateValue(const std::string& text) { valueString = text; }

  std::string valueString = "1.00";
};

// The keypad's entry.
class UISellingDisplay : public Component {
 public:
  Ref<Text> textPrice;
  int decimalPlaces = 2;
  // Whether it raises GamePlayEvent::UpdateValueCash.
  bool isValuePay = false;

  // A digit or the point; ignored where it makes no sense.
  void AddSymbol(char symbol);
  void Pop_Back();
  void Delete_All();

 private:
  void Shown() override;
  bool Accepts(char symbol) const;
  void UpdatePrice();

  std::string symbols;
};

enum class TypeKeyboardItem { number, dot, erase, delete_all };

// On a button under a UISellingDisplay.
class KeyboardItem : public Component {
 public:
  explicit KeyboardItem(TypeKeyboardItem kind, int digit = 0) : type(kind), id(digit) {}

 private:
  void Created() override;
  void Press();

  TypeKeyboardItem type;
  int id;
};

// On a counter's card terminal.
class PosMachineDisplay : public Component {
 public:
  Ref<Text> textValue;

 private:
  void Created() override { UpdateValue(""); }
  void Shown() override;
  void UpdateValue(const std::string& text);
  void ResetSymbol(CashCounterManager& counter);
};

}  // namespace dunholt
