// The card of the decoration box that is aimed at, and the confirmation that sells a decoration.
#pragma once

#include <string>

#include "framework/popups/popup.h"
#include "stock/boxes/box_popups.h"

namespace dunholt {

class Image;
class Sprite;
class Text;
struct DecorStat;

class PopupBoxDecorInforView : public Popup<PopupBoxDecorInforView, BoxPanel> {
 public:
  Ref<Text> decorNameText;
  Ref<Text> count;
  Ref<Image> decorImg;

  // Of the decoration with that catalogue id.
  static void Show(int id);
  void Init() override;

 private:
  int id = 0;
};

class PopupSellDecor : public Popup<PopupSellDecor> {
 public:
  Ref<Image> decorImg;
  Ref<Text> sellPriceText;

  static void Show(const DecorStat& decorStat);
  void Init() override;
  void Confirm();
  void Cancel() { Dismiss(); }

 private:
  const DecorStat* stat = nullptr;
  float sellPrice = 0;
};

// 70 in a hundred of its price, whatever was paid.
float ResalePrice(float cash);

// The card of an aimed box with one piece in it comes up with the piece's name and picture.
void FadeInPieceCard(SceneObject& card, Text& name, Image& picture, Text& count,
                     const std::string& text, const Sprite& icon);

}  // namespace dunholt
