// The rows of a storage rack. A row holds closed boxes of one product and one model, side by side.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "stock/boxes/box_types.h"

namespace dunholt {

class Box;
class Image;
class Shelf;
class ShelfCompartment;
class Text;

class SpotBoxInShelf : public Component {
 public:
  BoxType boxType = BoxType::None;
  bool isHaveBox = false;
};

// A row's label: the product's picture and "2/6".
class TagInStorage : public Component {
 public:
  Ref<Image> iconItem;
  Ref<Text> quanlityText;
  Ref<SceneObject> groupObj;
  int quanlityMax = 0;

  void UpdateBoxInStorage(int quanlity);
  void ActiveGroup(bool active, int idProduct);
};

class BoxInStorage : public Component {
 public:
  static constexpr int kNoProduct = -1;

  Ref<TagInStorage> tagInStorage;
  // What the player aims at.
  Ref<Collider> boxCollider;
  // Its floor is centred on this object. Boxes stand in it with their ends to the front.
  Vec3 room = kOne;

  int idProduct = kNoProduct;
  BoxType boxType = BoxType::None;
  // In the order of arrival.
  std::vector<Ref<Box>> boxs;

  // Stores the box, or refuses it with a notice. `callback` runs at once when it is accepted.
  void PutInShelf(Box& box, const std::function<void()>& callback, bool isStaff);
  // The oldest; empty when there is none.
  Ref<Box> GetBox() const;
  bool SlotAvailable() const;
  bool RowAvailable() const { return idProduct == kNoProduct || SlotAvailable(); }

 private:
  using Slots = std::vector<Ref<SpotBoxInShelf>>;

  void Created() override;
  void Shown() override;
  void Started() override;

  void PutInHand(Box& box);
  void DeleteBox(Box& box);
  void LoadData(Box& box, int idShelf, int row);

  const Slots& SlotsFor(const Box& box);
  bool HoldsOtherThan(const Box& box) const;
  Ref<SpotBoxInShelf> FreeSlotFor(const Box& box);
  void Seat(Box& box, SpotBoxInShelf& slot);
  void ResetIfEmpty();
  void RecordCount();

  // Made for a model when the row is first offered one.
  std::map<BoxType, Slots> slotsByModel;
  // Those of the present model.
  Slots spots;
  int idRow = 0;
  Ref<ShelfCompartment> shelfCompartment;
  Ref<Shelf> shelf;
};

class WarehouseShelf : public Component {
 public:
  // In the order of the rack's compartments.
  std::vector<Ref<BoxInStorage>> Rows;
};

}  // namespace dunholt
