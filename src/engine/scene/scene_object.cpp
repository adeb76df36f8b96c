/*
 * Keeps a node of the scene tree consistent as it is linked, switched, moved and searched. Each
 * object owns its children and components, while parent_ is a plain pointer back that Adopt and
 * Detach keep in step with the parent's list. Two values are cached: active_, which RefreshActive
 * recomputes down the tree before it runs hooks, and the world matrix, which MarkMoved marks stale
 * and WorldMatrix rebuilds on reading. Linking an object elsewhere must bring both up to date.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace dunholt {
namespace {

// A parent scaled to nothing has no inverse; its children then keep what they have.
Vec3 DivideWherePossible(Vec3 value, Vec3 divisor, Vec3 fallback) {
  // Each axis stands alone: (6, 5, 4) by (2, 0, 4) with the fallback (1, 1, 1) gives (3, 1, 1).
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(divisor[axis]) > 1e-8f) fallback[axis] = value[axis] / divisor[axis];
  }
  return fallback;
}

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() {
  Expire();
  children_.clear();
  components_.clear();
}

void SceneObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActive();
}

// The flags of the whole subtree settle before any hook runs, so a hook sees its relatives in
// their new state. EnsureCreated reaches all affected components before SyncShown reaches the
// first.
void SceneObject::RefreshActive() {
  std::vector<Component*> affected;
  PropagateActive(affected);
  for (Component* component : affected) {
    if (!component->Object().active_) component->StopRoutines();
  }
  for (Component* component : affected) component->EnsureCreated();
  for (Component* component : affected) component->SyncShown();
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !building_ && (isRoot_ || (parent_ && parent_->active_));
  // Descendants depend on this object only through active_, so an unchanged value ends the walk.
  // Switching on an object under an inactive parent changes activeSelf_ alone and affects no
  // component.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->PropagateActive(affected);
}

void SceneObject::Destroy() {
  if (isRoot_) Fail("The top of a scene cannot be destroyed");
  if (!std::exchange(doomed_, true)) SceneTree::Get().DestroyLater(*this);
}

void SceneObject::KeepAcrossScenes() { SetParent(SceneTree::Get().PersistentRoot()); }

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  TellRearranged();
  return *children_.back();
}

// Needs a parent. The caller receives ownership, and dropping the result frees the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  std::exchange(parent_, nullptr)->TellRearranged();
  return self;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, float localYaw) {
  SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(childName)));
  child.localPosition_ = localPosition;
  if (localYaw != 0) child.localRotation_ = FromYaw(localYaw);
  child.active_ = active_;
  return child;
}

SceneObject& SceneObject::BuildChild(std::string childName, const Builder& build) {
  SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(childName)));
  child.building_ = true;
  try {
    build(child);
  } catch (...) {
    // building_ stays true here, so the half-built child cannot become active before it is
    // destroyed.
    child.Destroy();
    throw;
  }
  child.building_ = false;
  child.RefreshActive();
  return child;
}

Ref<SceneObject> SceneObject::Parent() const {
  return parent_ && !parent_->isRoot_ ? parent_ : nullptr;
}

void SceneObject::Relink(Ref<SceneObject> parent) {
  SceneObject& target = parent ? *parent : SceneTree::Get().Root();
  if (&target == parent_) return;
  // Checked before Detach, so a refused move leaves the tree as it was. IsUnder counts the object
  // itself.
  if (target.IsUnder(*this)) Fail("{} cannot be moved under itself", Path());
  target.Adopt(Detach());
  MarkMoved();
  TellRearranged();
}

void SceneObject::SetParentKeepingLocal(Ref<SceneObject> parent) {
  Relink(parent);
  RefreshActive();
}

void SceneObject::SetParent(Ref<SceneObject> parent) {
  const SceneObject* before = parent_;
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Relink(parent);
  // Under the same parent, recomputing the pose would only add rounding errors.
  if (parent_ == before) return;
  SetPosition(position);
  SetRotation(rotation);
  // A world scale of 6 under a parent of 2 becomes a local scale of 3. RefreshActive comes last,
  // so its hooks see the final pose.
  SetLocalScale(DivideWherePossible(scale, parent_->WorldScale(), localScale_));
  RefreshActive();
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) Fail("{} has no child {}", Path(), index);
  return *children_[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(*child);
  return children;
}

// The search has no lower bound: it relies on the parent's list holding this object, which Adopt
// and Detach see to.
int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  // From the back: what is moved about is mostly what was added last.
  int index = parent_->ChildCount() - 1;
  while (siblings[index].get() != this) --index;
  return index;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto first = parent_->children_.begin();
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  // Rotating shifts the objects in between by one place: in A B C D, moving 1 to 3 gives A C D B,
  // and moving 3 to 1 gives A D B C.
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
  parent_->TellRearranged();
  TellRearranged();
}

void SceneObject::MoveToLast() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  const SceneObject* object = this;
  while (object && object != &ancestor) object = object->parent_;
  return object != nullptr;
}

Ref<SceneObject> SceneObject::Find(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return *child;
    if (const Ref<SceneObject> found = child->Find(descendantName)) return found;
  }
  return {};
}

std::string SceneObject::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

void SceneObject::Visit(const std::function<void(SceneObject&)>& visit, Inactive inactive) {
  visit(*this);
  for (const auto& child : children_) {
    if (child->activeSelf_ || inactive == Inactive::Include) child->Visit(visit, inactive);
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // Components are held by pointer, so `added` stays valid if a hook adds more and the vector
  // grows.
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.EnsureCreated();
  added.SyncShown();
}

SceneObject::Match SceneObject::First(Caster cast, Scope scope, Inactive inactive) const {
  for (const auto& component : components_) {
    // The pointer is kept as the cast gave it, since an interface may lie at another address than
    // its Component; Typed turns it back into the same T.
    if (void* object = cast(*component)) return {object, component->GetHandle()};
  }
  if (scope == Scope::Parents && parent_) return parent_->First(cast, scope, inactive);
  if (scope != Scope::Children) return {};
  for (const auto& child : children_) {
    if (!child->activeSelf_ && inactive == Inactive::Skip) continue;
    if (const Match match = child->First(cast, scope, inactive); match.object) return match;
  }
  return {};
}

void SceneObject::Collect(Caster cast, Inactive inactive, std::vector<Match>& matches) const {
  for (const auto& component : components_) {
    if (void* object = cast(*component)) matches.push_back({object, component->GetHandle()});
  }
  for (const auto& child : children_) {
    if (child->activeSelf_ || inactive == Inactive::Include)
      child->Collect(cast, inactive, matches);
  }
}

// A stale object's descendants are all stale, so the walk stops at the first one.
void SceneObject::MarkMoved() {
  // Watching components are thus told once, and not again until WorldMatrix has cleared the mark.
  if (std::exchange(worldStale_, true)) return;
  for (const auto& child : children_) child->MarkMoved();
  for (const auto& component : components_) {
    if (component->watching_) component->Moved();
  }
}

void SceneObject::TellRearranged() {
  for (const auto& component : components_) {
    if (component->watching_) component->Rearranged();
  }
}

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation_, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
  if (!worldStale_) return world_;
  Mat4 local = glm::mat4_cast(localRotation_);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
  local[3] = Vec4(localPosition_, 1);
  // Reading the parent's matrix clears its mark too, so no clean object is left under a stale one,
  // as MarkMoved requires.
  world_ = parent_ ? parent_->WorldMatrix() * local : local;
  worldStale_ = false;
  return world_;
}

Quat SceneObject::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vec3 SceneObject::WorldScale() const {
  return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  // The conjugate undoes a unit rotation: under a parent yawed 90 degrees, a world yaw of 120
  // becomes a local 30. Normalizing keeps rounding errors from building up.
  if (parent_) rotation = glm::conjugate(parent_->Rotation()) * rotation;
  SetLocalRotation(glm::normalize(rotation));
}

void SceneObject::SetForward(Vec3 forward) {
  if (Normalized(forward) != kZero) SetRotation(LookRotation(forward));
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
  return Vec3(WorldMatrix() * Vec4(localPoint, 1));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  // Undoes the transforms from the top down, each in the reverse order of WorldMatrix: 7 with
  // position 5 and scale 2 gives (7 - 5) / 2 = 1. An axis scaled to nothing gives 0.
  const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
  return DivideWherePossible(glm::conjugate(localRotation_) * (inParent - localPosition_),
                             localScale_, kZero);
}

}  // namespace dunholt
