// A node of the scene tree: a name, a transform, ordered children and the components that give it
// behaviour and looks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace dunholt {

class Component;

// Whether a look-up also enters objects that are switched off.
enum class Inactive { Skip, Include };

// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(auto... layers) { return ((1u << layers) | ... | 0u); }

class SceneObject final : public Tracked {
 public:
  using Builder = std::function<void(SceneObject&)>;

  explicit SceneObject(std::string objectName);
  ~SceneObject() override;

  std::string name;
  std::string tag;
  int layer = 0;

  // Life.

  // Shown and Hidden hooks run inside these calls.
  void SetActive(bool active);
  void On() { SetActive(true); }
  void Off() { SetActive(false); }
  bool IsActiveSelf() const { return activeSelf_; }
  // True when this object and all above it are active and built.
  bool IsActive() const { return active_; }
  // Takes effect at the end of the frame, with all children.
  void Destroy();
  bool IsBeingDestroyed() const { return doomed_; }
  // Moves the object out of its scene, so that it lives until the game ends.
  void KeepAcrossScenes();

  // The tree.

  // A new, empty last child.
  SceneObject& AddChild(std::string childName, Vec3 localPosition = kZero, float localYaw = 0);
  // A new last child whose hooks run only after `build` has wired it whole.
  SceneObject& BuildChild(std::string childName, const Builder& build);
  // Empty at the top of a scene.
  Ref<SceneObject> Parent() const;
  // Keeps the world pose; an empty parent means the top of the scene.
  void SetParent(Ref<SceneObject> parent);
  // Keeps the local pose.
  void SetParentKeepingLocal(Ref<SceneObject> parent);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const;
  // A copy, so the tree may change while it is walked.
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast();
  // True for `ancestor` itself too.
  bool IsUnder(const SceneObject& ancestor) const;
  // The first descendant of that name, active or not.
  Ref<SceneObject> Find(std::string_view descendantName) const;
  // The names from the top of the scene down, joined by "/".
  std::string Path() const;
  // Visits this object and its descendants in hierarchy order. The tree must not change meanwhile.
  void Visit(const std::function<void(SceneObject&)>& visit, Inactive inactive = Inactive::Include);

  // Components. T may be a base class or an interface.

  // On an active object the component's Created and Shown run inside the call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> Get() const {
    return Typed<T>(First(&Cast<T>, Scope::Self, Inactive::Include));
  }
  template <class T>
  T& GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }
  // These three start with this object itself, whether it is active or not.
  template <class T>
  Ref<T> GetInParents() const {
    return Typed<T>(First(&Cast<T>, Scope::Parents, Inactive::Include));
  }
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    return Typed<T>(First(&Cast<T>, Scope::Children, inactive));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Match> matches;
    Collect(&Cast<T>, inactive, matches);
    std::vector<Ref<T>> all;
    for (const Match& match : matches) all.push_back(Typed<T>(match));
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The transform, relative to the parent.

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalEuler() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // The transform in the world.

  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetForward(Vec3 forward);
  void LookAt(Vec3 point) { SetForward(point - Position()); }
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class Component;
  friend class SceneTree;

  enum class Scope { Self, Parents, Children };
  struct Match {
    void* object = nullptr;
    Handle handle;
  };
  using Caster = void* (*)(Component&);

  template <class T>
  static void* Cast(Component& component) {
    return dynamic_cast<T*>(&component);
  }
  template <class T>
  static Ref<T> Typed(const Match& match) {
    return Ref<T>(static_cast<T*>(match.object), match.handle);
  }

  Match First(Caster cast, Scope scope, Inactive inactive) const;
  void Collect(Caster cast, Inactive inactive, std::vector<Match>& matches) const;
  void Attach(std::unique_ptr<Component> component);
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  void Relink(Ref<SceneObject> parent);
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& affected);
  void MarkMoved();
  void TellRearranged();

  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_ = kZero;
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_ = kOne;
  mutable Mat4 world_{1};
  mutable bool worldStale_ = true;
  bool activeSelf_ = true;
  bool active_ = false;
  bool building_ = false;
  bool doomed_ = false;
  bool isRoot_ = false;
};

}  // namespace dunholt
