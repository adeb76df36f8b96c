// A membership plan on the shop's currency page.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class Button;

class MembershipRow : public Component {
 public:
  bool isMonthly = false;
  Ref<Button> buyBtn;
  // In place of the button, while this plan or the better one is held.
  Ref<SceneObject> heldMark;

 private:
  void Created() override;
  void Shown() override;
  void ShowState();
};

}  // namespace dunholt
