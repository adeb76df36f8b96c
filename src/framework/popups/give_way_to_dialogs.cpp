/*
 * Sets the group's alpha anew every late frame: 0 while the popup manager reports an open dialog,
 * otherwise 1, also without a manager.
 */
#include "framework/popups/give_way_to_dialogs.h"

#include "engine/ui/widget.h"
#include "framework/popups/popup_manager.h"

namespace dunholt {

void GiveWayToDialogs::Created() { group_ = Object().GetOrAdd<CanvasGroup>(); }

void GiveWayToDialogs::LateFrame() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  group_->SetAlpha(popups && popups->OpenDialog() ? 0 : 1);
}

}  // namespace dunholt
