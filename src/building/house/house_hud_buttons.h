// The house's two buttons on the HUD: the materials that the player holds, and the running stage.
#pragma once

#include "building/house/house_material_type.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace dunholt {

class Button;
class Image;

// Pooled as "Items UI/IconMaterialSpawn".
class IconMaterialSpawn : public Component {
 public:
  Ref<Image> matIcon;

  void LoadMatIcon(HouseMaterialType matType);
};

class BtnMaterialView : public Component {
 public:
  Ref<Button> btn;
  // Where the icons of a gain land, and where they start unless they come from the world.
  Ref<SceneObject> matIconTrans;
  Ref<SceneObject> matIconSpwanTrans;
  // The side of the square in which they appear, in units.
  float squareSpawnsSize = 0;
  // Half of the first is an icon's rest before it flies; over the second they all appear.
  float durationAnim = 0;
  float durationSpawnIcon = 0;

  // Three icons at most, whatever the amount.
  void AddMat(HouseMaterialType matType, Ref<SceneObject> spawn, int amount);

 private:
  void Started() override;
  Routine SpawnIcons(HouseMaterialType matType, Vec3 start, int count);
  void Fly(SceneObject& icon);
  void Land(SceneObject& icon);

  RandomSource chance_;
};

// Fills while a stage is built, and then opens the news of it. It hides itself when there is
// neither.
class BtnBuildingProcess : public Component {
 public:
  Ref<Button> btn;
  Ref<Image> processFill;
  // Draws the eye while it can be tapped.
  Ref<SceneObject> readyMark;

  void CheckState();
  void ShowPopupToHouseView();

 private:
  void Created() override;
  void Shown() override { CheckState(); }
  void Frame() override;
  void SetReady(bool ready);

  float totalSecond = 0;
  bool underConstruction = false;
};

}  // namespace dunholt
