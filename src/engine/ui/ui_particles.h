// Confetti, sparkles and the like among widgets. They run in real time.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace dunholt {

// Particles start anywhere in the widget's rectangle. Pairs are ranges to draw from.
class UiParticles final : public WidgetPart {
 public:
  // Empty for fluttering slips of paper.
  Sprite sprite;
  std::vector<Color> colors{kWhite};
  int burst = 40;
  // Particles a second, for as long as it plays.
  float rate = 0;
  Vec2 lifetime{1.2f, 2};
  Vec2 size{10, 18};
  Vec2 speed{250, 650};
  // Degrees clockwise from straight up.
  Vec2 direction{-50, 50};
  float gravity = 700;
  // The share of its speed that a particle loses each second.
  float drag = 1;
  bool playWhenShown = true;

  void Play();
  // Ends the stream; what is in the air flies on.
  void Stop() { streaming_ = false; }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float spin;
    float lifetime;
    float age = 0;
  };

  void Shown() override;
  void Hidden() override;
  void Paint(Brush& brush) override;
  void Emit();
  Routine Fly();

  std::vector<Particle> particles_;
  RandomSource random_;
  RoutineHandle flying_;
  bool streaming_ = false;
};

}  // namespace dunholt
