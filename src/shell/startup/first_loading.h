// The first scene: it runs its bar down, starts the services that everything else relies on, and
// hands over to the scene "Loading". No service can keep it waiting for more than a few seconds.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class Slider;
class Text;

class FirstLoading final : public Component {
 public:
  // Raised once in a run, when analytics and the remote values are as ready as they will get.
  static inline Event<> OnFinishedInitialize;

  // Runs from the value that it has to 0, while the label shows 20 times that value.
  Ref<Slider> loadingSlider;
  Ref<Text> loadingText;

 private:
  void Started() override { StartRoutine(StartUp()); }
  void Destroyed() override { OnFinishedInitialize.Clear(); }

  Routine StartUp();
  Tween RunBarDown();
};

}  // namespace dunholt
