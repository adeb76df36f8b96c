// A block of the sales floor that has not been bought yet. Opening it hides its object, walls and
// all.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class SeactionItem : public Component {
 public:
  // From 1; the first room is 0.
  int id = 0;
  // Neighbours, named as one who enters the shop sees them: left is +x and back is -z.
  Ref<SeactionItem> leftSeaction;
  Ref<SeactionItem> rightSeaction;
  Ref<SeactionItem> backSeaction;
  Ref<SeactionItem> forwardSeaction;
  // The floor and ceiling behind the walls, which are not worth drawing until the section opens.
  Ref<SceneObject> interior;

  int GetID() const { return id; }
  // TODO(building/decor): attachDecor, Add/RemoveSeactionAttach, CheckDecorPos and GetLast...Pos.

 private:
  void Shown() override;
  void Hidden() override;
  void Started() override;
  void TriggerEntered(Collider& other) override;
  Routine EndStartUpCheck();

  bool isExtended = false;
};

}  // namespace dunholt
