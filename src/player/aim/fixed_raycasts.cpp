/*
 * Answers the aim at the trash can and the elevator with highlights, the hand button and notices.
 * The can learns from IsHaveObjInHand whether something is carried and ignores an arriving aim
 * otherwise. Its lesson runs from the saved putItem to the saved throwBox, and each CompleteTut
 * makes it check again whether to show the arrow.
 */
#include "player/aim/fixed_raycasts.h"

#include "customers/store/market_manager.h"
#include "engine/motion/animator.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/aim/identify_objects.h"
#include "player/hud/notices.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "stock/boxes/box_raycast.h"

namespace dunholt {
namespace {

constexpr float kPointerDelay = 0.5f;

bool InThrowAwayLesson() {
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  return tutorial.putItem && !tutorial.throwBox;
}

void ShowThrowAwayHint() {
  const Ref<SceneObject> carried = IdentifyObjects::Instance()->boxInHand;
  const Ref<BoxRaycast> box = carried ? carried->Get<BoxRaycast>() : nullptr;
  // A box that still holds goods gets no hint. Garbage takes precedence over empty when both are
  // set.
  if (!box || !(box->isGarbage || box->isEmpty)) return;
  PopupForceNotification::Show(box->isGarbage ? NotiScript::removeGarbage : NotiScript::removeBox);
}

}  // namespace

void TrashCanRaycast::Created() {
  ItemRaycast::Created();
  arrowTut->Off();
}

void TrashCanRaycast::Shown() {
  Listen(GamePlayEvent::IsHaveObjInHand, [this](bool carrying) { isHaveObject_ = carrying; });
  Listen(GameEvent::CompleteTut, &TrashCanRaycast::CheckArrowTut);
}

void TrashCanRaycast::OnEnter() {
  if (!isHaveObject_) return;
  ItemRaycast::OnEnter();
  GamePlayEvent::ShowHandTutBtn.Raise(true, InThrowAwayLesson());
  isSelected = true;
  // Follows the base call, which works through the item's status, and puts the can's own colour on
  // the outlines directly.
  SetOutlines(true, trashColor);
  ShowThrowAwayHint();
}

void TrashCanRaycast::OnExit() {
  // IdentifyObjects calls this even after an OnEnter that returned early, so nothing here may rely
  // on having been switched on.
  ItemRaycast::OnExit();
  isSelected = false;
  GamePlayEvent::ShowHandTutBtn.Raise(false, false);
  PopupForceNotification::Dismiss();
}

void TrashCanRaycast::Selected(int) {
  animator->SetTrigger("Action");
  // Leaves at once, so the hand button and the notice do not wait for the aim to move. OnExit then
  // runs a second time when it does.
  OnExit();
}

void TrashCanRaycast::CheckArrowTut() {
  const bool lesson = InThrowAwayLesson();
  showHightlight = lesson;
  // Also runs once the lesson is over, which is what clears the tutorial outline.
  SetOutlines(isHaveObject_ && lesson, kTutorialOutline);
  arrowTut->SetActive(lesson);
  if (!lesson) return;
  GamePlayEvent::RotateTarget.Raise(Object(), true);
  AfterReal(kPointerDelay, [] {
    // Thrown within the half second, the can would keep the pointer after its lesson for good.
    if (!InThrowAwayLesson()) return;
    GamePlayEvent::SetHandDirectionTutScreenTarget.Raise(
        MarketManager::Instance()->trashCanTransform);
  });
}

void ElevatorRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  GamePlayEvent::ShowHandTutBtn.Raise(true, false);
}

void ElevatorRaycast::OnExit() {
  ItemRaycast::OnExit();
  GamePlayEvent::ShowHandTutBtn.Raise(false, false);
}

void ElevatorRaycast::Selected(int) { GamePlayEvent::ShowFastNoti.Raise(NotiScript::comingSoon); }

}  // namespace dunholt
