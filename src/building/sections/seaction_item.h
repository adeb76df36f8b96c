// A block of the sales floor that has not been bought yet. Opening it hides its object, walls and
// all, and carries the decorations on its walls out to the wall that now bounds the store.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class DecorObject;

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

  // One section step along each axis.
  static constexpr float kStepX = 4.45572f;
  static constexpr float kStepZ = 3.187806f;

  // The wall decorations that hang on it.
  std::vector<Ref<DecorObject>> attachDecor;

  int GetID() const { return id; }
  // Moves each attached decoration to its next wall, by the way it faces, saves it and lets go.
  void CheckDecorPos();
  // Each gives the decoration's new position in its direction, and attaches it there.
  Vec3 GetLastLeftPos(DecorObject& decor);
  Vec3 GetLastRightPos(DecorObject& decor);
  Vec3 GetLastBackPos(DecorObject& decor);
  Vec3 GetLastFrontOfPos(DecorObject& decor);
  void AddSeactionAttach(DecorObject& decor);
  void RemoveSeactionAttach(DecorObject& decor);

 private:
  void Shown() override;
  void Hidden() override;
  void Started() override;
  void TriggerEntered(Collider& other) override;
  Routine EndStartUpCheck();
  Vec3 GetLastPos(DecorObject& decor, Ref<SeactionItem> SeactionItem::*link, Vec3 step,
                  bool shiftsX);

  bool isExtended = false;
};

}  // namespace dunholt
