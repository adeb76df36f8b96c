/*
 * Handles a dropped pickup from its toss out of the pool to its payout and return. A caller uses
 * Drop, then SpawnMesh for the worth, then SetHighlight, which also rearms the pickup for
 * collecting.
 */
#include "staff/lifting/dollar_lifting_raycast.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/scene/pool.h"
#include "player/player_value_manager.h"
#include "shell/currency/currency_manager.h"

namespace dunholt {
namespace {

constexpr float kDropImpulse = 2;
constexpr Color kShine{0, 1, 1, 1};

void ShowFirst(const std::vector<Ref<SceneObject>>& models, int count) {
  // A count of 0 hides them all; one above the number of models shows them all.
  for (int i = 0; i < std::ssize(models); ++i) models[i]->SetActive(i < count);
}

}  // namespace

DollarLiftingRaycast& DollarLiftingRaycast::Drop(Vec3 position) {
  SceneObject& object = Pool::Named(kPool).Spawn(kTemplate, position, kNoRotation);
  object.SetLocalScale(1);
  // Normalising leaves only the direction to chance: the push has the same strength each time.
  object.Get<RigidBody>()->AddImpulse(Normalized(Random::InsideSphere()) * kDropImpulse);
  return *object.Get<DollarLiftingRaycast>();
}

void DollarLiftingRaycast::Created() {
  ItemRaycast::Created();
  particle->Off();
}

void DollarLiftingRaycast::SpawnMesh(int k, bool inCash) {
  // The payout comes from this number, not from the models shown.
  amount = k;
  isCash = inCash;
  ShowFirst(cash, isCash ? k : 0);
  ShowFirst(mcoin, isCash ? 0 : k);
}

void DollarLiftingRaycast::SetHighlight() {
  // The object is reused, and its last collection left this set; without the reset it could not be
  // collected again.
  selected = false;
  SetOutlines(true, kShine);
}

void DollarLiftingRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  SetOutlines(true, outlineGreenColor);
}

void DollarLiftingRaycast::OnExit() {
  ItemRaycast::OnExit();
  // The outline goes back to the shine instead of off, so the pickup stays easy to spot.
  SetOutlines(true, kShine);
}

void DollarLiftingRaycast::Selected(int /*k*/) {
  // A second tap while it shrinks away would pay it out again.
  if (std::exchange(selected, true)) return;
  const Ref<SceneObject> origin = PlayerValueManager::Instance()->spawnCashWorld;
  origin->SetPosition(Object().Position());
  particle->On();
  particle->Restart();

  CurrencyManager& wallet = *CurrencyManager::Instance();
  if (isCash) {
    wallet.AddCash(amount, origin, CashInPoint::liffting_cash);
  } else {
    wallet.AddMcoin(amount, origin, PointType::lifting);
  }
  // The money is already paid, so these 0.3 seconds are only for show.
  tween::Sequence(Object())
      .Append(tween::Scale(Object(), Vec3(1.1f), 0.05f))
      .Append(tween::Scale(Object(), Vec3(0.05f), 0.25f))
      .OnComplete(*this, [this] { Vanish(); });
}

void DollarLiftingRaycast::Vanish() {
  // The tween ends at a twentieth of the size, which must not go back into the pool.
  Object().SetLocalScale(1);
  particle->Off();
  Pool::Named(kPool).Despawn(Object());
}

}  // namespace dunholt
