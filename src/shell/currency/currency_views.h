// Cards that explain a currency, the buttons that open them, and the shop's currency page.
#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/ui/pointer.h"

namespace dunholt {

class ListCurrencyViewBtn;
class ScrollView;
class Text;
enum class ShopType;

DUNHOLT_ENUM(CurrencyViewType, Cash, Mcoin, Ticket, Box);
enum class ArrowDirection { Up, Down, Left, Right };

class CurrencyInforView : public Component {
 public:
  CurrencyViewType type = CurrencyViewType::Cash;
  ArrowDirection arrowDirection = ArrowDirection::Up;
  Ref<Text> currencyName;
  Ref<Text> textInfor;
  // By ArrowDirection.
  std::vector<Ref<SceneObject>> arrowsTut;

  void LoadInfor();
  void LoadArrowTut();

 private:
  void Started() override;
};

// Beside a button: a tap opens its panel, and the next tap anywhere closes it.
class CurrencyViewBtn : public Component, public PointerHandler {
 public:
  Ref<SceneObject> view;

  void View();
  void SetData(int id, ListCurrencyViewBtn& list);
  void SetView(bool active);

 private:
  void Created() override;
  void Started() override;
  // Hides the panel; whether it counts as open is kept.
  void Shown() override { SetView(false); }
  void LateFrame() override;
  bool TakesPresses() const override { return false; }
  void PointerEntered(const Pointer&) override { isEnter = true; }
  void PointerExited(const Pointer&) override { isEnter = false; }

  int id = 0;
  Ref<ListCurrencyViewBtn> list;
  bool isShow = false;
  bool isEnter = false;
};

// Above such buttons: one of their panels is open at a time.
class ListCurrencyViewBtn : public Component {
 public:
  // Closes the panels of all others.
  void SetCurrentChoose(int id);

 private:
  void Started() override { SetUpBtn(); }
  void SetUpBtn();

  std::vector<Ref<CurrencyViewBtn>> btns;
};

// Scrolls to the section that the shop was opened for.
class CurrencyViewController : public Component {
 public:
  Ref<ScrollView> scrollRect;
  Ref<Widget> coinSection;
  Ref<Widget> cashSection;
  Ref<Widget> ticketSection;
  Ref<Widget> packSection;
  Ref<Widget> premiumSection;

  Routine ShowCurrencyView(ShopType typeView);

 private:
  void Shown() override;
  Widget& SectionOf(ShopType type) const;
};

}  // namespace dunholt
