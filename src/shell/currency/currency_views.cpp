/*
 * Fills the cards that explain a currency, opens and closes the panels beside buttons, and scrolls
 * the shop to a section. A tap on a button flips its panel and passes its index to the list, which
 * hides the panels of the others. The shop page reads the type it was opened for when it is shown,
 * then scrolls once the layout has settled.
 */
#include "shell/currency/currency_views.h"

#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/utils/utils_of_pellin.h"
#include "stock/shop/popup_shop.h"

namespace dunholt {

void CurrencyInforView::Started() {
  LoadInfor();
  LoadArrowTut();
}

void CurrencyInforView::LoadInfor() {
  currencyName->SetText(EnumName(type));
  textInfor->SetTerm("Shop/" + EnumName(type) + "_Infor", EnumName(type) + "_Infor");
}

void CurrencyInforView::LoadArrowTut() {
  for (int i = 0; i < std::ssize(arrowsTut); ++i) {
    // The enum's value is the index, so Left, which is 2, lights arrowsTut[2] and turns the others
    // off.
    arrowsTut[i]->SetActive(i == static_cast<int>(arrowDirection));
  }
}

void CurrencyViewBtn::Created() { Get<Button>()->onClick.Subscribe(*this, &CurrencyViewBtn::View); }

void CurrencyViewBtn::Started() {
  isShow = false;
  SetView(false);
}

void CurrencyViewBtn::View() {
  isShow = !isShow;
  SetView(isShow);
  if (list) list->SetCurrentChoose(id);
}

void CurrencyViewBtn::SetData(int index, ListCurrencyViewBtn& owner) {
  id = index;
  list = owner;
}

void CurrencyViewBtn::SetView(bool active) {
  if (view) view->SetActive(active);
}

void CurrencyViewBtn::LateFrame() {
  // A press on the button itself is left to its click; closing here too would let that click open
  // the panel again.
  if (isShow && !isEnter && Input::PointerDown()) View();
}

void ListCurrencyViewBtn::SetUpBtn() {
  btns = GetAllInChildren<CurrencyViewBtn>();
  for (int i = 0; i < std::ssize(btns); ++i) btns[i]->SetData(i, *this);
}

void ListCurrencyViewBtn::SetCurrentChoose(int id) {
  for (int i = 0; i < std::ssize(btns); ++i) {
    if (i != id) btns[i]->SetView(false);
  }
}

void CurrencyViewController::Shown() { StartRoutine(ShowCurrencyView(*PopupShop::typeShow)); }

Widget& CurrencyViewController::SectionOf(ShopType type) const {
  switch (type) {
    case ShopType::Ticket:
      return *ticketSection;
    case ShopType::Mcoin:
      return *coinSection;
    case ShopType::Cash:
      return *cashSection;
    case ShopType::Premium:
      return *premiumSection;
    // Types without a section of their own land on the packs.
    default:
      return *packSection;
  }
}

Routine CurrencyViewController::ShowCurrencyView(ShopType typeView) {
  // Rows hide themselves as they are shown, which moves the sections.
  co_await EndOfFrame();
  co_await EndOfFrame();
  UtilsOfPellin::ViewContentAnchorLeftHorizontal(*scrollRect, SectionOf(typeView));
}

}  // namespace dunholt
