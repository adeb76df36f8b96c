// Object templates: functions that build and wire an object, filed under a resource path.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace dunholt {

// Registers one template: `const Template kMask("Popups/MaskClose", BuildMask);`.
struct Template {
  Template(std::string path, SceneObject::Builder build);
};

// Registers the templates of a folder that are made from a table: `names` lists them and `build`
// makes the one that its root is named after.
struct TemplateFamily {
  TemplateFamily(std::string folder, std::function<std::vector<std::string>()> names,
                 SceneObject::Builder build);
};

namespace Templates {

bool Exists(std::string_view path);
// Every path that begins with `prefix`, sorted.
std::vector<std::string> Paths(std::string_view prefix = "");

// Builds the template as the last child of `parent` (or at the top of the scene), named after the
// last part of its path. `prepare` runs after the template and before any hook. Throws for an
// unknown path.
SceneObject& Spawn(std::string_view path, Ref<SceneObject> parent = {},
                   const SceneObject::Builder& prepare = {});
SceneObject& Spawn(std::string_view path, Vec3 position, Quat rotation,
                   Ref<SceneObject> parent = {});

}  // namespace Templates
}  // namespace dunholt
