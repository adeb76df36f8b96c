/*
 * Collects builders under resource paths while statics are initialised, and later turns a path
 * into a scene object. Single templates go straight into one map; families wait in a list until a
 * lookup touches their folder, then add a path for each name in their table. Lookups go through
 * TemplatesFor, which completes the map for the path asked about before it is searched.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace dunholt {
namespace {

struct Family {
  std::string folder;
  std::function<std::vector<std::string>()> names;
  SceneObject::Builder build;
};

struct Registry {
  std::map<std::string, SceneObject::Builder, std::less<>> templates;
  // Their tables cannot be read while statics are initialised, so they are listed on first use.
  std::vector<Family> unlisted;
};

// A static local is made on first use, so registrations from other files' statics find it ready in
// whatever order they run.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The registry, complete for every path that begins with `prefix`.
const auto& TemplatesFor(std::string_view prefix) {
  Registry& registry = TheRegistry();
  for (Family& family : registry.unlisted) {
    // Either text may be the longer one: the path `Popups/MaskClose` begins with the folder
    // `Popups/`, and that folder begins with the prefix `Pop`.
    const bool related = prefix.starts_with(family.folder) || family.folder.starts_with(prefix);
    if (!family.names || !related) continue;
    for (const std::string& name : family.names()) {
      // A path already in the map keeps its builder, so an earlier single template wins over a
      // family's entry.
      registry.templates.emplace(family.folder + name, family.build);
    }
    family.names = nullptr;
  }
  return registry.templates;
}

}  // namespace

Template::Template(std::string path, SceneObject::Builder build) {
  if (!TheRegistry().templates.emplace(path, std::move(build)).second) {
    Fail("Two templates are filed under {}", path);
  }
}

TemplateFamily::TemplateFamily(std::string folder, std::function<std::vector<std::string>()> names,
                               SceneObject::Builder build) {
  if (!folder.ends_with('/')) folder += '/';
  TheRegistry().unlisted.push_back({std::move(folder), std::move(names), std::move(build)});
}

namespace Templates {

bool Exists(std::string_view path) { return TemplatesFor(path).contains(path); }

std::vector<std::string> Paths(std::string_view prefix) {
  std::vector<std::string> paths;
  for (const auto& [path, build] : TemplatesFor(prefix)) {
    if (path.starts_with(prefix)) paths.push_back(path);
  }
  return paths;
}

SceneObject& Spawn(std::string_view path, Ref<SceneObject> parent,
                   const SceneObject::Builder& prepare) {
  const auto& templates = TemplatesFor(path);
  const auto found = templates.find(path);
  if (found == templates.end()) Fail("Unknown template: {}", path);
  // Without a slash, rfind gives npos and npos + 1 is 0, so the whole path becomes the name.
  const std::string name(path.substr(path.rfind('/') + 1));
  return (parent ? *parent : Scenes::Root()).BuildChild(name, [&](SceneObject& object) {
    found->second(object);
    if (prepare) prepare(object);
  });
}

SceneObject& Spawn(std::string_view path, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
  return Spawn(path, parent, [&](SceneObject& object) {
    object.SetPosition(position);
    object.SetRotation(rotation);
  });
}

}  // namespace Templates
}  // namespace dunholt
