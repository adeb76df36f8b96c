/*
 * Spawns customers on a timer while the store is open and fewer than maxNpc are present, rolls for
 * a thief on a second timer, and limits the garbage that customers drop. OpenCloseStore starts
 * both loops, once from the saved open flag and later from the event. The parts meet in
 * npcConfigs: SpawnNpc adds a customer, SpawnLoop compares the size with maxNpc, and ExitMarket
 * takes the customer out and calls off its pending drop. The spawn loop goes on while the store is
 * closed and merely skips its spawns.
 */
#include "customers/npc/npc_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "customers/navigation/graph.h"
#include "customers/npc/npc_config.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/pool.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/collections.h"
#include "framework/utils/waiting.h"
#include "shell/config/config_gameplay.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "staff/lifting/lifting_manager.h"
#include "staff/spawm_object_manager.h"

namespace dunholt {
namespace {

constexpr float kResumeDelay = 1;
constexpr int kCustomersPerCounter = 3;
constexpr int kLessonCustomers = 3;

constexpr float kThiefInterval = 15;
// Of a roll of 0 to 99.
constexpr int kHighestHonestRoll = 65;
constexpr int kFirstLitterLevel = 5;
constexpr int kSoonestDrop = 15;
constexpr int kLatestDrop = 29;

const ConfigGameplay& Config() { return ConfigExtension::GetConfigGameplay(); }

// The count includes the new customer, because SpawnNpc adds it to npcConfigs first. The first
// therefore wants 1 product, the second 3 and any further one 2.
int LessonBasketSize(std::size_t customersPresent) {
  if (customersPresent == 1) return 1;
  return customersPresent == 2 ? 3 : 2;
}

}  // namespace

int GarbageLimit(int level) {
  // Integer division lifts the limit by 5 every ten levels once it passes 20: levels 5 to 19 give
  // 20, level 20 gives 25 and level 37 gives 30. At a limit of 0, SpawnGarbage always returns
  // early.
  return level < kFirstLitterLevel ? 0 : std::max(20, 5 * (level / 10) + 15);
}

void NpcManager::Shown() { Listen(GamePlayEvent::OpenOrCloseMarket, &NpcManager::OpenCloseStore); }

void NpcManager::Started() {
  maxNpc = Config().npcMaxQuantity;
  // Starts with the full interval already elapsed, so the first piece need not wait for it.
  timeCntGarbage = Config().timeBetweenGarbage;
  StartRoutine(WaitForSeconds(
      kResumeDelay, [this] { OpenCloseStore(DataManager::Instance()->DayGameplayPrefs().open); }));
}

void NpcManager::Frame() { timeCntGarbage += Time::Delta(); }

void NpcManager::OpenCloseStore(bool obj) {
  if (!GameManager::Instance()->CheckPayment1Complete()) maxNpc = kLessonCustomers;
  if (!obj) return;
  StartRoutine(WaitForEndOfFrame([this] {
    // Tested at the end of the frame, not when the event arrives, so two openings in one frame
    // still start a single pair of loops.
    if (spawnLoop.IsRunning()) return;
    spawnLoop = StartRoutine(SpawnLoop());
    StartRoutine(RollForThieves());
  }));
}

void NpcManager::SetMaxNpc(int counters, int sizeWaiting, bool force, int maxForce) {
  // With 2 counters and 5 waiting points this gives 3 * 2 + 5 / 2 + 1 = 9, as the halving rounds
  // down.
  maxNpc = force ? maxForce : kCustomersPerCounter * counters + sizeWaiting / 2 + 1;
}

Routine NpcManager::SpawnLoop() {
  co_await NextFrame();
  while (true) {
    const DayGameplayPrefs& day = DataManager::Instance()->DayGameplayPrefs();
    if (std::ssize(npcConfigs) < maxNpc && day.open && !day.isEndDay) SpawnNpc();
    co_await Seconds(Config().timeSpawnNpc);
  }
}

void NpcManager::SpawnNpc() {
  const auto game = GameManager::Instance();
  const Graph& graph = *Graph::Instance();
  // During the lessons nobody should have to wait for customers to come down the street.
  const Ref<SceneObject> start =
      game->CheckPayment2Complete() ? graph.nodes.at(Graph::DrawFarNode()) : graph.NearNode();
  NpcConfig& npc =
      *Pool::Named(NpcConfig::kPool)
           .Spawn(fmt::format("Char_{}", DrawModel()), start->Position(), kNoRotation, Object())
           .GetInChildren<NpcConfig>();
  npcConfigs.push_back(npc);
  if (!game->CheckPayment1Complete()) npc.sizeTut = LessonBasketSize(npcConfigs.size());
  npc.SetWaypoints(graph.FindPath(start, graph.StoreNode()));
}

int NpcManager::DrawModel() {
  std::vector<int> rested;
  // Ids run from 1 to IDPickMax - 1. With ids 1 to 4 and diffMax 2, after models 3 and 1 the next
  // is drawn from 2 and 4.
  for (int id = 1; id < Config().IDPickMax; ++id) {
    if (!Contains(queueChar, id)) rested.push_back(id);
  }
  // With every model among the latest ones, drawing again until one is not would never end.
  const int idPick = rested.empty() ? queueChar.front() : Random::Pick(rested);
  queueChar.push_back(idPick);
  while (queueChar.size() > diffMax) queueChar.pop_front();
  return idPick;
}

Routine NpcManager::RollForThieves() {
  while (true) {
    co_await Seconds(kThiefInterval);
    DayGameplayPrefs& day = DataManager::Instance()->DayGameplayPrefs();
    const int level = DataManager::Instance()->UserPrefs().level;
    // Goes on polling instead of ending, since the player's level can still rise above levelSpawn
    // during the day.
    if (day.cntLifting >= configLifting.maxLifting || level <= configLifting.levelSpawn) continue;
    if (day.isEndDay || !day.open) co_return;
    SpawnLifting();
    ++day.cntLifting;
  }
}

void NpcManager::SpawnLifting() {
  // Rolls 0 to 65 send nobody, which leaves 34 of 100 for a thief.
  if (isHaveShopLifting || Random::Range(0, 100) <= kHighestHonestRoll) return;
  isHaveShopLifting = true;
  const int pathId = Graph::DrawFarNode();
  const Vec3 start = Graph::Instance()->nodes.at(pathId)->Position();
  Pool::Named(LiftingManager::kPool)
      .Spawn(Random::Pick(thiefTemplates), start, kNoRotation)
      .Get<LiftingManager>()
      ->ScheduleOnInit(pathId);
}

void NpcManager::ExitMarket(NpcConfig& npcConfig) {
  // A customer that is no longer listed is ignored, so a repeated call does nothing.
  if (RemoveFirst(npcConfigs, Ref(npcConfig))) StopGarbage(npcConfig);
}

void NpcManager::ContinueMarket() {
  for (const auto& npc : npcConfigs) npc->ContinueMarket();
}

void NpcManager::SpawnGarbage(NpcConfig& npc) {
  if (cntGarbage >= GarbageLimit(DataManager::Instance()->UserPrefs().level)) return;
  // The interval clock restarts when a piece really drops, not here, so several customers can have
  // a drop pending at once.
  if (timeCntGarbage < Config().timeBetweenGarbage) return;
  pendingDrops.push_back({npc, StartRoutine(DropGarbage(npc))});
}

Routine NpcManager::DropGarbage(Ref<NpcConfig> npc) {
  co_await Seconds(Random::Range(kSoonestDrop, kLatestDrop + 1));
  // Up to 29 seconds have passed, so the customer's state is checked now and not when the drop was
  // planned.
  if (!npc->IsFinished() || !npc->IsShown()) co_return;
  timeCntGarbage = 0;
  ++cntGarbage;
  if (const Ref<SpawmObjectManager> spawner = SpawmObjectManager::Instance()) {
    spawner->SpawnGarbageAtPosition(npc->Object().Position() + kUp);
  }
}

void NpcManager::StopGarbage(NpcConfig& npcConfig) {
  for (const PendingDrop& drop : pendingDrops) {
    if (drop.customer == Ref(npcConfig)) drop.routine.Stop();
  }
  // Also sweeps out drops of other customers that have run to their end, which nothing else
  // removes from the list.
  std::erase_if(pendingDrops, [](const PendingDrop& drop) { return !drop.routine.IsRunning(); });
}

// Stays at 0 when CleanGarbage has already reset the count before a piece reports its removal.
void NpcManager::DeSpawnGarbage() { cntGarbage = std::max(0, cntGarbage - 1); }

}  // namespace dunholt
