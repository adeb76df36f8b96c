// Keeps the walkable mesh in step with the furniture, and says what stands on it.
#pragma once

#include "framework/singleton.h"

namespace dunholt {

class NavSurface;

class NavMeshControl : public SceneSingleton<NavMeshControl> {
 public:
  Ref<NavSurface> surface;

  // Whether one can walk to right under, or over, the object.
  bool IsOnNavMesh(const SceneObject& obj) const;

 private:
  void Shown() override;
  void BuildNavMesh();
};

}  // namespace dunholt
