// The player at a counter: its camera has the view, and taps go to where the finger is.
#pragma once

#include "framework/layers.h"
#include "framework/singleton.h"
#include "player/control/state_machine.h"

namespace dunholt {

class CashCounterManager;

class IdentifyPayment : public SceneSingleton<IdentifyPayment> {
 public:
  float distanceRaycast = 5;
  LayerMask layerMask = MaskOf(layers::kCheckout);

  // Each frame at a counter.
  void OnUpdate();

 private:
  void Shown() override;
  void SetLook(bool look) { isLook = look; }

  bool isLook = false;
};

class PaymentState : public Component, public IState {
 public:
  Ref<SceneObject> player;
  Ref<IdentifyPayment> identifyPayment;

  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override { identifyPayment->OnUpdate(); }

 private:
  void SetBodyPresent(bool present);
  void StandAt(const SceneObject& place);

  Ref<CashCounterManager> cashCounter;
  Tween stepBehind;
};

}  // namespace dunholt
