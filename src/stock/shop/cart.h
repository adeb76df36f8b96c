// What the carts of the computer shop and the building shop share: rows, the total and the voucher.
// A cart keeps its rows while its shop is closed, and is never saved.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "stock/shop/item_cart.h"

namespace dunholt {

class Button;
class Image;
class PayControllerBase;
class Text;
enum class PointType;

// Pooled as "Items UI/ItemProductPay".
class CartRow : public Component {
 public:
  ItemProductPay line;
  Ref<Text> productName;
  Ref<Text> priceText;
  Ref<Text> numberText;
  Ref<Image> icon;

  void SetPayController(PayControllerBase& cart);
  void InitItem(const ItemCart& order);
  void AddItem(int number);
  void Increase();
  // Below one unit the row leaves the cart.
  void Decrease();

 private:
  void Shown() override { ShowItem(); }
  void ShowItem();
  void ShowNumber(const char* currencySign);

  Ref<PayControllerBase> cart_;
};

class PayControllerBase : public Component {
 public:
  static constexpr float kVoucherPercent = 25;

  // In the order in which they were first added.
  std::vector<Ref<CartRow>> listProductPay;
  // The total after the voucher, and the units of all rows.
  float currentCash = 0;
  int cntUnit = 0;

  Ref<SceneObject> contentTrans;
  // Stands in for the rows while there are none.
  Ref<SceneObject> emptyHint;
  Ref<Text> currentCashText;
  Ref<Text> cntUnitText;
  Ref<Button> applyVoucherBtn;
  Ref<SceneObject> adsVoucher;
  Ref<SceneObject> ticketVoucher;
  Ref<SceneObject> appliedVoucher;
  Ref<SceneObject> handTut;
  Ref<SceneObject> clearProduct;
  Ref<SceneObject> buyButton;

  virtual void AddProduct(const ItemCart& order) = 0;
  virtual void Buy() = 0;
  void RemoveProduct(int productId, int idItemCart);
  void RemoveAllProduct();
  void UpdateCart();
  // For a ticket, or else a rewarded ad.
  void ApplyVoucher();

  // For the rows: how a line is shown, and whether its plus works. A refusal shows its own notice.
  virtual std::string NameOf(const ItemProductPay& line) const = 0;
  virtual Sprite PictureOf(const ItemProductPay& line) const = 0;
  virtual bool AllowsOneMore(const ItemProductPay& /*line*/) const { return true; }

 protected:
  // `voucher` is the shop's flag in AdRewardInvoker.
  explicit PayControllerBase(bool& voucher) : applyVoucher(voucher) {}

  // The ids of different kinds of goods overlap, so it takes both to name a row.
  Ref<CartRow> CheckProductExistInCart(int productId, int idItemCart) const;
  void SpawnItemProductPay(const ItemCart& order);
  // Ends an AddProduct, whether or not anything was added.
  void ShowButtonsAndUpdate();
  std::vector<ItemProductPay> Lines() const;
  // Charges the total and books it as the day's supply cost; false, with a notice, when too poor.
  bool Pay(PointType point);
  // Ends a paid order: the voucher is used up, unless there was nothing to use it on.
  void EmptyAfterOrder();
  void CheckHandTut();

 private:
  void Shown() override;
  void CheckTypeVoucher();
  void OnApplyVoucher();

  bool& applyVoucher;
};

}  // namespace dunholt
