/*
 * Moves a product box's lid towards its open flag and puts the product's icon on its labels. A
 * change of the flag only sets the goal: a routine that is already running turns round midway, so
 * a second one is never started.
 */
#include "stock/boxes/box_model.h"

#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "stock/boxes/fill_product_item.h"
#include "stock/placement/game_item_status.h"
#include "stock/stock_icons.h"

namespace dunholt {

void BoxAnimation::Shown() {
  const Ref<GameItemStatus> status = GetInParents<GameItemStatus>();
  if (!status) return;
  if (const auto fill = GetInParents<FillProductItem>()) contents = fill->spots->Object();
  clipTime = animator->Length(clip);
  Listen(status->OnOpenBoxStatusUpdate, &BoxAnimation::SetIsOpen);
  SetIsOpen(status->OpenBox());
}

void BoxAnimation::SetIsOpen(bool open) {
  isOpen = open;
  ShowLid();
  if (!moving.IsRunning()) moving = StartRoutine(MoveLid());
}

// A routine, so that a lid at rest costs nothing.
Routine BoxAnimation::MoveLid() {
  // The exact comparison ends because MoveTowards stops on its goal without passing it. Closed at
  // 0.3 of a 0.5 second clip, the lid runs back from 0.3 to 0.
  while (currentTime != (isOpen ? clipTime : 0)) {
    co_await NextFrame();
    currentTime = MoveTowards(currentTime, isOpen ? clipTime : 0, Time::Delta() * speed);
    ShowLid();
  }
}

void BoxAnimation::ShowLid() {
  animator->Sample(clip, currentTime);
  if (contents) contents->SetActive(isOpen || currentTime > 0);
}

void LabelProduct::SetLabel(const std::string& labelName) {
  for (const Ref<Image>& picture : label) picture->SetSprite(ProductIcon(labelName));
}

}  // namespace dunholt
