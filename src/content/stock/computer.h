// The desk with the store's computer.
#pragma once

namespace dunholt {

class SceneObject;

void AddComputer(SceneObject& store);

}  // namespace dunholt
