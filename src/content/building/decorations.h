// The store's decorations: their templates in the pool "Decors", their pictures, the decoration
// shelves, and the manager that keeps the placed ones.
#pragma once

namespace dunholt {

class SceneObject;

void AddDecorations(SceneObject& store);

}  // namespace dunholt
