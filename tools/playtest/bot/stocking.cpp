// Carrying boxes to the shelves, pricing what they held, and throwing them away.
#include "engine/ui/controls.h"
#include "player/aim/identify_objects.h"
#include "playtest/bot/shopkeeper.h"
#include "playtest/bot/survey.h"
#include "playtest/sight.h"
#include "stock/products/popup_set_price.h"
#include "stock/shelves/shelf.h"

namespace dunholt::playtest {
namespace {

constexpr double kLongestFill = 5;

}  // namespace

bool Shopkeeper::FetchBox() {
  for (const Ref<Box>& box : LooseBoxes()) {
    const ProductStat* product = ContentsOf(*box);
    const bool isEmpty = box->fillProductItem && !product;
    if (!isEmpty && !(product && RoomFor(*product))) continue;
    PickUp(*box);
    return true;
  }
  return false;
}

// Whatever lies on top of it will do as well.
void Shopkeeper::PickUp(Box& box) {
  LeaveCounter();
  player_.WalkTo(box.Object());
  player_.AimAt(box.Object());
  player_.Tap("Buttons/Hand");
  Idle();
}

bool Shopkeeper::EmptyHands() {
  // An extinguisher that someone took up is let go where it is.
  if (Hands() == UIControlState::selected_fireExiting && IsWidgetReady("Throw")) {
    player_.Tap("Throw");
    Idle();
    return true;
  }
  const Ref<SceneObject> carried = IdentifyObjects::Instance()->boxInHand;
  if (!carried || Hands() == UIControlState::free_hand) return false;
  const Ref<Box> box = carried->Get<Box>();
  const ProductStat* product = box ? ContentsOf(*box) : nullptr;
  const Ref<AreaStorage> area = product ? RoomFor(*product) : nullptr;
  if (area) {
    player_.WalkTo(area->GetInParents<Shelf>()->Object());
    player_.AimAt(area->Object());
    player_.Press("Buttons/Hand");
    run_.WaitUntil([&] { return box->quantity == 0 || !area->CheckAvaiable(false); }, kLongestFill);
    player_.Release();
  } else if (IsWidgetReady("Throw") && (product || (box && !box->fillProductItem))) {
    // It waits by the door until there is room.
    player_.WalkTo(FindObject("TrashCan"));
    player_.Tap("Throw");
  } else {
    Use(FindObject("TrashCan"));
  }
  Idle();
  return true;
}

// Just under the market price, which costs no mcoin.
void Shopkeeper::SetPrice() {
  const PopupSetPrice& dialog = *PopupSetPrice::Instance();
  Slider& slider = *dialog.priceSlider;
  const float left = slider.ScreenPointAt(0).x, right = slider.ScreenPointAt(1).x;
  const float mark = dialog.flagMarketPrice->Object().Position().x;
  player_.Slide("PriceSlider", InverseLerp(left, right, mark) - 0.01f);
  player_.Tap("PopupSetPrice/Accept");
  Idle();
}

}  // namespace dunholt::playtest
