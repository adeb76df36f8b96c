// Lets a band or card that shares the screen with the dialogs fade out while one is open or
// opening, and come back when it closes: a dialog's card, or the notices under it, would lie over
// it.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class CanvasGroup;

class GiveWayToDialogs final : public Component {
 private:
  void Created() override;
  void LateFrame() override;

  Ref<CanvasGroup> group_;
};

}  // namespace dunholt
