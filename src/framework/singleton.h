// Bases for managers that exist once. Each gives its class an `Instance()`, which reads as empty
// once the manager is gone. A manager that overrides Created calls the base's first.
#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace dunholt {

// A manager of one scene: the one created last is the instance.
template <class T>
class SceneSingleton : public Component {
 public:
  static Ref<T> Instance() { return instance; }

 protected:
  void Created() override { instance = static_cast<T&>(*this); }

 private:
  static inline Ref<T> instance;
};

// A manager of one scene that is searched for until it is found. The first one stays; a duplicate
// takes its whole object away before that is ever shown.
template <class T>
class SingletonNormal : public Component {
 public:
  static Ref<T> Instance() {
    if (!instance) {
      instance = Scenes::FindFirst<T>();
      if (instance) static_cast<SingletonNormal&>(*instance).EnsureCreated();
    }
    return instance;
  }

 protected:
  void Created() override {
    if (!instance) instance = static_cast<T&>(*this);
    if (!IsDuplicate()) return;
    Off();
    Object().Destroy();
  }

  bool IsDuplicate() const { return instance.GetHandle() != GetHandle(); }

 private:
  static inline Ref<T> instance;
};

// A manager that lives for the whole run. It is never missing: the first access makes one.
template <class T>
class SingletonDontDestroy : public SingletonNormal<T> {
 public:
  static Ref<T> Instance() {
    if (const Ref<T> found = SingletonNormal<T>::Instance()) return found;
    return Scenes::PersistentRoot().AddChild(TypeName<T>() + "_Singleton").template Add<T>();
  }

 protected:
  void Created() override {
    SingletonNormal<T>::Created();
    if (!this->IsDuplicate()) this->Object().KeepAcrossScenes();
  }
};

}  // namespace dunholt
