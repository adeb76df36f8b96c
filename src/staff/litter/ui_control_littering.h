// A hand-control state for carried litter that may also be dropped. No UIControlState selects it.
#pragma once

#include "player/hands/carry_states.h"

namespace dunholt {

class UiControlLittering : public UIControlCarrying {
 public:
  void OnEnter() override;

 private:
  void Use(SceneObject& aimed) override;
};

}  // namespace dunholt
