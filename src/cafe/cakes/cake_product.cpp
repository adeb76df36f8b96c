/*
 * Takes cakes from the pool and moves them between places, keeping each place's isHaveProduct flag
 * in step with the cake that holds it. A move is Occupy first, then FlyToPlace.
 */
#include "cafe/cakes/cake_product.h"

#include "engine/scene/pool.h"
#include "framework/utils/transform_extension.h"
#include "shell/config/config_gameplay.h"

namespace dunholt {

CakeProduct& CakeProduct::Spawn(std::string_view templateName, SpotPlaceProduct& place) {
  CakeProduct& cake = *Pool::Named(kPool).Spawn(templateName, place.Object()).Get<CakeProduct>();
  ResetLocal(cake.Object());
  cake.Occupy(place);
  return cake;
}

void CakeProduct::InitData(const DB_Cake_Model& model) {
  data = model;
  data.typeCake = TypeCake::Instant;
  data.unitPerOrder = 0;
}

void CakeProduct::Occupy(Ref<SpotPlaceProduct> place) {
  // Released before the new place is claimed, so that occupying the same place again leaves it
  // marked as taken.
  if (spotPlaceProduct) spotPlaceProduct->isHaveProduct = false;
  spotPlaceProduct = place;
  if (place) place->isHaveProduct = true;
}

Tween CakeProduct::FlyToPlace(float turnSeconds) {
  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  SceneObject& object = Object();
  // The tweens below work in local space, so the place must be the parent before they aim at zero.
  object.SetParent(spotPlaceProduct->Object());
  tween::Kill(object);
  TweenLocalFill(object, kZero, config.durationFill, config.heightFill.front(), config.easeFill);
  tween::RotateLocal(object, kNoRotation, turnSeconds);
  return tween::Scale(object, kOne, config.durationFill);
}

ProductSpots PlacesIn(const Component& holder, TypeSizeContain arrangement) {
  return holder.GetInChildren<SpotGrid>()->SpotsOf(arrangement);
}

}  // namespace dunholt
