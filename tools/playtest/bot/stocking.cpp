// Carrying boxes to the shelves, pricing what they held, and throwing them away.
#include "engine/core/log.h"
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
// Round a box that the aim does not reach, at these distances, in steps of 45 degrees.
constexpr float kStepsAway[] = {1.2f, 0.7f};
constexpr int kMostPlacesTried = 6;

bool IsBoxAimedAt() {
  const Ref<SceneObject> aimed = IdentifyObjects::Instance()->targetTransform;
  return aimed && aimed->GetInParents<Box>();
}

// Around the box, first away from whatever the aim falls on instead, or else from where one stands.
std::vector<Vec3> PlacesAround(const SceneObject& box) {
  const Ref<SceneObject> aimed = IdentifyObjects::Instance()->targetTransform;
  const Vec3 from = aimed && !aimed->IsUnder(box) ? aimed->Position() : box.Position();
  Vec3 away = box.Position() - from;
  if (glm::length(Vec2(away.x, away.z)) < 0.1f) away = MainCamera().Pose().position - from;
  away = Normalized(Vec3(away.x, 0, away.z));
  std::vector<Vec3> places;
  for (const float reach : kStepsAway) {
    for (const float turn : {0, 45, -45, 90, -90, 135, -135, 180}) {
      places.push_back(box.Position() + FromYaw(turn) * away * reach);
    }
  }
  return places;
}

}  // namespace

bool Shopkeeper::FetchBox() {
  for (const Ref<Box>& box : LooseBoxes()) {
    if (boxesOutOfReach_.contains(box->Object().Path())) continue;
    const ProductStat* product = ContentsOf(*box);
    const bool isEmpty = box->fillProductItem && !product;
    if (!isEmpty && !(product && RoomFor(*product, compartmentsOutOfReach_))) continue;
    PickUp(*box);
    return true;
  }
  return false;
}

// Whatever lies on top of it will do as well. A box at one's feet lies below the steepest look, and
// one against a fixture may be hidden by it: from a step away, on an open side, it is neither.
void Shopkeeper::PickUp(Box& box) {
  LeaveCounter();
  const Ref<SceneObject> kept = box.Object();
  const std::string name = kept->Path();
  const auto reach = [&] {
    player_.WalkTo(*kept);
    bool aimed = player_.TryAimAt(*kept) && IsBoxAimedAt();
    int tried = 0;
    for (const Vec3& place : aimed ? std::vector<Vec3>() : PlacesAround(*kept)) {
      if (tried++ == kMostPlacesTried) break;
      try {
        player_.WalkTo(place);
      } catch (const LoggedError&) {
        throw;
      } catch (const std::runtime_error&) {
        continue;  // a wall or a fixture stands there
      }
      if (!kept) Fail("the box went while the bot stepped round it");
      if ((aimed = player_.TryAimAt(*kept) && IsBoxAimedAt())) break;
    }
    if (!aimed) Fail("no box comes into the aim round {}", name);
  };
  try {
    reach();
  } catch (const LoggedError&) {
    throw;
  } catch (const std::runtime_error&) {
    // Other chores come first; the box may be moved by then.
    boxesOutOfReach_.insert(name);
    throw;
  }
  player_.Tap("Buttons/Hand");
  Idle();
}

// An extinguisher that someone took up is let go where it is.
bool Shopkeeper::DropExtinguisher() {
  if (Hands() != UIControlState::selected_fireExiting || !IsWidgetReady("Throw")) return false;
  player_.Tap("Throw");
  Idle();
  return true;
}

bool Shopkeeper::EmptyHands() {
  if (DropExtinguisher()) return true;
  const Ref<SceneObject> carried = IdentifyObjects::Instance()->boxInHand;
  if (!carried || Hands() == UIControlState::free_hand) return false;
  const Ref<Box> box = carried->Get<Box>();
  const ProductStat* product = box ? ContentsOf(*box) : nullptr;
  const Ref<AreaStorage> area = product ? RoomFor(*product, compartmentsOutOfReach_) : nullptr;
  if (area) {
    player_.WalkTo(area->GetInParents<Shelf>()->Object());
    player_.AimAt(area->Object());
    const Ref<SceneObject> aimed = IdentifyObjects::Instance()->targetTransform;
    if (!aimed || !aimed->IsUnder(area->Object())) {
      compartmentsOutOfReach_.insert(area->Object().Path());
      return true;
    }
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
