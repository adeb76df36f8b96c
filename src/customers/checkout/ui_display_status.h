// The HUD's sign that says whether the store is open.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace dunholt {

class Image;

class UIDisplayStatus : public Component {
 public:
  Sprite openSprite;
  Sprite closedSprite;
  // Siblings that mark its two places.
  Ref<SceneObject> openStoreTrans;
  Ref<SceneObject> closedStoreTrans;
  Ref<Image> image;

 private:
  void Shown() override;
  void IsOpen(bool isOpen);
};

}  // namespace dunholt
