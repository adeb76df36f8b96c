// Where cakes are shown: the player's side of a shelf section, and the display areas.
#pragma once

#include <string>

#include "cafe/cakes/cake_product.h"
#include "player/aim/item_raycast.h"

namespace dunholt {

class ShelfSection;
enum class UIButtonType;
enum class UIState;

// A free hand would move the whole shelf and a tray would fill this section: each has its outline.
class PlaceCakeRaycast : public ItemRaycast {
 public:
  // Optional.
  Ref<Outline> shelfHighlight;

  void OnEnter() override;
  void OnExit() override;

 private:
  void Started() override;
  void LoadShelfHE();
};

// Beside a ShelfSection and a PlaceCakeRaycast. Every section hears every signal.
class PlaceCakeController : public Component {
 public:
  void HandleBtnClicked(UIState state, UIButtonType type);
  // Offers the top cake to the tray.
  void PutCake();
  // Takes the cake, if the section is aimed at and has room for it.
  void PlaceCake(Ref<SceneObject> cakeTransform);

 private:
  void Shown() override;

  Ref<ShelfSection> shelfSection;
  Ref<PlaceCakeRaycast> placeCakeRaycast;
};

// Starts full of one cake. Its cakes are for show: neither guests nor the player reach them.
class AreaPlaceCake : public Component {
 public:
  TypeSizeContain typeSizeContain = TypeSizeContain::None;
  std::string cakeTemplate;
  ProductSpots spotPlaceProducts;
  // In the order of their arrival.
  Cakes cakeProducts;

  void CreateCake();
  void RemoveCake(CakeProduct& cake);
  // Does nothing when no place is free.
  void PlaceCake(SceneObject& cakeTransform);
  // The last to arrive; empty when there is none.
  Ref<SceneObject> GetCakeOnAreaPlace() const;

 private:
  void Shown() override;
  void Started() override;
};

}  // namespace dunholt
