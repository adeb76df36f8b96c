// What one person looks like, and the meshes that are made from it.
#pragma once

#include <optional>
#include <string>

#include "engine/render/mesh.h"

namespace dunholt::people {

enum class Hair { Short, Parted, Quiff, Balding, Curls, Bob, Long, Ponytail, Bun, Pigtails };
enum class Beard { None, Moustache, Full };
enum class Eyewear { None, Glasses, Shades, Mask };
enum class Hat { None, Cap, Beanie, SunHat, HardHat, PeakedCap, Headband };
enum class Top {
  Plain,
  Stripes,
  Collar,
  Jacket,
  Suit,
  Hoodie,
  Overalls,
  Apron,
  SafetyVest,
  Uniform
};
enum class Sleeves { Short, Long };
enum class Legs { Trousers, Shorts, Skirt };

struct Look {
  // Unique: a person's mesh is made once and kept under it.
  std::string name;
  bool isMale = false;
  Color skin;
  // 1 is slim and 1.3 stout.
  float build = 1;
  Hair hair = Hair::Short;
  Color hairColor;
  Beard beard = Beard::None;
  Eyewear eyewear = Eyewear::None;
  Hat hat = Hat::None;
  Color hatColor;
  Top top = Top::Plain;
  Color topColor;
  // Of stripes, a collar, a tie, the shirt under a jacket, or what is worn over the top.
  Color trimColor;
  Sleeves sleeves = Sleeves::Long;
  Legs legs = Legs::Trousers;
  Color legColor;
  Color shoeColor;
  std::optional<Color> gloves{};
};

// Skinned to the bones of skeleton.h, with a far version.
MeshPtr BodyMesh(const Look& look);
// Head and shoulders, smiling.
MeshPtr BustMesh(const Look& look);

}  // namespace dunholt::people
