// The store's outside made the player's own: roof colours bought once and then chosen, and the
// name on the sign with the colour of its letters. The building shows both.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/mesh.h"
#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Image;
class MeshRenderer;
class Text;
class TextInput;
struct RoofStat;

// Raised when the roof colour or the sign has changed.
inline Event<> ChangeStoreLooks;

class ItemRoofShopColorUI : public Component {
 public:
  Ref<Button> buyButton;
  Ref<Button> selectButton;
  // Shown once the colour is bought, and the tick once it is the chosen one.
  Ref<SceneObject> owner;
  Ref<SceneObject> chosen;
  Ref<Image> roofImg;
  Ref<Text> price;

  void LoadInfor(const RoofStat& stat);
  // The swatch takes the colour.
  void LoadSprite();
  void SetState();
  void Buy();
  // Only a colour that was bought can be chosen.
  void Select();

 private:
  void Created() override;

  const RoofStat* roofStat = nullptr;
};

class RoofColorShop : public Component {
 public:
  static constexpr const char* kRowTemplate = "ItemRoofColor";

  Ref<SceneObject> content;
  std::vector<Ref<ItemRoofShopColorUI>> itemRoofUI;

  void Init();

 private:
  void Shown() override { Init(); }
};

class ShopNameColorBtn;

class ShopNamePanel : public Component {
 public:
  static constexpr const char* kDefaultName = "DUNHOLT";

  Ref<Text> shopNameText;
  Ref<TextInput> nameInput;
  std::vector<Ref<ShopNameColorBtn>> btns;
  std::string currentName;
  std::string currentColorId;

  void Save();
  void ChangeNameColor(const std::string& color);
  // Shows the preview in currentColorId, when that is a colour.
  void UpdateShopNameTextColor(const std::string& color);

 private:
  void Shown() override;
};

class ShopNameColorBtn : public Component {
 public:
  Ref<Button> btn;
  Ref<SceneObject> choosingColor;
  std::string colorId;

  void SelectColor();
  // Marks it when it is the panel's colour.
  void ShowChosen(const std::string& color) const;

 private:
  void Created() override;

  Ref<ShopNamePanel> shopNamePanel;
};

class PopupRoofColor : public Popup<PopupRoofColor> {};
class PopupShopSign : public Popup<PopupShopSign> {};

// On the store building: paints the roof and writes the sign from the save.
class StoreExterior : public Component {
 public:
  Ref<MeshRenderer> roof;
  Ref<MeshRenderer> sign;
  // Content's way of writing a name in a colour.
  std::function<MeshPtr(const std::string& name, Color ink)> signMesh;

  void Apply();

 private:
  void Shown() override;

  Color ink_ = Color::Hex(0x505050);
};

}  // namespace dunholt
