// A fire, which grows for a minute and then destroys a shelf unless it is put out.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class DestroyFire : public Component {
 public:
  // Seconds.
  static constexpr int timeMax = 60;

  // The flame, and what it grows towards: more by scaleIncrement every second.
  Ref<SceneObject> effectFire;
  Vec3 targetScale = kOne;
  Vec3 scaleIncrement{0.1f};
  float smoothTime = 0.3f;

  // How many charges it takes by now.
  int TimeIngredient() const;
  // The spray has hit it, so the next second does not count.
  void Dampen() { isDampened = true; }
  void PutOut();

 private:
  void Created() override;
  Routine Burn();

  // Seconds burnt, from 1.
  int timeIndex = 0;
  bool isDampened = false;
};

}  // namespace dunholt
