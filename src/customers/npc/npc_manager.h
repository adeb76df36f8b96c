// Brings customers to the open store, as many as it has room for, and now and then a thief. It also
// rations their litter.
#pragma once

#include <deque>
#include <vector>

#include "framework/singleton.h"
#include "staff/lifting/config_lifting.h"

namespace dunholt {

class NpcConfig;

// How many pieces of customers' litter may lie about at a player level.
int GarbageLimit(int level);

class NpcManager : public SceneSingleton<NpcManager> {
 public:
  // How many others must come before the same person comes again.
  std::size_t diffMax = 0;
  ConfigLifting configLifting;
  // In the pool "NPC".
  std::vector<std::string> thiefTemplates;
  // There is at most one thief in the scene.
  bool isHaveShopLifting = false;

  // Those who are on their way in or inside, in the order they came.
  const std::vector<Ref<NpcConfig>>& NpcConfigs() const { return npcConfigs; }
  int MaxNpc() const { return maxNpc; }
  // By the numbers of counters and waiting points, or with `force` to `maxForce`.
  void SetMaxNpc(int counters, int sizeWaiting, bool force = false, int maxForce = 0);
  // Until the next opening. It also calls off the litter that is yet to drop.
  void StopGenNpc() { StopRoutines(); }
  // Sends a thief about one time in three, unless one is here.
  void SpawnLifting();
  // The customer has begun to leave.
  void ExitMarket(NpcConfig& npcConfig);
  // After a fire.
  void ContinueMarket();

  // Lets the customer drop a piece in a while, if there is not too much already.
  void SpawnGarbage(NpcConfig& npc);
  void StopGarbage(NpcConfig& npcConfig);
  // One piece has been cleared away, or all have.
  void DeSpawnGarbage();
  void CleanGarbage() { cntGarbage = 0; }

 private:
  struct PendingDrop {
    Ref<NpcConfig> customer;
    RoutineHandle routine;
  };

  void Shown() override;
  void Started() override;
  void Frame() override;

  void OpenCloseStore(bool obj);
  Routine SpawnLoop();
  void SpawnNpc();
  int DrawModel();
  Routine RollForThieves();
  Routine DropGarbage(Ref<NpcConfig> npc);

  std::vector<Ref<NpcConfig>> npcConfigs;
  int maxNpc = 5;
  RoutineHandle spawnLoop;
  // The latest model ids.
  std::deque<int> queueChar;

  std::vector<PendingDrop> pendingDrops;
  // Seconds since the last piece was dropped.
  float timeCntGarbage = 0;
  int cntGarbage = 0;
};

}  // namespace dunholt
