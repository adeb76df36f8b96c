// The simplest pool: a copy of a template goes back by itself whenever it is hidden. The game's own
// objects use the engine's named pools.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/singleton.h"

namespace dunholt {

class OxaPool : public Tracked {
 public:
  explicit OxaPool(std::string templatePath) : baseObj(std::move(templatePath)) {}

  // The copy that came back last, or a new one.
  SceneObject& Get();
  void AddToPool(SceneObject& obj) { stack.push_back(obj); }

 private:
  std::string baseObj;
  std::vector<Ref<SceneObject>> stack;
};

class OxaReturnToPool : public Component {
 public:
  Ref<OxaPool> Pool;

 private:
  void Hidden() override;
};

class OxaPoolManager : public SceneSingleton<OxaPoolManager> {
 public:
  SceneObject& GetFromPool(const std::string& templatePath);

 private:
  std::map<std::string, OxaPool> dicPools;
};

// Takes some copies when the scene starts.
class TestOxa : public Component {
 public:
  std::string tesst;
  int amount = 0;

 private:
  void Started() override;
};

}  // namespace dunholt
