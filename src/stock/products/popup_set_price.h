// The dialog that sets a product's selling price. Going above the market price costs mcoin.
#pragma once

#include "framework/popups/popup.h"

namespace dunholt {

class Image;
class Slider;
class Text;
class Widget;
struct ProductStat;

// Rounds up to whole cents; a price that is whole already stays, whatever its float's last bits.
float CeilToCents(float price);

// The way from the market price to the maximum is cut into `steps`, and each step that the new
// price enters, and the stored one had not, costs one mcoin.
int McoinForPrice(float price, float storedPrice, float marketPrice, float maxPrice, int steps);

class PopupSetPrice : public Popup<PopupSetPrice> {
 public:
  Ref<Image> productImg;
  Ref<Text> productName;
  Ref<Text> importPrice;
  Ref<Text> marketPrice;
  Ref<Text> profitPrice;
  Ref<Text> currentPrice;
  Ref<Slider> priceSlider;
  Ref<SceneObject> mCoin;
  Ref<Text> mCoinUse;
  // Children of the area that the slider's handle travels across.
  Ref<Widget> flagImportPrice;
  Ref<Widget> flagMarketPrice;
  Ref<Widget> setUpSliderHandTut;

  static void Show(int productID, float profitValue);
  static void Dismiss();
  void Init() override;

  // The slider has moved.
  void ChangeCurrentPrice();
  void SlideChangeValueSound();
  void IncreasePrice() { Step(1); }
  void DecreasePrice() { Step(-1); }
  // A step button makes a step when it is pressed, and more while it is held.
  void PoinDownIncrease() { BeginHold(1); }
  void PoinDownDecrease() { BeginHold(-1); }
  void PoinUpIncrease() { EndHold(1); }
  void PoinUpDecrease() { EndHold(-1); }
  void Accept();

 private:
  void Frame() override;

  const ProductStat& Stat() const;
  void LoadPrice();
  void SetNewStatus();
  void Step(int cents);
  void BeginHold(int cents);
  void EndHold(int cents);

  int productId = 0;
  float profitvalue = 0;
  float currentPriceValue = 0;
  // The number of steps between the market price and the maximum, and what this price costs.
  int mcoinCur = 0;
  int mcoinCost = 0;
  // The step of the button that is held, or 0.
  int heldCents = 0;
  double nextCheckTime = 0;
  double nextSoundTime = 0;
};

}  // namespace dunholt
