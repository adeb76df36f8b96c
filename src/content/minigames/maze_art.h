// The pictures of the arcade maze: the shop after closing time, where a mouse hunts for cheese
// between the shelves and the paper bags have come to life.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace dunholt::maze_art {

// Each is about one cell large, unless it takes a size in cells.
WorldSprite Floor(glm::ivec2 cells);
WorldSprite Shelving(glm::ivec2 cells, int variety);
WorldSprite Gate();
WorldSprite Crumb();
WorldSprite Cheese();

// The mouse faces +x.
std::vector<WorldSprite> MouseRunning();
std::vector<WorldSprite> MouseFainting();

// White where it takes the renderer's tint.
std::vector<WorldSprite> Bag();
std::vector<WorldSprite> CrumpledBag(Color first, Color second);
WorldSprite Eyes(Vec2 looking);

}  // namespace dunholt::maze_art
