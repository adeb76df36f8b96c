// The note or the card that a customer holds out, for the player to tap or a cashier to take.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class BoxCollider;
class CashCounterManager;
class NpcConfig;
class Outline;

// Beside a BoxCollider on layers::kCheckout, under the customer. It must be active when the model
// is loaded: it then registers with the customer and hides itself.
class CashRaycast : public Component {
 public:
  explicit CashRaycast(bool cash) : isCash(cash) {}

  // Otherwise it is the card.
  const bool isCash;

  // Where its owner pays.
  Ref<CashCounterManager> Counter() const;
  // Hands it over.
  void OnTarget();

 private:
  void Created() override;
  void Shown() override;
  void Hidden() override;
  Routine HandOut();
  void Shrink();
  void FlyToTerminal();
  void MoneySound();

  Ref<Outline> highlightEffect;
  Ref<BoxCollider> boxCollider;
  Ref<NpcConfig> config;
  // What holds it until it is handed over.
  Ref<SceneObject> hand;
  bool isNpcPayment = false;
};

}  // namespace dunholt
