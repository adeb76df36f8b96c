/*
 * Moves the shop between its groups and the tabs inside them by means of events. TabTypeTweenShop
 * answers ChangeTabTypeShop at the end of the frame with ChangeTabUpperShop, to which the cart
 * layouts, the tab highlight and the tab buttons listen. Groups and tabs are known by their
 * position, so the order of the buttons in the scene has to agree with the lists of layouts and
 * anchors. Badges are read again whenever ShowNotiShop is raised.
 */
#include "stock/shop/shop_tabs.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/utils/collections.h"
#include "framework/utils/waiting.h"
#include "player/hud/noti_script.h"
#include "stock/shop/popup_shop.h"
#include "stock/shop/shop_rules.h"

namespace dunholt {
namespace {

constexpr int kFurnitureTabStep = 21;

bool HasIndex(const std::vector<Ref<SceneObject>>& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

}  // namespace

// An index outside the list, such as -1, hides them all.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

void LayoutShopControl::Shown() {
  Listen(GameEvent::ChangeTabTypeShop, [this](int group, int) { ShowOnly(layouts, group); });
}

void LayoutCartControl::Shown() {
  Listen(GameEvent::ChangeTabUpperShop, [this](int tab) {
    StartRoutine(WaitForEndOfFrame([this, tab] { ShowOnly(layouts, tab); }));
  });
}

// Adds up two local positions: a parent at x 100 and an anchor at x 40 give 140. The sum is used
// as the highlight's own local position, so the highlight has to share the space of the anchor's
// parent, and that parent must not be scaled or rotated.
Vec3 SlidingHighlight::PlaceOf(const SceneObject& anchor) {
  return anchor.Parent()->LocalPosition() + anchor.LocalPosition();
}

void SlidingHighlight::SlideTo(SceneObject& anchor) {
  // An earlier slide would otherwise go on pulling towards its own tab.
  tween::Kill(Object());
  anchor_ = anchor;
  slide_ = tween::MoveLocal(Object(), PlaceOf(anchor), duration).Eased(ease).Unscaled();
}

void SlidingHighlight::LateFrame() {
  // A running slide owns the position. Once it has ended, the highlight follows its anchor
  // wherever the layout moves it.
  if (!anchor_ || slide_.IsActive()) return;
  const Vec3 place = PlaceOf(*anchor_);
  if (place != Object().LocalPosition()) Object().SetLocalPosition(place);
}

void TabTweenShop::Shown() { Listen(GameEvent::ChangeTabUpperShop, &TabTweenShop::ChangeTab); }

void TabTweenShop::ChangeTab(int tab) {
  // Tab 0 has a cover of its own and all later tabs share the other; a negative tab shows neither.
  coverLeft->SetActive(tab == 0);
  coverCenter->SetActive(tab > 0);
  if (HasIndex(tabs, tab)) StartRoutine(WaitForEndOfFrame([this, tab] { SlideTo(*tabs[tab]); }));
}

void TabTypeTweenShop::ChangeTabTypeShop(int index) {
  GameEvent::ChangeTabTypeShop.Raise(index, 0);
}

void TabTypeTweenShop::Shown() {
  Listen(GameEvent::ChangeTabTypeShop, &TabTypeTweenShop::ChangeGroup);
}

void TabTypeTweenShop::ChangeGroup(int group, int tab) {
  // No group is marked during the wait; the new one is marked as the slide begins.
  MarkGroup(-1);
  // By the end of the frame LayoutShopControl has switched the page too, whichever listener was
  // called first.
  StartRoutine(WaitForEndOfFrame([this, group, tab] {
    // The currency page has no tabs: it scrolls to the section that was asked for.
    if (group != GroupOf(ShopType::Pack)) GameEvent::ChangeTabUpperShop.Raise(tab);
    if (HasIndex(types, group)) SlideTo(*types[group]);
    MarkGroup(group);
  }));
}

void TabTypeTweenShop::MarkGroup(int group) {
  ShowOnly(typesIcon, group);
  for (int i = 0; i < std::ssize(image); ++i) image[i]->SetEnabled(i == group);
}

void ShopTabButton::Created() {
  // The place among the siblings is the tab number that the events carry, so moving a button in
  // the scene changes which tab it opens.
  id_ = Object().SiblingIndex();
  // The first tab counts as chosen until an event says otherwise.
  show = id_ == 0;
}

void ShopTabButton::Shown() {
  Listen(GameEvent::ChangeTabUpperShop, &ShopTabButton::SetStatusButton);
}

void ShopTabButton::SetStatusButton(int tab) {
  StartRoutine(WaitForEndOfFrame([this, tab] {
    show = id_ == tab;
    img->SetEnabled(!show);
    text->SetColor(show ? kWhite : color);
  }));
}

void ShopTabButton::Select() {
  GameEvent::ChangeTabUpperShop.Raise(id_);
  iconNoti->Off();
  // Comes before ShowNotiShop, so that the listeners no longer find this tab's badge.
  Visited();
  GameEvent::ShowNotiShop.Raise();
  hanTut->Off();
}

void UIShopTabBtn::Shown() {
  ShopTabButton::Shown();
  Listen(GameEvent::ShowNotiShop, &UIShopTabBtn::CheckNoti);
  Listen(GameEvent::CompleteTut, &UIShopTabBtn::CheckHandTutActive);
  CheckNoti();
  CheckHandTutActive();
}

void UIShopTabBtn::Select() {
  // Both refusals return before the base Select, so a locked tab raises no change and keeps its
  // badge.
  if (shoptype == ShopType::Warehouse && !shop::HasService(ServiceId::kWarehouse)) {
    return shop::Refuse(NotiScript::unlockWarehouseServiceToBuyWarehouse);
  }
  if (shoptype == ShopType::Exterior && !shop::HasService(ServiceId::kDecoration)) {
    return shop::Refuse(NotiScript::unlockDecorService);
  }
  ShopTabButton::Select();
  if (shoptype == ShopType::Funiture) {
    shop::PassLesson(&TutorialPrefs::gotoViewShelf, kFurnitureTabStep);
  }
}

void UIShopTabBtn::Visited() { shop::Badges().Erase(shoptype); }

void UIShopTabBtn::CheckNoti() { iconNoti->SetActive(shop::Badges().Contains(shoptype)); }

// The hand moves on in stages: hidden until CheckPayment2Complete, then on the licence tab until
// unlockNewLicense, then on the furniture tab until buyShelfOrFreezer. The licence tab needs no
// hand while it is the one shown.
void UIShopTabBtn::CheckHandTutActive() {
  const TutorialPrefs& tutorial = shop::Tutorial();
  if (!GameManager::Instance()->CheckPayment2Complete()) {
    hanTut->Off();
  } else if (!tutorial.unlockNewLicense) {
    hanTut->SetActive(shoptype == ShopType::License && !show);
  } else if (tutorial.buyShelfOrFreezer) {
    hanTut->Off();
  } else if (shoptype == ShopType::Funiture) {
    hanTut->On();
  }
}

void ShopTap::Shown() {
  Listen(GameEvent::ShowNotiShop, &ShopTap::CheckNoti);
  CheckNoti();
  // The group that the shop opened on needs no hand to point to it.
  handTut->SetActive(tapID != GroupOf(*PopupShop::typeShow) && IsNextLesson());
}

void ShopTap::HideIconNoti() {
  iconNoti->Off();
  handTut->Off();
}

// Erases the badge directly. MarkSeen would raise ShowNotiShop, which this method itself answers,
// and the calls would never end.
void ShopTap::CheckNoti() {
  // The tab that the shop opened on counts as seen.
  if (Contains(shopTypes, *PopupShop::typeShow)) shop::Badges().Erase(*PopupShop::typeShow);
  // One icon stands for the whole group: a badge on any of its types is enough.
  iconNoti->SetActive(
      std::ranges::any_of(shopTypes, [](ShopType type) { return shop::Badges().Contains(type); }));
}

// First a licence, then something to put its products in.
bool ShopTap::IsNextLesson() const {
  const TutorialPrefs& tutorial = shop::Tutorial();
  if (tutorial.unlockNewLicense) {
    return !tutorial.buyShelfOrFreezer && tapID == GroupOf(ShopType::Funiture);
  }
  return GameManager::Instance()->CheckPayment2Complete() && tapID == GroupOf(ShopType::License);
}

}  // namespace dunholt
