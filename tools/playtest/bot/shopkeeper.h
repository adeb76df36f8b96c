// A bot that runs the store. It reads the game's state, as a person reads the screen, and acts by
// touches alone. Each skill has a source file of its own.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "playtest/player.h"

namespace dunholt {
class Box;
class CashCounterManager;
struct ProductStat;
}  // namespace dunholt

namespace dunholt::playtest {

class Shopkeeper {
 public:
  Shopkeeper(Playthrough& run, Player& player) : run_(run), player_(player) {}

  // These take up the game wherever it stands, and throw when they get nowhere.

  // Until the tutorial's progress changes.
  void PlayLesson();
  // Through the lesson on buying a shelf.
  void PlayTutorial();
  // Ends on a morning, before the store is opened.
  void TradeDays(int days);

 private:
  // The skills are short chores, chosen afresh from the state of the game, so a dialog may break
  // into any of them. One that returns a bool says whether it found something to do.

  // shopkeeper.cpp
  void WorkUntil(const std::function<bool()>& done, void (Shopkeeper::*chore)(), double seconds);
  // Leaves the counter, if need be, walks up to the thing and taps it.
  void Use(SceneObject& thing);
  bool GoDownstairs();
  void Idle() { run_.Wait(0.5); }

  // dialogs.cpp
  bool AnswerDialog();

  // lessons.cpp
  void FollowLesson();
  bool LearnToStock();

  // trading.cpp
  void Trade();
  bool OpenStore();
  bool EndDay();

  // stocking.cpp
  bool EmptyHands();
  bool DropExtinguisher();
  bool FetchBox();
  void PickUp(Box& box);
  void SetPrice();

  // serving.cpp
  bool Serve();
  void TakeCounter(CashCounterManager& counter);
  void LeaveCounter();
  bool Settle(CashCounterManager& counter);

  // tidying.cpp
  bool CollectLoot();
  bool GiveWay();
  bool HireCleaner(float reserve);

  // ordering.cpp
  bool OrderProducts();
  // When there is less than that, from the shop's offers.
  bool TakeCash(float needed);
  void Order(const char* tab, const char* list, const std::vector<std::string>& offers);
  void OpenShop(const char* group, const char* tab);
  void Browse(const char* list, const std::string& widget);

  // expanding.cpp
  bool BuyLicense(float reserve);
  bool BuySection(float reserve);
  bool BuyShelf(float reserve);
  bool UnpackShelf();
  bool PlaceShelf();
  bool GetRegister();
  bool PlaceRegister();

  Playthrough& run_;
  Player& player_;
  // Where the shelf that is being unpacked has been tried.
  std::size_t placesTried_ = 0;
  // Boxes that could not be reached today: wedged in a corner, or hidden from the aim.
  std::set<std::string> boxesOutOfReach_;
  // Compartments that the aim did not reach today: another fixture stands in front of them.
  std::set<std::string> compartmentsOutOfReach_;
  // Dropped money that the bot could not reach.
  std::vector<Ref<SceneObject>> lootOutOfReach_;
  // The day on which the cleaner was last sent for.
  int cleanerSentForOn_ = -1;
};

}  // namespace dunholt::playtest
