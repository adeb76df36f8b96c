// One cake, and the signals by which trays, shelf sections and display areas hand it over.
#pragma once

#include "cafe/cakes/db_cake.h"
#include "stock/products/product_spots.h"

namespace dunholt {

class CakeProduct : public Component {
 public:
  static constexpr char kPool[] = "Cakes";

  DB_Cake_Model data;
  // The place that it stands on, or is flying to.
  Ref<SpotPlaceProduct> spotPlaceProduct;

  // A cake from the pool, standing on the place and holding it.
  static CakeProduct& Spawn(std::string_view templateName, SpotPlaceProduct& place);

  // Copies all but the cake's type and the size of an order.
  void InitData(const DB_Cake_Model& model);
  // Gives up its place and holds this one, or none. It does not move.
  void Occupy(Ref<SpotPlaceProduct> place);
  // Along an arc. The tween ends when it has landed.
  Tween FlyToPlace(float turnSeconds);
};

using Cakes = std::vector<Ref<CakeProduct>>;

// The places of one arrangement in a tray, a section or a display area.
ProductSpots PlacesIn(const Component& holder, TypeSizeContain arrangement);

class CakeControllerManager : public SceneSingleton<CakeControllerManager> {
 public:
  // The tray in the hand offers its last cake, or none, to the section that is aimed at.
  Event<Ref<SceneObject>> FillCake;
  // The section that is aimed at offers its top cake, or none, to the tray in the hand.
  Event<Ref<SceneObject>> GetCake;
  // The cake has found a place on a tray.
  Event<CakeProduct&> RemoveCakeOnAreaPlace;
  // The cake has found a place in a section or on a display area.
  Event<CakeProduct&> RemoveCakeOnTray;

  const DB_Cake& dbCake = ConfigExtension::GetDBCake();

  const DB_Cake_Model& GetCakeModel(int id) const { return dbCake.GetModel(id); }
};

}  // namespace dunholt
