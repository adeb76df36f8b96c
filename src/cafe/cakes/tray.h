// A tray: an object with a body, a box collider and the three components below. The player carries
// it, moves cakes between it and the shelves, and throws it.
#pragma once

#include "cafe/cakes/cake_product.h"
#include "player/aim/item_raycast.h"

namespace dunholt {

class BoxCollider;
class RigidBody;
enum class UIButtonType;
enum class UIState;

class TrayRaycast : public ItemRaycast {
 public:
  bool IsPickUp() const { return _pickUp; }

  void OnEnter() override;
  void OnExit() override;
  // Picks it up, if it is aimed at and the hand is empty.
  void Selected(int k) override;
  // Does nothing unless it is in the hand.
  void ThrowTray();

 private:
  void Started() override;

  bool _pickUp = false;
  Ref<RigidBody> _rigidbody;
  Ref<BoxCollider> _boxCollider;
};

class TrayFillProduct : public Component {
 public:
  static constexpr int kWholeOrder = -1;

  TypeSizeContain typeSizeContain = TypeSizeContain::None;
  // With trayGetProduct it starts with a whole order of the cake idProduct.
  int idProduct = 0;
  bool trayGetProduct = false;
  ProductSpots spotPlaceProducts;
  // In the order of their arrival.
  Cakes cakeProducts;

  // The last to arrive; empty when there is none.
  Ref<SceneObject> GetCake() const;
  // Takes the cake from wherever it stands, if a place is free.
  void PutCake(Ref<SceneObject> cakeTransform);
  void RemoveCakeTray(CakeProduct& cake);
  // Fills an empty tray with at most one order of a cake, in that cake's arrangement.
  void LoadProducts(int idCake, int quantity) { CreateCakeByID(idCake, quantity); }
  void CreateCakeByID(int idCake, int quantity);

 private:
  void Shown() override;
  void Started() override;
};

class TrayController : public Component {
 public:
  void HandleBtnClicked(UIState state, UIButtonType type);
  void HandleBtnHolding(UIState state, UIButtonType type, bool holding);
  void SelectTray() { trayRaycast->Selected(0); }

 private:
  void Shown() override;
  Routine Put();
  Routine Fill();

  Ref<TrayRaycast> trayRaycast;
  Ref<TrayFillProduct> trayFillProduct;
  bool onFill = false;
  // What a section has offered in this frame.
  Ref<SceneObject> _cake;
};

}  // namespace dunholt
