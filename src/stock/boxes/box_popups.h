// What the player is told about a box that is aimed at, carried, or about to be thrown away.
#pragma once

#include <functional>
#include <string>

#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Image;
class Text;

struct BoxInforView {
  std::string name;
  std::string count;
  std::string shelfName;
};

// A card over the game that never stops the player from looking around.
class BoxPanel : public BasePopup {
 public:
  Ref<SceneObject> bgNoti;

 protected:
  BoxInforView boxView;

 private:
  void CanLookCamera(int /*step*/) override {}
};

// Of the product box that is aimed at.
class PopupBoxProductInforView : public Popup<PopupBoxProductInforView, BoxPanel> {
 public:
  Ref<Text> productName;
  Ref<Text> count;
  Ref<Text> shelfName;
  Ref<Image> productImg;
  Ref<Image> shelfTypeImg;

  // The two names are the product's and that of its kind of shelf, as the tables spell them.
  static void Show(std::string productName, std::string count, std::string shelfName);
  void Init() override;
  void Hide() override { HidePopUp(); }
  // Fades it out; it stays the instance.
  void HidePopUp();
  void ButtonOk() { HidePopUp(); }

 private:
  Tween Animate(float to);
};

// Of the furniture box that is aimed at.
class PopupBoxShelfInforView : public Popup<PopupBoxShelfInforView, BoxPanel> {
 public:
  Ref<Text> shelfName;
  Ref<Text> count;
  Ref<Image> shelfImg;

  // The names of the fixture's size and kind.
  static void Show(std::string size, std::string kind);
  void Init() override;
};

// Of the box that is carried.
class PopupBoxProductView : public Popup<PopupBoxProductView, BoxPanel> {
 public:
  Ref<Text> productNamePut;
  Ref<Text> countPut;
  Ref<Image> productImg;

  static void Show(std::string name, std::string count);
  void Init() override;
};

// Asks before a box that still holds units goes into the trash.
class PopupCheckBoxEmpty : public Popup<PopupCheckBoxEmpty> {
 public:
  Ref<Button> yesButton;
  Ref<Button> noButton;
  Ref<Image> imageProduct;

  static void Show(int idProduct, std::function<void(bool)> callback);
  void Init() override;

 private:
  void AddListener() override;
  void Answer(bool yes);

  int idProduct = 0;
  std::function<void(bool)> callback;
};

}  // namespace dunholt
