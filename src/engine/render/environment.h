// The sky and the light that everything is seen in.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace dunholt {

// The defaults are a sunny day.
struct Atmosphere {
  // Towards the sun, or the moon.
  Vec3 sunDirection{-0.45f, 0.72f, -0.53f};
  Color sunlight{0.5f, 0.43f, 0.3f};
  // The ambient light on what faces up, and on what faces down.
  Color skyLight{0.68f, 0.72f, 0.82f};
  Color groundLight{0.62f, 0.57f, 0.54f};
  Color zenith = Color::Hex(0x4f9fe8);
  // Also the colour of the haze.
  Color horizon = Color::Hex(0xd6ecf5);
  Color clouds = kWhite;
  // 0..1: how far windows and lamps are lit, the stars are out and the sun is a moon.
  float night = 0;

  // 0..24: dawn at 6, sunset at 19.5, night from 21.
  static Atmosphere AtHour(float hour);
  static Atmosphere Blend(const Atmosphere& a, const Atmosphere& b, float t);
};

// The one that was shown last lights the world; without one it is a sunny day.
class Environment : public Component {
 public:
  Atmosphere atmosphere;
  // Scales the sunlight.
  float sunIntensity = 1;
  // Haze begins at the first distance and hides everything at the second.
  float hazeStart = 30;
  float hazeEnd = 260;
  // 0..1.
  float cloudCover = 0.45f;
  // Upright surfaces darken softly towards this height, where they meet the ground.
  float groundLevel = 0;

 protected:
  void Shown() override;
  void Hidden() override;
};

// A room that its own lamps keep bright at every hour, and whose light spills out at night. The
// nearest few are used. Let the box end inside the walls, the floor and the ceiling.
class IndoorLight : public Component {
 public:
  explicit IndoorLight(Bounds localBox = {}) : box(localBox) {}

  // In the object's space; it stays aligned with the world's axes.
  Bounds box;
  Color color{1, 0.985f, 0.95f};

 protected:
  void Shown() override;
  void Hidden() override;
};

// A pool of light at night, such as a street lamp's. The nearest few are used.
class NightLight : public Component {
 public:
  // Added to the night's light right beside it.
  Color color{1.5f, 1.1f, 0.45f};
  float range = 8;

 protected:
  void Shown() override;
  void Hidden() override;
};

}  // namespace dunholt
