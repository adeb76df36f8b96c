// A counter's screen, with its three pages, and the record of the payment that it shows.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace dunholt {

class CashCounterManager;
class Text;

// What a customer pays for a unit: the set price and the shelf's percentage on top.
float CheckoutPrice(int productID, float profitValue);

// Rounded to cents.
struct CashPayment {
  float received = 0;
  float total = 0;
};

class ComputerScanProduct : public Component {
 public:
  Ref<Text> textNameProduct;
  Ref<Text> textTotalPrice;
  Ref<Text> textPrice;

  // Clears it.
  void Active();
  void ProductScan(int productID, float totalPrice, float profitValue);
};

// The cash page. It hears of the pile only while it is shown.
class ComputerScreenPayment : public Component {
 public:
  Ref<Text> received;
  Ref<Text> total;
  Ref<Text> change;
  Ref<Text> giving;
  Color giveNotEnough{1, 0, 0, 1};
  Color giveEnough{0, 1, 0, 1};
  Ref<SceneObject> borderTut;
  Ref<SceneObject> tutArrow;

  void UpdateInfor(const CashPayment& cashPayment);
  // The change given, as shown.
  float Giving() const { return givingTmp; }
  void CheckShowTut(int id, int count);

 private:
  void Shown() override;
  void UpdateGiving(float value, CashCounterManager& counter);
  void ShowGiving(float value);

  float changeTmp = 0;
  float givingTmp = 0;
};

class ComputerScreenCreditPayment : public Component {
 public:
  Ref<Text> textTotal;
  Ref<SceneObject> boderTut;
  Ref<SceneObject> arrowTut;

  void Setvalue(float value);
  void CheckShowTut(int id, int coutn);

 private:
  void Shown() override;
};

class CashPaymentDisplay : public Component {
 public:
  Ref<ComputerScreenPayment> computerScreenPayment;
  Ref<ComputerScreenCreditPayment> computerScreenCreditPayment;
  Ref<ComputerScanProduct> computerScanProduct;

  // These stand until the next payment overwrites them; only the checks write the last two.
  float recieved = 0;
  float total = 0;
  float giving = 0;
  float profit = 0;

  void ActiveComputerScanProduct();
  void SetValueToScreenScanProduct(float totalCash, int idProduct, float profitValue);
  void SetValueToScreenPaymentCash(float receivedCash, float totalCash);
  void SetValueToScreenPaymentCredit(float totalCash);

  // Whether the change on the pile, or the amount typed, will do.
  bool IsPayOK();
  bool IsCredit();
  // Whether the customer got more change than was due. It also tells the player so.
  bool Happy() const;
  // The change that is due.
  float GetGiving() const { return recieved - total; }
  float GetChangeValue();

 private:
  void Started() override { ActiveComputerScanProduct(); }
  void ActiveCashPayment();
  void ActiveComputerScreenCreditPayment();
  void ShowPage(Component& page);
  bool HasCashier() const;
};

}  // namespace dunholt
