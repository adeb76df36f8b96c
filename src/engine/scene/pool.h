// Named pools of objects that are hidden and reused instead of destroyed. The pool "Boxs" makes
// its "Box_Fruit" from the template "Boxs/Box_Fruit". Pooled objects keep their fields.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace dunholt {

class Pool {
 public:
  // The scene's pool of that name. Throws when no template is filed under it.
  static Pool& Named(std::string_view name);
  static bool Exists(std::string_view name);

  explicit Pool(std::string name) : name_(std::move(name)) {}

  // An active object with its template's name and scale, as the last child of `parent` (or of the
  // pool's own holder). It is in place before its hooks run: at the parent's origin, or at the
  // given world pose.
  SceneObject& Spawn(std::string_view templateName, Ref<SceneObject> parent = {});
  SceneObject& Spawn(std::string_view templateName, Vec3 position, Quat rotation,
                     Ref<SceneObject> parent = {});

  // Hides the object where it is, or under `parent`, kills its tweens and keeps it for reuse. Does
  // nothing for one that is already back; throws for one that is not this pool's.
  void Despawn(SceneObject& object, Ref<SceneObject> parent = {});
  bool IsSpawned(const SceneObject& object) const;
  // Where objects without a parent of their own are kept.
  SceneObject& Holder();

 private:
  Ref<SceneObject> TakeIdle(std::string_view templateName);
  SceneObject& Take(std::string_view templateName, Ref<SceneObject> parent,
                    const SceneObject::Builder& place);

  std::string name_;
  Ref<SceneObject> holder_;
  std::map<std::string, std::deque<Ref<SceneObject>>, std::less<>> idle_;
};

}  // namespace dunholt
