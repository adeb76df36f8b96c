// The base of everything that the player can place and that keeps a record in the save.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

enum class ObjectType;

class ItemBase : public Component {
 public:
  ObjectType objectType{};

  // Refills the item's record, if it has one.
  virtual void SaveData() {}
};

}  // namespace dunholt
