/*
 * Keeps a proxy for each added collider and carries changes between the scene and the dynamics.
 * Notes queue up in lists, and Refresh turns them into current proxies, tree entries and further
 * work for simulation and triggers. A step moves characters, feeds obstacles and bodies to the
 * dynamics, writes poses back, then fires trigger and contact hooks. Between steps the last two
 * poses are blended. Queue entries are checked again when worked off, since their owners may be
 * gone by then.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/physics/character_body.h"
#include "engine/physics/contact_dispatcher.h"
#include "engine/physics/rigid_body.h"

namespace dunholt {
namespace {

// Re-parenting and reading back a pose round it by less than this.
constexpr float kRounding = 0.0005f;
// Margin for waking sleepers: around a changed obstacle with its top at y = 1, a body whose extent
// begins at 1.02 wakes, one at 1.05 does not.
constexpr float kWakeReach = 0.03f;

bool Same(Vec3 a, Vec3 b) { return SquaredDistance(a, b) < kRounding * kRounding; }
// q and -q are the same rotation, so the nearer of the two counts.
bool Same(Quat a, Quat b) { return std::min(glm::length(a - b), glm::length(a + b)) < kRounding; }
bool Same(const Solid& a, const Solid& b) {
  return Same(a.center, b.center) && Same(a.rotation, b.rotation) &&
         Same(a.halfSize + a.radius, b.halfSize + b.radius);
}

BodyPose PoseOf(const SceneObject& object) { return {object.Position(), object.Rotation()}; }

bool IsSimulated(const Ref<RigidBody>& body) {
  return body && body->IsShown() && !body->IsKinematic();
}

bool SetsOff(const ColliderProxy& a, const ColliderProxy& b) {
  if (!a.trigger && !b.trigger) return false;
  // Colliders without a body all hold a null one; testing a.body first keeps them from passing as
  // parts of the same body.
  if (&a.collider.Object() == &b.collider.Object() || (a.body && a.body == b.body)) return false;
  return a.extent.Overlaps(b.extent) && Physics::LayersCollide(a.Layer(), b.Layer()) &&
         a.solid.Overlaps(b.solid);
}

}  // namespace

void PhysicsWorld::Run(Phase phase) {
  if (phase == Phase::Services) {
    for (const Ref<CharacterBody>& character : characters_) character->AdoptTeleport();
  } else if (phase == Phase::Physics) {
    Step();
  } else if (phase == Phase::Routines) {
    Present();
  }
}

void PhysicsWorld::Add(Collider& collider) {
  auto proxy = std::make_unique<ColliderProxy>(ColliderProxy{collider, ++lastSerial_});
  // Either component may come first: this covers a character already on the object,
  // Add(CharacterBody) a collider already added.
  proxy->isCharacter = static_cast<bool>(collider.Get<CharacterBody>());
  collider.proxy_ = proxy.get();
  proxies_[lastSerial_] = std::move(proxy);
  NoteChanged(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (!collider.proxy_) return;
  // The extracted entry keeps the proxy alive until the end, while the collider already counts as
  // removed for anything called from here.
  const auto entry = proxies_.extract(std::exchange(collider.proxy_, nullptr)->serial);
  ColliderProxy& proxy = *entry.mapped();
  TreeOf(proxy).Remove(proxy);
  LeaveBody(proxy);
  StopBeingObstacle(proxy);
  ContactDispatcher::EndAllOverlaps(proxy);
}

void PhysicsWorld::NoteChanged(Collider& collider) {
  if (collider.proxy_ && !std::exchange(collider.proxy_->stale, true)) {
    stale_.emplace_back(collider);
  }
}

void PhysicsWorld::Add(RigidBody& body) {
  body.proxy_->serial = ++lastSerial_;
  bodies_[&body.Object()] = &body;
  NoteKinematicChanged(body);
}

void PhysicsWorld::Remove(RigidBody& body) {
  BodyProxy& proxy = *body.proxy_;
  // Add does not reset velocities, so without this a body shown again would carry on with its old
  // motion.
  proxy.velocity = proxy.angularVelocity = kZero;
  dynamics.RemoveBody(proxy);
  bodies_.erase(&body.Object());
  NoteCollidersUnder(body.Object());
}

// Also finishes the adding of a body. Aligning all three poses leaves nothing to blend or to
// mistake for a teleport. The noted colliders can then change between body part and obstacle,
// while Stir passes over a kinematic body, which stays out of the dynamics.
void PhysicsWorld::NoteKinematicChanged(RigidBody& body) {
  BodyProxy& proxy = *body.proxy_;
  proxy.pose = proxy.previous = proxy.presented = PoseOf(body.Object());
  dynamics.RemoveBody(proxy);
  NoteCollidersUnder(body.Object());
  Stir(body);
}

void PhysicsWorld::Stir(RigidBody& body) {
  if (!IsSimulated(body)) return;
  body.proxy_->sleeping = false;
  if (!std::exchange(body.proxy_->awaitsSimulation, true)) stirredBodies_.emplace_back(body);
}

// The nearest body wins, the object's own before a parent's, so a collider on a limb with its own
// body belongs to the limb.
Ref<RigidBody> PhysicsWorld::BodyAbove(SceneObject& object) const {
  for (Ref<SceneObject> at = object; at; at = at->Parent()) {
    if (const auto found = bodies_.find(at.Pointer()); found != bodies_.end()) return found->second;
  }
  return nullptr;
}

void PhysicsWorld::IgnoreCollision(RigidBody& a, RigidBody& b) {
  for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    own->proxy_->ignored.emplace_back(other);
    own->proxy_->reshaped = true;  // which drops the contacts that it has
    Stir(*own);
  }
}

void PhysicsWorld::Add(CharacterBody& character) {
  characters_.emplace_back(character);
  if (const Ref<Collider> collider = character.Get<Collider>(); collider && collider->proxy_) {
    collider->proxy_->isCharacter = true;
  }
}

void PhysicsWorld::Remove(CharacterBody& character) {
  std::erase(characters_, Ref<CharacterBody>(character));
}

const std::vector<ColliderProxy*>& PhysicsWorld::Near(const Bounds& bounds, Triggers triggers) {
  Refresh();
  found_.clear();
  solids_.Collect(bounds, found_);
  if (triggers == Triggers::Hit) triggers_.Collect(bounds, found_);
  return SortFound();
}

const std::vector<ColliderProxy*>& PhysicsWorld::Along(Vec3 from, Vec3 to, Triggers triggers) {
  Refresh();
  found_.clear();
  solids_.Collect(from, to, found_);
  if (triggers == Triggers::Hit) triggers_.Collect(from, to, found_);
  return SortFound();
}

const std::vector<ColliderProxy*>& PhysicsWorld::SortFound() {
  std::ranges::sort(found_, {}, &ColliderProxy::serial);
  return found_;
}

void PhysicsWorld::NoteCollidersUnder(SceneObject& object) {
  for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) NoteChanged(*collider);
}

void PhysicsWorld::Refresh() {
  for (const Ref<RigidBody>& body : movedBodies_) {
    if (IsSimulated(body)) AdoptTeleport(*body);
  }
  movedBodies_.clear();
  for (const Ref<Collider>& collider : stale_) {
    if (collider && collider->proxy_ && collider->proxy_->stale) Refresh(*collider->proxy_);
  }
  stale_.clear();
}

void PhysicsWorld::Refresh(ColliderProxy& proxy) {
  Collider& collider = proxy.collider;
  // The flag picks the tree, so the proxy must leave its old tree before the flag changes.
  if (proxy.trigger != collider.IsTrigger()) TreeOf(proxy).Remove(proxy);
  proxy.stale = false;
  proxy.trigger = collider.IsTrigger();
  proxy.solid = collider.WorldSolid();
  proxy.extent = proxy.solid.Extent();
  proxy.body = BodyAbove(collider.Object());
  TreeOf(proxy).Place(proxy);
  if (!std::exchange(proxy.awaitsSimulation, true)) toSimulate_.emplace_back(collider);
  if (!std::exchange(proxy.awaitsTriggers, true)) toTrigger_.emplace_back(collider);
}

void PhysicsWorld::AdoptTeleport(RigidBody& body) {
  BodyProxy& proxy = *body.proxy_;
  const BodyPose now = PoseOf(body.Object());
  // Compared with what was last shown, not with the simulated pose: a body blended to x = 1.25 on
  // its way to 2 has not been teleported while it stands at 1.25.
  if (Same(now.position, proxy.presented.position) &&
      Same(now.rotation, proxy.presented.rotation)) {
    return;
  }
  proxy.pose = proxy.previous = proxy.presented = now;
  Stir(body);
}

void PhysicsWorld::Step() {
  for (const Ref<CharacterBody>& character : characters_) Guarded([&] { character->Step(); });
  UpdateSimulation();

  Dynamics::Outcome outcome = dynamics.Step();
  blendedBodies_ = std::move(outcome.moved);
  // The hooks below see, and may save, the true poses.
  for (const Ref<RigidBody>& body : blendedBodies_) Present(*body, body->proxy_->pose);

  UpdateTriggers();
  contacts_.insert(contacts_.end(), outcome.newContacts.begin(), outcome.newContacts.end());
  // Emptied before the hooks run, so a contact noted by a hook waits for the next step instead of
  // upsetting this loop.
  for (const auto& [a, b] : std::exchange(contacts_, {})) {
    if (a && b && a->IsShown() && b->IsShown()) ContactDispatcher::Collide(*a, *b);
  }
}

// The order matters: simulating colliders stirs bodies and fills vacated_, waking around those
// areas stirs more, and only then are the stirred bodies placed.
void PhysicsWorld::UpdateSimulation() {
  Refresh();
  for (const Ref<Collider>& collider : toSimulate_) {
    if (collider && collider->proxy_) Simulate(*collider->proxy_);
  }
  toSimulate_.clear();
  for (const auto& [bounds, layer] : vacated_) WakeAround(bounds, layer);
  vacated_.clear();

  for (const Ref<RigidBody>& body : stirredBodies_) {
    if (!body) continue;
    body->proxy_->awaitsSimulation = false;
    if (IsSimulated(body)) dynamics.PlaceBody(*body, *body->proxy_);
  }
  stirredBodies_.clear();
  // The end of the last step becomes the start of the next blend, saved before dynamics.Step
  // brings new poses.
  for (const Ref<RigidBody>& body : blendedBodies_) {
    if (body) body->proxy_->previous = body->proxy_->pose;
  }
}

// Settles a collider as part of a simulated body, as an obstacle or as neither, leaving its former
// role so that it never holds two.
void PhysicsWorld::Simulate(ColliderProxy& proxy) {
  if (!std::exchange(proxy.awaitsSimulation, false)) return;
  // A character cannot yield, so as an obstacle it would press bodies through walls.
  const bool blocks = !proxy.trigger && !proxy.isCharacter;
  if (blocks && IsSimulated(proxy.body)) {
    StopBeingObstacle(proxy);
    return SimulateAsPart(proxy, *proxy.body);
  }
  LeaveBody(proxy);
  if (!blocks) return StopBeingObstacle(proxy);
  Bounds swept = std::exchange(proxy.obstacleExtent, proxy.extent);
  // An obstacle going from x 0..1 to 0.5..1.5 wakes sleepers along 0..1.5. One that jumps to
  // 10..11 gives two separate areas, so bodies in between sleep on.
  if (!swept.IsEmpty() && !swept.Overlaps(proxy.extent)) {
    vacated_.emplace_back(std::exchange(swept, {}), proxy.Layer());
  }
  swept.Include(proxy.extent);
  vacated_.emplace_back(swept, proxy.Layer());
  dynamics.PlaceObstacle(proxy);
}

void PhysicsWorld::SimulateAsPart(ColliderProxy& proxy, RigidBody& body) {
  const BodyPose pose = PoseOf(body.Object());
  const Quat toBody = glm::conjugate(pose.rotation);
  Solid shape = proxy.solid;
  // Into the body's space: with the body unrotated at x = 5, a collider at x = 6 gets center 1.
  shape.center = toBody * (shape.center - pose.position);
  shape.rotation = toBody * shape.rotation;
  if (proxy.partOf != proxy.body) {
    LeaveBody(proxy);
    proxy.partOf = body;
    body.proxy_->parts.push_back(&proxy);
  } else if (Same(shape, proxy.shapeInBody)) {
    // Collider and body moved together, so the body need not be rebuilt or woken.
    return;
  }
  proxy.shapeInBody = shape;
  body.proxy_->reshaped = true;
  Stir(body);
}

// Does nothing for a collider that is no part. Otherwise the body is rebuilt without it, and
// sleepers nearby are woken too.
void PhysicsWorld::LeaveBody(ColliderProxy& proxy) {
  const Ref<RigidBody> body = std::exchange(proxy.partOf, nullptr);
  if (!body) return;
  std::erase(body->proxy_->parts, &proxy);
  body->proxy_->reshaped = true;
  Stir(*body);
  vacated_.emplace_back(proxy.extent, proxy.Layer());
}

void PhysicsWorld::StopBeingObstacle(ColliderProxy& proxy) {
  if (proxy.obstacleExtent.IsEmpty()) return;
  vacated_.emplace_back(std::exchange(proxy.obstacleExtent, {}), proxy.Layer());
  dynamics.RemoveObstacle(proxy);
}

void PhysicsWorld::WakeAround(const Bounds& bounds, int layer) {
  const Bounds reach{bounds.min - kWakeReach, bounds.max + kWakeReach};
  for (const ColliderProxy* proxy : Near(reach, Triggers::Ignore)) {
    const Ref<RigidBody> body = proxy->partOf;
    if (body && body->IsSleeping() && proxy->extent.Overlaps(reach) &&
        Physics::LayersCollide(layer, body->Object().layer)) {
      Stir(*body);
    }
  }
}

void PhysicsWorld::UpdateTriggers() {
  Refresh();
  std::vector<ColliderPair> ended;
  std::vector<ColliderPair> begun;
  // Pairs are only gathered here and the hooks run afterwards, since a hook may make a query,
  // which overwrites found_, or change the overlaps being walked.
  for (const Ref<Collider>& collider : toTrigger_) {
    ColliderProxy* proxy = collider ? collider->proxy_ : nullptr;
    if (!proxy || !std::exchange(proxy->awaitsTriggers, false)) continue;
    for (const ColliderProxy::Overlap& overlap : proxy->overlaps) {
      if (!SetsOff(*proxy, *overlap.other)) ended.emplace_back(collider, overlap.other->collider);
    }
    found_.clear();
    triggers_.Collect(proxy->extent, found_);
    // Two solids never set each other off, so a solid looks among the triggers alone.
    if (proxy->trigger) solids_.Collect(proxy->extent, found_);
    for (ColliderProxy* other : SortFound()) {
      if (!ContactDispatcher::Overlapping(*proxy, *other) && SetsOff(*proxy, *other)) {
        begun.emplace_back(collider, other->collider);
      }
    }
  }
  toTrigger_.clear();

  // A pair is listed twice when both moved, and earlier hooks may have hidden either side.
  for (const auto& [a, b] : ended) {
    if (a->proxy_ && b->proxy_ && ContactDispatcher::Overlapping(*a->proxy_, *b->proxy_)) {
      ContactDispatcher::EndOverlap(*a->proxy_, *b->proxy_);
    }
  }
  for (const auto& [a, b] : begun) {
    if (a->proxy_ && b->proxy_ && !ContactDispatcher::Overlapping(*a->proxy_, *b->proxy_)) {
      ContactDispatcher::BeginOverlap(*a->proxy_, *b->proxy_);
    }
  }
}

void PhysicsWorld::Present() {
  // Teleports must be adopted first: presenting a body empties movedBodies_ and puts the others
  // back where they were last shown.
  Refresh();
  const float blend = World::PhysicsBlend();
  for (const Ref<RigidBody>& body : blendedBodies_) {
    if (!IsSimulated(body) || body->IsSleeping()) continue;
    const BodyProxy& proxy = *body->proxy_;
    // With blend 0.25, a body going from x = 1 to 2 is shown at 1.25.
    Present(*body, {Lerp(proxy.previous.position, proxy.pose.position, blend),
                    Slerp(proxy.previous.rotation, proxy.pose.rotation, blend)});
  }
  for (const Ref<CharacterBody>& character : characters_) character->Present(blend);
}

void PhysicsWorld::Present(RigidBody& body, const BodyPose& pose) {
  SceneObject& object = body.Object();
  object.SetPosition(pose.position);
  object.SetRotation(pose.rotation);
  // Read back rather than copied from pose, so that rounding in the scene is not taken for a
  // teleport.
  body.proxy_->presented = PoseOf(object);
  // Bodies below this one, such as limbs, have poses of their own and are not dragged along.
  for (const Ref<RigidBody>& dragged : std::exchange(movedBodies_, {})) {
    if (dragged.Pointer() != &body && IsSimulated(dragged)) {
      Present(*dragged, dragged->proxy_->presented);
    }
  }
}

}  // namespace dunholt
