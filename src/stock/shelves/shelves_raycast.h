// What a sales shelf does while one of its compartments is aimed at.
#pragma once

#include "player/aim/item_raycast.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

// Beside each compartment's AreaStorage.
class ShelvesRaycast : public ItemRaycast {
 public:
  ShelvesRaycast() : ItemRaycast(ObjectType::Shelf) {}

  TypeContain shelfType = TypeContain::None;

  void OnEnter() override;
  void OnExit() override;
  // The model of the shelf's present level, which is outlined for a free hand.
  void SetShelfHE(SceneObject& shelf);

 private:
  void Created() override;
  void ShowHints() const;

  Ref<Outline> shelfHighlightEffect;
};

}  // namespace dunholt
