// Particle effects in the world. They run with or without a display.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace dunholt {

enum class ParticleShape : std::uint8_t { Puff, Disc, Star, Square };

// What an emitter throws. Start from a preset and change what differs.
struct ParticleStyle {
  ParticleShape shape = ParticleShape::Puff;
  // So many at the start, then so many a second for `duration` seconds, or until stopped if it
  // loops.
  int burst = 0;
  float rate = 0;
  float duration = 0;
  bool loops = false;
  // Each particle's life, speed and size are up to `variation` less than these.
  float life = 1;
  float speed = 1;
  float size = 0.1f;
  float variation = 0.4f;
  // The size at the end of its life, as a multiple of the first.
  float growth = 1;
  // In the object's space, and the half angle of the cone around it: 180 is every way.
  Vec3 direction = kUp;
  float spread = 180;
  // Of the ball that they start in.
  float radius = 0;
  // Downwards; negative rises.
  float gravity = 0;
  float drag = 0;
  // Degrees a second, at most.
  float spin = 0;
  // Each takes one of these, and over its life is multiplied more and more by `fadeTo`.
  std::vector<Color> colors{kWhite};
  Color fadeTo = kWhite.WithAlpha(0);
  // 0 covers what is behind; 1 adds light to it.
  float glow = 0;

  static ParticleStyle Sparkles();
  static ParticleStyle Confetti();
  static ParticleStyle Dust();
  static ParticleStyle Splash();
  // These three loop. Spray goes along +z.
  static ParticleStyle Smoke();
  static ParticleStyle Fire();
  static ParticleStyle Spray();
};

struct Particle {
  Vec3 position;
  // Where it was a frame ago, for whoever tests what it hits.
  Vec3 previous;
  Vec3 velocity;
  Color color;
  float size;
  float angle;
  float spin;
  float age;
  float life;
};

// Particles live in the world's space and scale with the object. Hiding it stops and clears it.
class ParticleEmitter : public Component {
 public:
  explicit ParticleEmitter(ParticleStyle style = {}, bool playWhenShown = false);

  ParticleStyle style;
  bool playWhenShown;

  // Does nothing while it is emitting, or hidden.
  void Play();
  // Emits no more; those in the air live on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  void Restart();
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }

 protected:
  void Shown() override;
  void Hidden() override;

 private:
  friend class ParticleWorld;

  void Advance(float seconds);
  void Emit(int count);

  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace dunholt
