// The parts of a product box's model: its lid, its covers and its label.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class Animator;
class Image;

// Plays the lid forwards or backwards from wherever it is, to follow the box's open flag.
class BoxAnimation : public Component {
 public:
  Ref<Animator> animator;
  std::string clip;
  float speed = 1;

  bool GetIsOpen() const { return isOpen; }
  void SetIsOpen(bool open);

 private:
  void Shown() override;
  Routine MoveLid();
  void ShowLid();

  bool isOpen = false;
  float clipTime = 0;
  float currentTime = 0;
  RoutineHandle moving;
  // Where the units stand. Nothing in it is drawn while the lid is shut.
  Ref<SceneObject> contents;
};

// One model serves several kinds of shelf, each with its own print.
class CoverBox : public Component {
 public:
  TypeContain typeContain = TypeContain::None;
};

class LabelProduct : public Component {
 public:
  // One for each side that has a label.
  std::vector<Ref<Image>> label;

  void SetLabel(const std::string& labelName);
};

}  // namespace dunholt
