// The cafe's placement panel. It keeps everything on the floor and saves nothing.
#pragma once

#include "building/decor/put_down_position_type.h"
#include "player/placement/ui_rotate_obj.h"

namespace dunholt {

class UIPutDownObjectFloor2 : public UIRotateObj {
 public:
  void SetObjTransform(SceneObject& object) override;
  // The target for a piece that stands or hangs; the panel itself treats all as standing.
  void CheckRayCast(PutDownPositionType type, Vec3 hitPoint);
  // A decoration shelf on the move takes no decorations.
  void CheckShelfDecor();

 private:
  void Created() override;
  void Shown() override;
  void PutDown() override;
  void Cancel() override;
  void Sell() override;
  void CompleteSell() override;

  void End();
};

}  // namespace dunholt
