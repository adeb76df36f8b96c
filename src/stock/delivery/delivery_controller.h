// Where ordered goods arrive. It turns order lines into boxes, rebuilds the saved boxes, and keeps
// the lists of what lies about, which staff work from.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "stock/boxes/box_types.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class Box;
struct BoxDTO;
struct GameData;
struct ItemCart;

class DeliveryController : public SceneSingleton<DeliveryController> {
 public:
  using Objects = std::vector<Ref<SceneObject>>;

  // General goods, then fruit, frozen and chilled goods; the last is for furniture and decorations.
  Objects spawnBoxTrans;
  Ref<SceneObject> spawnFirstBoxTrans;
  Ref<SceneObject> houseFurnitureSpawnTrans;
  Ref<SceneObject> houseDecorSpawnTrans;
  Ref<SceneObject> boxParent;
  float timeSpawnDuration = 1;

  // Each holds an object at most once: litter, empty boxes, and loose boxes with units.
  Objects garbage;
  Objects boxEmpty;
  Objects boxOutSide;
  // The box made last.
  Ref<SceneObject> newBoxTransform;

  void AddGarbage(SceneObject& litter);
  void RemoveGarbage(SceneObject& litter);
  void AddBoxEmpty(SceneObject& box);
  void RemoveBoxEmpty(SceneObject& box);
  // Does nothing for a box that is gone, empty, carried or in a rack.
  void AddBoxOutSide(SceneObject& box);
  void RemoveBoxOutSide(SceneObject& box);
  // The box no longer lies about: it leaves both lists.
  void ForgetBox(SceneObject& box);
  // Litter and empty boxes that nobody carries.
  int CntGarbage() const;
  // Removes those.
  void CleanGarbage();

  // Each of these makes one box at once.
  Box& SpawnADecorBox(int id, const std::string& name, Vec3 position, Quat rotation);
  Box& SpawnAHouseFurnitureBox(int id, const std::string& name, Vec3 position, Quat rotation);
  // The tutorial's crate of fruit.
  Box& SpawnProductBox();
  // A free storage rack.
  Box& SpawnWarehouseBox();
  // A box that holds a fixture of that kind, at the point where furniture arrives.
  Box& SpawnAFurnitureBox(TypeContain type, ShelfSize size);
  // As many boxes of that product as those units fill, in piles where its deliveries arrive.
  void SpawnProductBoxes(int idProduct, int units);
  // The boxes that stand in that rack, or wait to go back into it, are piled at the first delivery
  // point.
  void TakeOutOfRack(SceneObject& rack, int rackId);
  Vec3 FurniturePoint() const;

  // Names the box after its model and id.
  static void UpdateBoxInfor(Box& box);
  Ref<Box> CheckBoxExistInScene(std::string_view name) const;
  // Moves something that staff cannot reach to the first delivery point.
  void ReSpawnBox(SceneObject& transformBox) const;
  SceneObject& GetPointSpawmFireExiting() const;
  void DeliveryCompleteSound();

 private:
  struct Line;

  void Shown() override;
  void Started() override { LoadAllBox(); }
  void Hidden() override;
  void ApplicationPaused(bool paused) override;
  void ApplicationQuit() override;

  void DeliveryComplete(const ItemCart& line);
  // The timed routines that make the boxes of one order line.
  Routine SpawnProductBox(int number, int id);
  Routine SpawnShelfBox(int number, TypeContain shelfType, ShelfSize shelfSize);
  Routine SpawnDecorBox(int number, int productId, const std::string& decorName, Vec3 position,
                        Quat rotation);
  Routine SpawnHouseFurnitureBox(int number, int productId, const std::string& furnitureName,
                                 Vec3 position, Quat rotation);
  Routine Deliver(BoxDTO box, int number);
  Routine Unload(std::shared_ptr<Line> line);
  void UnloadOne(Line& line, Vec3 offset);
  void UnloadAllAtOnce();
  void FileWhatIsToCome(GameData& stored) const;
  void Settle(Ref<Box> box, int id);

  // Where boxes of that kind arrive, a little above those that came back there last.
  Vec3 PointOf(BoxItemType kind, TypeContain shelfType);
  Routine WatchForStrays();

  Box& MakeBox(BoxDTO record);
  Box& SpawnFrom(const BoxDTO& record);
  void LoadAllBox();
  void Restore(const std::string& key, BoxDTO record);

  // The lines whose boxes are still coming.
  std::vector<std::shared_ptr<Line>> running;
  // The delivery point of the latest delivery.
  int currentSpawnIndex = 0;
  // The boxes that came back from out of the world.
  int strays = 0;
};

}  // namespace dunholt
