/*
 * Reuses hidden copies of a template: taking one pops the stack or spawns anew, and hiding a copy
 * pushes it back through the component added at its spawn.
 */
#include "framework/oxa_pool.h"

#include "engine/scene/templates.h"

namespace dunholt {

SceneObject& OxaPool::Get() {
  // Drops references that have become empty, since the last one is dereferenced below.
  std::erase(stack, Ref<SceneObject>());
  if (stack.empty()) {
    return Templates::Spawn(
        baseObj, nullptr, [this](SceneObject& copy) { copy.Add<OxaReturnToPool>().Pool = *this; });
  }
  SceneObject& copy = *stack.back();
  stack.pop_back();
  copy.On();
  return copy;
}

void OxaReturnToPool::Hidden() {
  if (Pool) Pool->AddToPool(Object());
}

SceneObject& OxaPoolManager::GetFromPool(const std::string& templatePath) {
  return dicPools.try_emplace(templatePath, templatePath).first->second.Get();
}

void TestOxa::Started() {
  for (int i = 0; i < amount; ++i) OxaPoolManager::Instance()->GetFromPool(tesst);
}

}  // namespace dunholt
