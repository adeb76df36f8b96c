// Pictures for widgets. A sprite is only a name; its pixels are painted when it is first drawn, at
// about the size at which it is seen, so a game without a display never paints any.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace dunholt {

class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string path) : path_(std::move(path)) {}
  // Needs no registration.
  static Sprite Emoji(std::string_view emoji);

  const std::string& Path() const { return path_; }
  explicit operator bool() const { return !path_.empty(); }
  bool operator==(const Sprite&) const = default;

  // Whether anything is registered under the path.
  bool Exists() const;
  // Empty for a sprite that does not exist.
  Bitmap Paint(int pixels) const;

 private:
  std::string path_;
};

// Paints a picture whose longer side is about `pixels` long.
using SpritePainter = std::function<Bitmap(int pixels)>;

SpritePainter EmojiPainter(std::string emoji);

// Registers one sprite: `const SpriteDefinition kBait("Fishing/Bait", EmojiPainter("🪱"));`.
struct SpriteDefinition {
  SpriteDefinition(std::string path, SpritePainter painter);
};

// Registers every sprite below a folder such as "Products Icon/". `find` gets the rest of the path
// and gives an empty painter for a name that it does not know.
struct SpriteFolder {
  SpriteFolder(std::string folder, std::function<SpritePainter(std::string_view name)> find);
};

}  // namespace dunholt
