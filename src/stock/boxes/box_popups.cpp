/*
 * Fills the cards that describe a box and asks the question that comes before units are thrown
 * away. Each Show stores its values in the popup that Prepare returns and only then calls the base
 * Show, because Init reads them from there. The fades run on unscaled time, so they play even
 * while game time stands still.
 */
#include "stock/boxes/box_popups.h"

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "shell/config/item_utils.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

constexpr float kProductCardSeconds = 0.2f;
constexpr float kFixtureCardSeconds = 0.5f;

}  // namespace

void PopupBoxProductInforView::Show(std::string productName, std::string count,
                                    std::string shelfName) {
  Prepare().boxView = {std::move(productName), std::move(count), std::move(shelfName)};
  Popup::Show();
}

void PopupBoxProductInforView::Init() {
  Popup::Init();
  ItemUtils::ShowName(*productName, ItemUtils::GetFormattedProductName(boxView.name));
  ItemUtils::ShowName(*shelfName, ItemUtils::GetFormattedShelfName(boxView.shelfName));
  count->SetText(boxView.count);
  productImg->SetSprite(ProductIcon(boxView.name));
  shelfTypeImg->SetSprite(ShelfKindIcon(ItemUtils::CheckShelfTypeExist(boxView.shelfName)));
  Animate(1);
}

void PopupBoxProductInforView::HidePopUp() {
  Animate(0).OnComplete(*this, [this] { Off(); });
}

Tween PopupBoxProductInforView::Animate(float to) {
  CanvasGroup& group = *bgNoti->Get<CanvasGroup>();
  // Showing and hiding work on the same scale and alpha. A tween that still runs is stopped first,
  // or the two would pull in opposite directions when the aim leaves and returns within 0.2
  // seconds.
  tween::Kill(*bgNoti);
  tween::Kill(group);
  tween::Scale(*bgNoti, Vec3(to), kProductCardSeconds).Eased(Ease::OutQuad).Unscaled();
  // Scale and fade last equally long, so the end of the fade, on which HidePopUp switches the card
  // off, is the end of both.
  return tween::Fade(group, to, kProductCardSeconds).Eased(Ease::OutQuad).Unscaled();
}

void PopupBoxShelfInforView::Show(std::string size, std::string kind) {
  // The shared fields are used differently here: name carries the fixture's size, shelfName its
  // kind, and the count is fixed, as a furniture box holds one fixture.
  Prepare().boxView = {std::move(size), "1", std::move(kind)};
  Popup::Show();
}

void PopupBoxShelfInforView::Init() {
  Popup::Init();
  // The names are turned back into enum values, since the template name and the icon are both
  // chosen by kind and size together.
  const ShelfSize size = ItemUtils::CheckShelfSizeExist(boxView.name);
  const TypeContain kind = ItemUtils::CheckShelfTypeExist(boxView.shelfName);
  shelfName->SetText(ItemUtils::InPlayersLanguage(
      ItemUtils::GetFormattedShelfName(ShelfTemplateName(kind, size))));
  count->SetText(boxView.count);
  shelfImg->SetSprite(FixtureIcon(kind, size));

  CanvasGroup& group = *bgNoti->Get<CanvasGroup>();
  tween::Kill(group);
  tween::Fade(group, 1, kFixtureCardSeconds).Eased(Ease::OutQuad).Unscaled();
}

void PopupBoxProductView::Show(std::string name, std::string count) {
  Prepare().boxView = {std::move(name), std::move(count), ""};
  Popup::Show();
}

// Without the base's opening, which would play again for every unit. The card fits its texts.
void PopupBoxProductView::Init() {
  ItemUtils::ShowName(*productNamePut, ItemUtils::GetFormattedProductName(boxView.name));
  countPut->SetText(boxView.count);
  productImg->SetSprite(ProductIcon(boxView.name));
}

void PopupCheckBoxEmpty::Show(int idProduct, std::function<void(bool)> callback) {
  PopupCheckBoxEmpty& popup = Prepare();
  popup.idProduct = idProduct;
  popup.callback = std::move(callback);
  Popup::Show();
}

void PopupCheckBoxEmpty::Init() {
  Popup::Init();
  imageProduct->SetSprite(
      ProductIcon(GameManager::Instance()->GetProductStat(idProduct).productName));
}

void PopupCheckBoxEmpty::AddListener() {
  yesButton->onClick.Subscribe(*this, [this] { Answer(true); });
  noButton->onClick.Subscribe(*this, [this] { Answer(false); });
}

void PopupCheckBoxEmpty::Answer(bool yes) {
  // Taken out before anything else, so a second press finds no callback and the question is
  // answered once. It runs after Dismiss, so an asker that opens this popup again keeps its new
  // callback.
  const auto asker = std::exchange(callback, nullptr);
  Dismiss();
  if (asker) asker(yes);
}

}  // namespace dunholt
