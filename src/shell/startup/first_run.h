// The two parts of the store scene that finish a start: the seeding of a new game, and the offer to
// restore a better game from the cloud.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

// Gives a new game its two shelves, its register and its money, once per device. At every start it
// then pays out grants that were left waiting.
class ResourceStart : public Component {
 public:
  Ref<SceneObject> shelfTransform1;  // the big shelf
  Ref<SceneObject> shelfTransform2;  // the small fruit stand
  Ref<SceneObject> cashRegisterTransform;

 private:
  void Started() override;

  Routine Run();
  void PlaceFixtures();
  void GrantStartingBalances();
};

class CheckRecoveryData : public Component {
 private:
  void Started() override;

  Routine Run();
};

}  // namespace dunholt
