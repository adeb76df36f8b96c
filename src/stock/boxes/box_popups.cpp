#include "stock/boxes/box_popups.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "player/hud/notices.h"
#include "shell/config/item_utils.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

constexpr float kProductCardSeconds = 0.2f;
constexpr float kFixtureCardSeconds = 0.5f;
// Between the card and a hint under it, in units.
constexpr float kHintGap = 8;

float PixelsPerUnit(const SceneObject& object) {
  const Ref<ScreenCanvas> canvas = object.GetInParents<ScreenCanvas>();
  return canvas ? canvas->ScaleFactor() : 1;
}

// The hint as it stands, while it is seen.
std::optional<Rect> HintRect() {
  const Ref<PopupForceNotification> hint = PopupForceNotification::Instance();
  if (!hint || !hint->Object().IsActive() || !hint->bgNoti->Object().IsActive()) {
    return std::nullopt;
  }
  const Ref<CanvasGroup> group = hint->bgNoti->Get<CanvasGroup>();
  if (group && group->Alpha() <= 0) return std::nullopt;
  return hint->bgNoti->WorldRect();
}

}  // namespace

// The hint stood over the button of the first box's panel, and so ran into the card above it.
void BoxPanel::LateFrame() {
  if (!clearOfHint) return;
  Widget& card = *bgNoti->Get<Widget>();
  if (!usualPlace) usualPlace = card.AnchoredPosition();
  const float scale = bgNoti->LocalScale().y;
  if (scale <= 0) return;
  const float unit = PixelsPerUnit(*bgNoti);
  // Where it would stand, and as large as it will be once it has sprung open.
  const Rect now = card.WorldRect();
  const Vec2 centre = now.Center() - Vec2(0, (card.AnchoredPosition().y - usualPlace->y) * unit);
  const Vec2 half = now.Size() * (0.5f / scale);
  float lift = 0;
  if (const std::optional<Rect> hint = HintRect();
      hint && hint->min.x < centre.x + half.x && hint->max.x > centre.x - half.x) {
    lift = std::max(0.f, (hint->max.y + kHintGap * unit - (centre.y - half.y)) / unit);
  }
  const Vec2 place = *usualPlace + Vec2(0, lift);
  if (glm::distance(place, card.AnchoredPosition()) > 0.5f) card.SetAnchoredPosition(place);
}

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
  tween::Kill(*bgNoti);
  tween::Kill(group);
  tween::Scale(*bgNoti, Vec3(to), kProductCardSeconds).Unscaled();
  return tween::Fade(group, to, kProductCardSeconds).Unscaled();
}

void PopupBoxShelfInforView::Show(std::string size, std::string kind) {
  Prepare().boxView = {std::move(size), "1", std::move(kind)};
  Popup::Show();
}

void PopupBoxShelfInforView::Init() {
  Popup::Init();
  const ShelfSize size = ItemUtils::CheckShelfSizeExist(boxView.name);
  const TypeContain kind = ItemUtils::CheckShelfTypeExist(boxView.shelfName);
  shelfName->SetText(ItemUtils::InPlayersLanguage(
      ItemUtils::GetFormattedShelfName(ShelfTemplateName(kind, size))));
  count->SetText(boxView.count);
  shelfImg->SetSprite(FixtureIcon(kind, size));

  CanvasGroup& group = *bgNoti->Get<CanvasGroup>();
  tween::Kill(group);
  group.SetAlpha(0);
  tween::Fade(group, 1, kFixtureCardSeconds).Unscaled();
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
  const auto asker = std::exchange(callback, nullptr);
  Dismiss();
  if (asker) asker(yes);
}

}  // namespace dunholt
