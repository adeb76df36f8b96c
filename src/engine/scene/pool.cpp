#include "engine/scene/pool.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace dunholt {
namespace {

// On every pooled object: where it belongs and what it was made from.
struct Pooled : Component {
  const Pool* pool = nullptr;
  std::string templateName;
  Vec3 scale = kOne;
  bool spawned = true;
};

// The pools are part of the scene and end with it.
struct ScenePools : Component {
  static ScenePools& Get() {
    static Ref<ScenePools> instance;
    if (!instance) instance = Scenes::Root().AddChild("Pools").Add<ScenePools>();
    return *instance;
  }

  std::map<std::string, Pool, std::less<>> pools;
};

}  // namespace

bool Pool::Exists(std::string_view name) {
  return ScenePools::Get().pools.contains(name) ||
         !Templates::Paths(fmt::format("{}/", name)).empty();
}

Pool& Pool::Named(std::string_view name) {
  auto& pools = ScenePools::Get().pools;
  if (const auto found = pools.find(name); found != pools.end()) return found->second;
  if (!Exists(name)) Fail("Unknown pool: {}", name);
  return pools.try_emplace(std::string(name), std::string(name)).first->second;
}

SceneObject& Pool::Holder() {
  if (!holder_) holder_ = ScenePools::Get().Object().AddChild(name_);
  return *holder_;
}

SceneObject& Pool::Spawn(std::string_view templateName, Ref<SceneObject> parent) {
  return Take(templateName, parent, [](SceneObject& object) {
    object.SetLocalPosition(kZero);
    object.SetLocalRotation(kNoRotation);
  });
}

SceneObject& Pool::Spawn(std::string_view templateName, Vec3 position, Quat rotation,
                         Ref<SceneObject> parent) {
  return Take(templateName, parent, [&](SceneObject& object) {
    object.SetPosition(position);
    object.SetRotation(rotation);
  });
}

// The object that has rested longest is reused first: it is the least likely to have a delayed
// call of its former life pending.
Ref<SceneObject> Pool::TakeIdle(std::string_view templateName) {
  const auto found = idle_.find(templateName);
  while (found != idle_.end() && !found->second.empty()) {
    const Ref<SceneObject> object = found->second.front();
    found->second.pop_front();
    if (object && !object->IsBeingDestroyed()) return object;
  }
  return {};
}

SceneObject& Pool::Take(std::string_view templateName, Ref<SceneObject> parent,
                        const SceneObject::Builder& place) {
  if (!parent) parent = Holder();
  if (const Ref<SceneObject> object = TakeIdle(templateName)) {
    Pooled& pooled = *object->Get<Pooled>();
    pooled.spawned = true;
    object->name = templateName;
    object->SetParentKeepingLocal(parent);
    object->MoveToLast();
    object->SetLocalScale(pooled.scale);
    place(*object);
    object->On();
    return *object;
  }
  const std::string path = fmt::format("{}/{}", name_, templateName);
  return Templates::Spawn(path, parent, [&](SceneObject& object) {
    auto& pooled = object.Add<Pooled>();
    pooled.pool = this;
    pooled.templateName = templateName;
    pooled.scale = object.LocalScale();
    place(object);
    object.On();
  });
}

void Pool::Despawn(SceneObject& object, Ref<SceneObject> parent) {
  const Ref<Pooled> pooled = object.Get<Pooled>();
  if (!pooled || pooled->pool != this) Fail("{} is not of the pool {}", object.Path(), name_);
  if (!std::exchange(pooled->spawned, false)) return;
  object.Off();
  // A tween that went on would drag the object away from where its next user puts it.
  tween::Kill(object);
  if (parent) object.SetParent(parent);
  idle_[pooled->templateName].push_back(object);
}

bool Pool::IsSpawned(const SceneObject& object) const {
  const Ref<Pooled> pooled = object.Get<Pooled>();
  return pooled && pooled->pool == this && pooled->spawned;
}

}  // namespace dunholt
