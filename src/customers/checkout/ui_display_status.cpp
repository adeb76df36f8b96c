/*
 * Sets the sign's sprite and slides it to the marker of the matching place, once from the saved
 * flag when shown and then on each OpenOrCloseMarket event.
 */
#include "customers/checkout/ui_display_status.h"

#include "engine/ui/image.h"
#include "framework/events/game_play_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

constexpr float kMoveSeconds = 0.35f;

}  // namespace

void UIDisplayStatus::Shown() {
  IsOpen(DataManager::Instance()->DayGameplayPrefs().open);
  Listen(GamePlayEvent::OpenOrCloseMarket, &UIDisplayStatus::IsOpen);
}

void UIDisplayStatus::IsOpen(bool isOpen) {
  image->SetSprite(isOpen ? openSprite : closedSprite);
  const Widget& place = *(isOpen ? openStoreTrans : closedStoreTrans)->Get<Widget>();
  // Stops a slide still under way, so that a quick second toggle doesn't leave two of them pulling
  // at the sign.
  tween::Kill(Object());
  tween::MoveAnchored(*Get<Widget>(), place.AnchoredPosition(), kMoveSeconds);
}

}  // namespace dunholt
