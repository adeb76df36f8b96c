/*
 * Maps a sprite's path to the function that paints it. SpriteDefinition and SpriteFolder objects
 * fill one shared registry as they are constructed, and Exists and Paint look the path up afresh
 * on each call. A Sprite can therefore be made before its painter is registered. Emoji sprites go
 * the same way, through a folder that this code registers itself.
 */
#include "engine/ui/sprite.h"

#include <map>

#include "engine/core/log.h"
#include "engine/text/text_bitmap.h"
#include "engine/text/text_layout.h"

namespace dunholt {
namespace {

constexpr std::string_view kEmojiFolder = "Emoji/";

struct Registry {
  // Built on first use, so static definitions elsewhere can register in whatever order they are
  // initialised.
  static Registry& Get() {
    static Registry registry;
    return registry;
  }

  std::map<std::string, SpritePainter> sprites;
  // Several parts of the content may share a folder.
  std::multimap<std::string, std::function<SpritePainter(std::string_view)>> folders;
};

SpritePainter FindPainter(const std::string& path) {
  const Registry& registry = Registry::Get();
  if (const auto found = registry.sprites.find(path); found != registry.sprites.end()) {
    return found->second;
  }
  // An exact path wins over a folder. A folder that gives an empty painter passes the search on to
  // the next match.
  for (const auto& [folder, find] : registry.folders) {
    if (!path.starts_with(folder)) continue;
    if (SpritePainter painter = find(std::string_view(path).substr(folder.size()))) return painter;
  }
  return {};
}

const SpriteFolder kEmoji(std::string(kEmojiFolder), [](std::string_view emoji) {
  return ShapedText(emoji).Missing().empty() ? EmojiPainter(std::string(emoji)) : SpritePainter();
});

}  // namespace

Sprite Sprite::Emoji(std::string_view emoji) {
  return Sprite(std::string(kEmojiFolder).append(emoji));
}

bool Sprite::Exists() const { return static_cast<bool>(FindPainter(path_)); }

Bitmap Sprite::Paint(int pixels) const {
  const SpritePainter painter = FindPainter(path_);
  return painter ? painter(pixels) : Bitmap();
}

SpritePainter EmojiPainter(std::string emoji) {
  return [emoji = std::move(emoji)](int pixels) { return PaintEmoji(emoji, pixels); };
}

SpriteDefinition::SpriteDefinition(std::string path, SpritePainter painter) {
  if (!Registry::Get().sprites.try_emplace(path, std::move(painter)).second) {
    Fail("The sprite {} is defined twice", path);
  }
}

SpriteFolder::SpriteFolder(std::string folder,
                           std::function<SpritePainter(std::string_view)> find) {
  // The slash keeps a folder "Icon" from claiming "Icons/Star".
  if (!folder.ends_with('/')) folder += '/';
  Registry::Get().folders.emplace(std::move(folder), std::move(find));
}

}  // namespace dunholt
