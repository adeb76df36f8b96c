// The sign at the door, which opens and closes the store.
#pragma once

#include "player/aim/item_raycast.h"

namespace dunholt {

class StatusMarketRaycast : public ItemRaycast {
 public:
  StatusMarketRaycast() : ItemRaycast(ObjectType::Store) {}

  // The board that turns, and its two faces. It hangs there once the first price is set.
  Ref<SceneObject> status;
  Ref<SceneObject> open;
  Ref<SceneObject> closed;
  // The tutorial's.
  Ref<SceneObject> arrow;

  void OnEnter() override;
  void OnExit() override;
  void Selected(int k) override;

 private:
  void Created() override;
  void Shown() override;

  void OpenOrCloseMarket(bool x);
  void CheckArrowStatus();
  Routine DrawAttention();
  void SetFaceOutlines(bool highlighted, Color ofOpen, Color ofClosed);

  bool isOpen = false;
  Ref<Outline> highlightEffectOpen;
  Ref<Outline> highlightEffectClosed;
};

}  // namespace dunholt
