#include "staff/lifting/lifting_manager.h"

#include "customers/navigation/graph.h"
#include "customers/npc/npc_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/ui/widget.h"
#include "framework/events/game_play_event.h"
#include "framework/events/staff_events.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "staff/lifting/lifting_states.h"

namespace dunholt {
namespace {

constexpr float kAtShelfSquared = 0.5f;

}  // namespace

void LiftingManager::Created() {
  Actor::Created();
  capsuleCollider->SetEnabled(false);
}

void LiftingManager::DisplayLoaded(SceneObject& model) {
  const ObjectRaycastDisplay& display = *model.GetInChildren<ObjectRaycastDisplay>();
  cartHaveProduct = display.haveProduct;
  cartEmptyProduct = display.empty;
  wasArrested = false;
  // The model is new: without this the walk clip that he left with would be skipped as already
  // set, and he would glide in without walking.
  AutoSetTrigger(AnimationClipCharacter::Idle_1);
  ChangeState(LiftingState::GoToMarket);
  const Graph& graph = *Graph::Instance();
  SetPathGotoMarket(graph.FindPath(graph.nodes.at(startNode), graph.StoreNode()));
}

void LiftingManager::SetPathGotoMarket(std::vector<Ref<SceneObject>> path) {
  const auto index = static_cast<std::size_t>(LiftingState::GoToMarket);
  dynamic_cast<LiftingGoToMarketState&>(*states.at(index)).SetPath(std::move(path));
}

void LiftingManager::GoToShelf(SceneObject& point) {
  const auto arrived = [this, point = Ref(point)] { LiftingEvent::GoToShelf.Raise(*this, point); };
  SetTarget(point, arrived, kAtShelfSquared);
}

void LiftingManager::Arrest() {
  if (!CanBeArrested()) return;
  wasArrested = true;
  LiftingEvent::IsArrested.Raise(*this);
  ChangeState(LiftingState::Arrested);
}

void LiftingManager::HideCarts() {
  cartHaveProduct->Off();
  cartEmptyProduct->Off();
}

void LiftingManager::Despawn() {
  // A guard who still watched him would take whoever comes out of the pool next for a thief
  // before he has stolen anything.
  LiftingEvent::StartLifting.Raise(nullptr);
  Pool::Named(kPool).Despawn(Object());
  NpcManager::Instance()->isHaveShopLifting = false;
}

void LiftingRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  GamePlayEvent::ShowHandTutBtn.Raise(true, false);
}

void LiftingRaycast::OnExit() {
  ItemRaycast::OnExit();
  GamePlayEvent::ShowHandTutBtn.Raise(false, false);
}

void LiftingRaycast::Selected(int /*k*/) {
  GamePlayEvent::ShowHandTutBtn.Raise(false, false);
  liftingManager->Arrest();
}

void UiLifting::TweenAlpha() {
  blinking.Kill();
  const bool isSteady = DataManager::Instance()->ServicePrefs().isBuyCamera;
  canvasGroup->SetAlpha(isSteady ? 1 : 0);
  if (!isSteady) blinking = tween::Fade(*canvasGroup, 1, duration).Loops(kForever, LoopType::Yoyo);
}

}  // namespace dunholt
