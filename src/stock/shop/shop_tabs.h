// Groups and tabs of a shop: buttons, sliding highlights and the panels that they switch. They meet
// only through GameEvent::ChangeTabTypeShop and ChangeTabUpperShop, and listen only while shown.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "stock/shop/shop_type.h"

namespace dunholt {

class Image;
class Text;

// Leaves only that object active; none for an index outside the list.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index);

// One panel for each group.
class LayoutShopControl : public Component {
 public:
  std::vector<Ref<SceneObject>> layouts;

 private:
  void Shown() override;
};

// One panel for each tab of a group.
class LayoutCartControl : public Component {
 public:
  std::vector<Ref<SceneObject>> layouts;

 private:
  void Shown() override;
};

// Slides between the buttons of a row or column that is its sibling.
class SlidingHighlight : public Component {
 public:
  float duration = 0.2f;
  Ease ease = Ease::OutCubic;

  void SlideTo(SceneObject& anchor);

 private:
  // Keeps to the anchor when the layout moves it, as on a change of screen size.
  void LateFrame() override;
  static Vec3 PlaceOf(const SceneObject& anchor);

  Ref<SceneObject> anchor_;
  Tween slide_;
};

class TabTweenShop : public SlidingHighlight {
 public:
  std::vector<Ref<SceneObject>> tabs;
  // Its looks at the first tab, and at any other.
  Ref<SceneObject> coverLeft;
  Ref<SceneObject> coverCenter;

 private:
  void Shown() override;
  void ChangeTab(int tab);
};

class TabTypeTweenShop : public SlidingHighlight {
 public:
  std::vector<Ref<SceneObject>> types;
  // These two mark the selected group.
  std::vector<Ref<SceneObject>> typesIcon;
  std::vector<Ref<Image>> image;

  // A group opens on its first tab.
  static void ChangeTabTypeShop(int index);

 private:
  void Shown() override;
  void ChangeGroup(int group, int tab);
  void MarkGroup(int group);
};

// A tab's button. Its place among its siblings is its tab index.
class ShopTabButton : public Component {
 public:
  // These two are its look while another tab is selected.
  Ref<Image> img;
  Color color;
  Ref<Text> text;
  Ref<SceneObject> iconNoti;
  Ref<SceneObject> hanTut;

  virtual void Select();

 protected:
  void Created() override;
  void Shown() override;
  // Its badge has just gone.
  virtual void Visited() {}

  // It is the selected tab.
  bool show = false;

 private:
  void SetStatusButton(int tab);

  int id_ = 0;
};

// In the computer shop a tab can be locked by a service, be marked as new, and be pointed at.
class UIShopTabBtn : public ShopTabButton {
 public:
  explicit UIShopTabBtn(ShopType type) : shoptype(type) {}

  ShopType shoptype;

  void Select() override;

 private:
  void Shown() override;
  void Visited() override;
  void CheckNoti();
  void CheckHandTutActive();
};

// The badge and the hand of a group's button.
class ShopTap : public Component {
 public:
  int tapID = 0;
  std::vector<ShopType> shopTypes;
  Ref<SceneObject> handTut;
  Ref<SceneObject> iconNoti;

  void HideIconNoti();

 private:
  void Shown() override;
  void CheckNoti();
  bool IsNextLesson() const;
};

}  // namespace dunholt
