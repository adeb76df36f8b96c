/*
 * Splits an amount into notes and coins and keeps the pile of change on each counter. GiveChange
 * takes a piece from the pool and raises SpawnCash, which PoolCash hears: it books the piece on
 * the pile at once and then throws it. DeSpawn sends the top piece to the player, and ClearCash
 * empties the pile. The new sum is announced when a throw ends or the pile is cleared.
 */
#include "customers/checkout/change.h"

#include <algorithm>
#include <cmath>

#include "customers/checkout/cash_counter_manager.h"
#include "engine/core/random.h"
#include "engine/scene/pool.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/transform_extension.h"
#include "player/player_value_manager.h"
#include "shell/config/config_gameplay.h"

namespace dunholt {
namespace {

constexpr float kThrowFromHeight = 1;
constexpr float kThrowSeconds = 0.2f;
constexpr float kThrowHeight = 0.1f;
constexpr float kMostTurn = 90;
constexpr float kNotesPerCoin = 5;

float ThicknessOf(bool isCent) {
  return ConfigExtension::GetConfigGameplay().heightCash * (isCent ? kNotesPerCoin : 1);
}

Tween Throw(SceneObject& piece, Vec3 to, float yaw) {
  // A piece can be taken back while it is still flying in, and the old movement would pull against
  // the new one.
  tween::Kill(piece);
  tween::RotateLocal(piece, FromYaw(yaw), kThrowSeconds);
  return TweenFill(piece, piece.Position(), to, kThrowSeconds, kThrowHeight,
                   ConfigExtension::GetConfigGameplay().easeFill);
}

}  // namespace

// Halves go to the even cent in the default rounding mode: 0.125 becomes 0.12 and 0.375 becomes
// 0.38.
float RoundToCents(float dollars) {
  return static_cast<float>(std::nearbyint(static_cast<double>(dollars) * 100) / 100);
}

const CashItemInfo& CashFactory::GetCashTypeInfo(CashItemType type, bool isCent) {
  static std::map<std::pair<CashItemType, bool>, CashItemInfo> cashTypes;
  return cashTypes.try_emplace({type, isCent}, CashItemInfo{type, isCent}).first->second;
}

std::vector<CashItemInfo> CashPayManager::GetListChange(float amount) {
  std::vector<CashItemType> kinds = EnumValues<CashItemType>();
  std::ranges::sort(kinds, std::greater());
  std::vector<CashItemInfo> pieces;
  // Whole cents keep the subtraction exact. 18.40 becomes 1840 and gives 10, 5, three 1s, then 25,
  // 10 and 5 cents. Zero or less gives no pieces.
  int cents = RoundToInt(amount * 100);
  for (const CashItemType kind : kinds) {
    for (; cents >= CentsOf(kind); cents -= CentsOf(kind)) {
      pieces.push_back(CashFactory::GetCashTypeInfo(kind, IsCoin(kind)));
    }
  }
  return pieces;
}

void GiveChange(CashItemInfo piece, SceneObject& start, CashCounterManager& counter) {
  SceneObject& object = Pool::Named(kCashPool).Spawn(EnumName(piece.type));
  GamePlayEvent::SpawnCash.Raise(object, piece.isCent, start, counter.posSpawnCash, counter);
}

void PoolCash::Shown() {
  Listen(GamePlayEvent::SpawnCash, &PoolCash::SpawnCash);
  Listen(GamePlayEvent::DeSpawnCash, &PoolCash::DeSpawn);
  Listen(GamePlayEvent::ClearCash, &PoolCash::ClearCash);
}

CashInCounter& PoolCash::PileOf(const CashCounterManager& counter) {
  return cashInCounters[counter.Object().name];
}

void PoolCash::Announce(Ref<CashCounterManager> counter) {
  // The counter may be gone when a throw ends. The sum includes pieces still in the air.
  if (counter) GamePlayEvent::UpdateGivingScreenCashpayment.Raise(PileOf(*counter).value, *counter);
}

void PoolCash::SpawnCash(Ref<SceneObject> piece, bool isCent, Ref<SceneObject> start,
                         Ref<SceneObject> pileBase, CashCounterManager& counter) {
  CashInCounter& pile = PileOf(counter);
  pile.cashs.push_back(piece);
  // Raised first, so the offset below puts the piece on top of the pile, its own thickness
  // included.
  pile.height += ThicknessOf(isCent);
  pile.value += piece->Get<ObjCash>()->value;

  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  const Vec3 offset{Random::Range(-config.xCashSpawn, config.xCashSpawn), pile.height,
                    Random::Range(-config.zCashSpawn, config.zCashSpawn)};
  piece->SetLocalRotation(kNoRotation);
  piece->SetPosition({start->Position().x, kThrowFromHeight, start->Position().z});
  Throw(*piece, pileBase->Position() + offset, Random::Range(-kMostTurn, kMostTurn))
      .OnComplete(*this, [this, counter = Ref(counter)] { Announce(counter); });
}

void PoolCash::DeSpawn(CashCounterManager& counter) {
  CashInCounter& pile = PileOf(counter);
  if (pile.cashs.empty()) return;
  const Ref<SceneObject> piece = pile.cashs.back();
  const ObjCash& cash = *piece->Get<ObjCash>();
  pile.cashs.pop_back();
  // Has to take off exactly what SpawnCash added. isCash marks a note and isCent a coin, hence the
  // negation.
  pile.height -= ThicknessOf(!cash.isCash);
  pile.value -= cash.value;

  Throw(*piece, PlayerValueManager::Instance()->playerTransform->Position(), 0)
      .OnComplete(*this, [this, piece, counter = Ref(counter)] {
        Pool::Named(kCashPool).Despawn(*piece);
        Announce(counter);
      });
}

void PoolCash::ClearCash(CashCounterManager& counter) {
  // PileOf would create a pile for a counter that has none yet.
  if (!cashInCounters.contains(counter.Object().name)) return;
  CashInCounter& pile = PileOf(counter);
  // Pieces on their way back to the player have left this list already, and the end of their throw
  // returns them to the pool.
  for (const auto& piece : pile.cashs) Pool::Named(kCashPool).Despawn(*piece);
  pile = {};
  Announce(counter);
}

}  // namespace dunholt
