// Notes and coins: their kinds, how an amount is split into them, and the piles of change.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "framework/singleton.h"

namespace dunholt {

class CashCounterManager;

// By worth in cents. The names are those of the pieces in their pool.
DUNHOLT_ENUM(CashItemType, Dollar1 = 100, Dollar5 = 500, Dollar10 = 1000, Dollar20 = 2000,
             Dollar50 = 5000, Cent1 = 1, Cent5 = 5, Cent10 = 10, Cent25 = 25, Cent50 = 50);

inline constexpr const char* kCashPool = "Cashs";

constexpr int CentsOf(CashItemType type) { return static_cast<int>(type); }
constexpr bool IsCoin(CashItemType type) { return CentsOf(type) < 100; }

// To two decimals, halves to the even neighbour.
float RoundToCents(float dollars);

struct CashItemInfo {
  CashItemType type;
  bool isCent;
};

namespace CashFactory {
// One shared record per kind.
const CashItemInfo& GetCashTypeInfo(CashItemType type, bool isCent);
}  // namespace CashFactory

namespace CashPayManager {
// The fewest pieces, largest first.
std::vector<CashItemInfo> GetListChange(float amount);
}  // namespace CashPayManager

// Takes a piece from the pool and throws it from `start` onto the counter's pile.
void GiveChange(CashItemInfo piece, SceneObject& start, CashCounterManager& counter);

// On every pooled note and coin.
class ObjCash : public Component {
 public:
  // Otherwise it is a coin.
  bool isCash = false;
  float value = 0;
};

struct CashInCounter {
  float height = 0;
  float value = 0;
  // Bottom first.
  std::vector<Ref<SceneObject>> cashs;
};

// Keeps one pile for each counter.
class PoolCash : public SceneSingleton<PoolCash> {
 public:
  void ClearCash(CashCounterManager& counter);

 private:
  void Shown() override;
  void SpawnCash(Ref<SceneObject> piece, bool isCent, Ref<SceneObject> start,
                 Ref<SceneObject> pileBase, CashCounterManager& counter);
  void DeSpawn(CashCounterManager& counter);
  CashInCounter& PileOf(const CashCounterManager& counter);
  void Announce(Ref<CashCounterManager> counter);

  // By the name of the counter's object.
  std::map<std::string, CashInCounter> cashInCounters;
};

}  // namespace dunholt
