// What the templates of single placed pieces share: decorations of the store and furniture of the
// house. Each is one model with a body of its size, which moves as a whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/stock/movable.h"
#include "engine/ui/sprite.h"

namespace dunholt {

// The names of the catalogue's rows that have a model.
template <class Stat, class Name, class Model>
std::vector<std::string> NamesWithModels(const std::vector<Stat>& catalogue, Name Stat::*name,
                                         Model model) {
  std::vector<std::string> names;
  for (const Stat& stat : catalogue) {
    if (model(stat.*name)) names.push_back(stat.*name);
  }
  return names;
}

template <class Stat, class Name>
const Stat* FindNamed(const std::vector<Stat>& catalogue, Name Stat::*name,
                      std::string_view wanted) {
  for (const Stat& stat : catalogue) {
    if (stat.*name == wanted) return &stat;
  }
  return nullptr;
}

// Puts the model on `root`, with its body, shadow and what moving it takes.
void BuildPiece(SceneObject& root, const MeshPtr& mesh, const MovableOptions& options);

// Wall pieces are seen from the front, the rest a little from above.
SpritePainter PiecePicture(MeshPtr mesh, PutDownPositionType type);

}  // namespace dunholt
