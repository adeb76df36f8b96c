/*
 * Runs rigid bodies, obstacles and joints in a Bullet world and carries the results back to the
 * body proxies. Obstacles and bodies are entered under their proxy's serial number, and joints are
 * followed anew in each step. A step refreshes the joints, cuts its time into slices according to
 * the fastest body, simulates them while collecting new contacts, and then reads poses and
 * velocities back. Bullet puts a body's origin at its centre of mass, so poses are converted
 * through toObject in both directions.
 */
#include "engine/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/time.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace dunholt {
namespace {

constexpr float kSleepSpeed = 0.08f;
constexpr float kSleepSpin = 0.2f;
constexpr float kSecondsToSleep = 0.5f;
// A body that has fallen out of the world is put to sleep down here.
constexpr float kLowestHeight = -100;
// The least half size of a box, and a padding when parts are weighed, so that a flat collider
// still has some volume.
constexpr float kThinnest = 0.002f;
constexpr float kLightest = 0.001f;
constexpr float kRollingDrag = 0.8f;
constexpr float kLeastSafeTravel = 0.04f;
constexpr int kMostSlices = 6;
constexpr int kSolverIterations = 16;
constexpr int kPooledContacts = 1024;
// Bullet numbers the axes of this constraint 0 to 2 for movement and 3 to 5 for rotation.
constexpr int kFirstAngularAxis = 3;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform PoseOf(const SceneObject& object) {
  return ToBullet(object.Position(), object.Rotation());
}
// A free axis becomes 1 and a frozen one 0, the factor by which Bullet scales what acts along it.
btVector3 Freedom(Axes frozen) { return btVector3(!frozen.x, !frozen.y, !frozen.z); }

std::unique_ptr<btCollisionShape> MakeShape(const Solid& solid) {
  if (!solid.IsRound()) {
    return std::make_unique<btBoxShape>(ToBullet(glm::max(solid.halfSize, kThinnest)));
  }
  if (solid.halfSize.y <= 0) return std::make_unique<btSphereShape>(solid.radius);
  // Bullet's capsule height leaves out the caps: radius 0.5 with a half size of 0.5 gives 1 here,
  // for a capsule that is 2 tall.
  return std::make_unique<btCapsuleShape>(solid.radius, 2 * solid.halfSize.y);
}

// Weighs the centre of each part by the product of its padded half sizes, for round parts as well,
// so the result is an estimate. Two equal boxes centred at x 0 and x 2 balance at x 1. The padding
// also keeps the total above zero when a part is flat.
Vec3 CenterOfMass(const std::vector<ColliderProxy*>& parts) {
  Vec3 sum = kZero;
  float total = 0;
  for (const ColliderProxy* part : parts) {
    const Vec3 size = part->shapeInBody.halfSize + part->shapeInBody.radius + kThinnest;
    const float volume = size.x * size.y * size.z;
    sum += part->shapeInBody.center * volume;
    total += volume;
  }
  return parts.empty() ? kZero : sum / total;
}

// What stands behind each of the simulation's objects.
struct Owner {
  struct Part {
    Ref<Collider> collider;
    std::uint64_t serial;
  };

  SceneObject* object = nullptr;
  std::vector<Part> parts;
  // Set for bodies; an obstacle leaves both this and the proxy empty.
  Ref<RigidBody> body;
  BodyProxy* proxy = nullptr;

  static const Owner& Of(const btCollisionObject* object) {
    return *static_cast<const Owner*>(object->getUserPointer());
  }
  const Part& PartAt(int index) const {
    // An obstacle has one part, so whatever index a contact carries is clamped to it.
    return parts[std::clamp(index, 0, static_cast<int>(parts.size()) - 1)];
  }
  bool Meets(const Owner& other) const {
    if (!Physics::LayersCollide(object->layer, other.object->layer)) return false;
    // Ignored bodies matter only between two bodies; against an obstacle the layers alone decide.
    return !proxy || !other.body || std::ranges::count(proxy->ignored, other.body) == 0;
  }
};

// The world keeps raw pointers into this struct and into Faller, so neither may change its address
// while it is entered. The maps that hold them do not move their elements.
struct Obstacle : Owner {
  Solid solid;
  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject native;
};

struct Faller : Owner {
  // The compound points to these shapes without owning them.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  btCompoundShape compound{false};
  std::optional<btRigidBody> native;
  // From the simulated frame, which sits at the centre of mass, to the object's.
  btTransform toObject;
  int layer = 0;
  // Going further than this at once, it could jump through a thin wall.
  float safeTravel = kLeastSafeTravel;
};

struct Link {
  Ref<Joint> joint;
  // The rest pose: the joint's frame in its own object, and in the connected one or the world.
  struct Frames {
    btTransform own;
    btTransform other;
    Ref<RigidBody> connected;
  };
  // Taken in the first step, and again when an anchor or the connected body changes.
  std::optional<Frames> frames;
  std::unique_ptr<btGeneric6DofSpring2Constraint> native;
  JointSettings applied;
};

// Layers are plain fields, so they are read anew for every pair.
class FilteringDispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) && Owner::Of(a).Meets(Owner::Of(b));
  }
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsResponse(a, b) && Owner::Of(a).Meets(Owner::Of(b));
  }
};

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  // Bullet turns to the heap when a pool is used up, so these are sizes and not limits.
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

void Limit(btGeneric6DofSpring2Constraint& native, int axis, JointMotion motion, float low,
           float high) {
  switch (motion) {
    case JointMotion::Locked:
      return native.setLimit(axis, 0, 0);
    case JointMotion::Limited:
      return native.setLimit(axis, low, high);
    case JointMotion::Free:
      return native.setLimit(axis, 1, -1);  // an inverted range is no limit
  }
}

// A motor with the spring's force stands in for the spring. The library's own springs go slack on
// a light limb, to stay stable, and then cannot carry the body above it.
void Drive(btGeneric6DofSpring2Constraint& native, int angle, const JointDrive& drive,
           float target) {
  const int axis = kFirstAngularAxis + angle;
  // What resists the motion over one step. The motor aims for the spring's pull divided by this,
  // which slows it down smoothly near the target. If the step were 0.02 seconds, a spring of 100
  // and a damper of 8 would give 100 * 0.02 + 8 = 10, and an error of 0.5 radians would ask for 50
  // / 10 = 5 radians per second.
  const float resistance = drive.positionSpring * Time::kPhysicsStep + drive.positionDamper;
  native.enableMotor(axis, resistance > 0);
  // With neither spring nor damper the motor stays off, and the division below is not reached.
  if (resistance <= 0) return;
  const btVector3 spin =
      native.getRigidBodyA().getAngularVelocity() - native.getRigidBodyB().getAngularVelocity();
  const float pull = drive.positionSpring * (target - native.getAngle(angle));
  const float drag = drive.positionDamper * std::abs(spin.dot(native.getAxis(angle)));
  native.setTargetVelocity(axis, pull / resistance);
  // The motor may push no harder than spring and damper would, nor beyond the drive's own maximum,
  // so a weak spring still yields under load.
  native.setMaxMotorForce(axis, std::min(std::abs(pull) + drag, drive.maximumForce));
}

void Configure(btGeneric6DofSpring2Constraint& native, const JointSettings& settings) {
  const JointMotion linear[] = {settings.xMotion, settings.yMotion, settings.zMotion};
  const JointMotion angular[] = {settings.angularXMotion, settings.angularYMotion,
                                 settings.angularZMotion};
  const Vec3 low = glm::radians(
      Vec3(settings.lowAngularXLimit, -settings.angularYLimit, -settings.angularZLimit));
  const Vec3 high = glm::radians(
      Vec3(settings.highAngularXLimit, settings.angularYLimit, settings.angularZLimit));
  const Vec3 target = glm::eulerAngles(glm::normalize(settings.targetRotation));
  for (int i = 0; i < 3; ++i) {
    Limit(native, i, linear[i], -settings.linearLimit, settings.linearLimit);
    Limit(native, kFirstAngularAxis + i, angular[i], low[i], high[i]);
    const JointDrive& drive = i == 0 ? settings.angularXDrive : settings.angularYZDrive;
    const bool isLimited = angular[i] == JointMotion::Limited;
    // A target outside the limits would keep the motor pressing against the stop. With limits of
    // -20 and 60 degrees, a target of 90 becomes 60.
    const float reachable = isLimited ? glm::clamp(target[i], low[i], high[i]) : target[i];
    Drive(native, i, angular[i] == JointMotion::Locked ? JointDrive{} : drive, reachable);
  }
}

// Describes the joint's place as seen from both sides at the moment of the call, so the pose the
// objects have now becomes the one in which the joint's angles are zero.
Link::Frames RestFrames(const Joint& joint) {
  const SceneObject& object = joint.Object();
  const Ref<RigidBody> connected = joint.connectedBody;
  const btTransform own = ToBullet(joint.anchor * object.WorldScale(), kNoRotation);
  btTransform other = PoseOf(object) * own;
  if (connected) other = PoseOf(connected->Object()).inverseTimes(other);
  if (!joint.autoConfigureConnectedAnchor) {
    const Vec3 scale = connected ? connected->Object().WorldScale() : kOne;
    // Only the origin is replaced. The rotation still comes from the current poses.
    other.setOrigin(ToBullet(joint.connectedAnchor * scale));
  }
  return {own, other, connected};
}

}  // namespace

class Dynamics::Simulation {
 public:
  Simulation() {
    // This is a global of the library, shared by whatever else simulates in the process.
    gDeactivationTime = kSecondsToSleep;
    world_.setGravity(ToBullet(Physics::kGravity));
    // Bullet then skips the bounds of inactive objects in a step, which is why the methods that
    // place things refresh the bounds themselves.
    world_.setForceUpdateAllAabbs(false);
    world_.getSolverInfo().m_numIterations = kSolverIterations;
  }

  void PlaceObstacle(const ColliderProxy& proxy) {
    const auto [entry, isNew] = obstacles_.try_emplace(proxy.serial);
    Obstacle& obstacle = entry->second;
    const Solid& solid = proxy.solid;
    if (!isNew &&
        (solid.halfSize != obstacle.solid.halfSize || solid.radius != obstacle.solid.radius)) {
      // A change of size needs a new shape, so the entry is dropped and the second call builds it
      // from nothing. A change of pose alone keeps the entry.
      RemoveObstacle(proxy);
      return PlaceObstacle(proxy);
    }
    // Set before a new obstacle is added, because the world computes its first bounds from this
    // pose.
    obstacle.native.setWorldTransform(ToBullet(solid.center, solid.rotation));
    if (!isNew) return world_.updateSingleAabb(&obstacle.native);

    obstacle.object = &proxy.collider.Object();
    obstacle.parts = {{proxy.collider, proxy.serial}};
    obstacle.solid = solid;
    obstacle.shape = MakeShape(solid);
    obstacle.native.setCollisionShape(obstacle.shape.get());
    // Owner::Of casts the untyped pointer back to Owner, so it must be stored as exactly that
    // type.
    obstacle.native.setUserPointer(static_cast<Owner*>(&obstacle));
    // Bullet skips a pair in which neither side is active, so a sleeping body that rests on an
    // obstacle costs no collision test.
    obstacle.native.setActivationState(ISLAND_SLEEPING);
    // The two sides' values are multiplied, so these leave the choice to the body.
    obstacle.native.setFriction(1);
    obstacle.native.setRestitution(1);
    world_.addCollisionObject(&obstacle.native);
  }

  void RemoveObstacle(const ColliderProxy& proxy) {
    const auto found = obstacles_.find(proxy.serial);
    if (found == obstacles_.end()) return;
    world_.removeCollisionObject(&found->second.native);
    obstacles_.erase(found);
  }

  void PlaceBody(RigidBody& body, BodyProxy& proxy) {
    // A body with new parts is built again from scratch. Its joints lose their constraints here
    // and get new ones in the next step.
    if (std::exchange(proxy.reshaped, false)) RemoveBody(proxy);
    const auto [entry, isNew] = fallers_.try_emplace(proxy.serial);
    Faller& faller = entry->second;
    if (isNew) Build(faller, body, proxy);

    btRigidBody& native = *faller.native;
    // Velocities come before the pose, because setting the pose also copies them into Bullet's
    // interpolation state. The factors remove motion along frozen axes.
    native.setLinearVelocity(ToBullet(proxy.velocity) * native.getLinearFactor());
    native.setAngularVelocity(ToBullet(proxy.angularVelocity) * native.getAngularFactor());
    // Turns the object's pose into that of the centre of mass. For an unrotated object at x 5
    // whose centre of mass lies 1 further along x, toObject is -1 and the body is simulated at 6.
    native.setCenterOfMassTransform(ToBullet(proxy.pose.position, proxy.pose.rotation) *
                                    faller.toObject.inverse());
    if (isNew) world_.addRigidBody(&native);
    // Must follow addRigidBody, which gives the body the world's gravity.
    native.setGravity(ToBullet(body.UsesGravity() ? Physics::kGravity : kZero));
    native.activate(true);
    world_.updateSingleAabb(&native);
  }

  void RemoveBody(const BodyProxy& proxy) {
    const auto found = fallers_.find(proxy.serial);
    if (found == fallers_.end()) return;
    btRigidBody* native = &*found->second.native;
    // A constraint refers directly to its two bodies, so those that hold this one have to go
    // before it is erased.
    for (Link& link : links_) {
      if (!link.native) continue;
      if (&link.native->getRigidBodyA() == native || &link.native->getRigidBodyB() == native) {
        Release(link);
      }
    }
    world_.removeRigidBody(native);
    fallers_.erase(found);
  }

  void AddJoint(Joint& joint) { links_.push_back({joint}); }

  // The joint must have been handed to AddJoint before.
  void RemoveJoint(const Joint& joint) {
    const auto link =
        std::ranges::find_if(links_, [&](const Link& l) { return l.joint.Pointer() == &joint; });
    Release(*link);
    links_.erase(link);
  }

  Outcome Step() {
    // Comes before the slices are counted, because following a joint can wake a body and only
    // awake bodies count.
    for (Link& link : links_) Follow(link);
    int slices = 0;
    for (auto& [serial, faller] : fallers_) {
      if (!faller.native->isActive()) continue;
      const float travel = faller.native->getLinearVelocity().length() * Time::kPhysicsStep;
      // One slice, and one more for each whole safe travel in the step. A body that covers 0.2
      // with a safe travel of 0.08 needs 1 + 2 = 3. The count so far is the lower bound, so the
      // most demanding body decides.
      slices =
          std::clamp(1 + RoundToInt(std::floor(travel / faller.safeTravel)), slices, kMostSlices);
      FollowLayer(faller);
    }
    // With no body awake, nothing is simulated and the known contacts stay as they are.
    if (slices == 0) return {};
    Outcome outcome;
    for (int i = 0; i < slices; ++i) {
      // Zero substeps make Bullet advance by exactly the time given, without saving up a
      // remainder.
      world_.stepSimulation(Time::kPhysicsStep / slices, 0);
      // Asked after each slice, so a touch that ends before the step does is still reported.
      AddNewContacts(outcome.newContacts);
    }
    outcome.moved = ReadBack();
    return outcome;
  }

 private:
  using ContactKey = std::pair<std::uint64_t, std::uint64_t>;

  static void Build(Faller& faller, RigidBody& body, BodyProxy& proxy) {
    faller.object = &body.Object();
    faller.body = body;
    faller.proxy = &proxy;
    faller.layer = body.Object().layer;
    const Vec3 centerOfMass = CenterOfMass(proxy.parts);
    faller.toObject = ToBullet(-centerOfMass, kNoRotation);
    for (const ColliderProxy* part : proxy.parts) {
      const Solid& solid = part->shapeInBody;
      faller.parts.push_back({part->collider, part->serial});
      // Children are shifted so that the centre of mass becomes the compound's origin, the offset
      // that toObject takes back.
      faller.compound.addChildShape(ToBullet(solid.center - centerOfMass, solid.rotation),
                                    faller.shapes.emplace_back(MakeShape(solid)).get());
    }
    faller.native.emplace(Describe(body, faller.compound));
    btRigidBody& native = *faller.native;
    native.setUserPointer(static_cast<Owner*>(&faller));
    native.setLinearFactor(Freedom(body.frozenPosition));
    native.setAngularFactor(Freedom(body.frozenRotation));
    if (proxy.parts.empty()) return;

    const Solid& first = proxy.parts.front()->shapeInBody;
    // Half the thickness of the first part where it is thinnest: 0.3 for a ball of radius 0.3, and
    // 0.1 for a board 0.2 thick.
    const float core =
        std::min({first.halfSize.x, first.halfSize.y, first.halfSize.z}) + first.radius;
    faller.safeTravel = std::max(faller.safeTravel, core);
    // Nothing else would ever stop a ball.
    if (first.IsRound()) native.setDamping(body.drag, std::max(body.angularDrag, kRollingDrag));
  }

  static btRigidBody::btRigidBodyConstructionInfo Describe(const RigidBody& body,
                                                           btCompoundShape& shape) {
    const float mass = std::max(body.mass, kLightest);
    // Without colliders there is no shape to derive the inertia from, so the mass stands in on
    // each axis.
    btVector3 inertia(mass, mass, mass);
    if (shape.getNumChildShapes() > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_linearDamping = body.drag;
    info.m_angularDamping = body.angularDrag;
    info.m_friction = body.friction;
    info.m_restitution = body.bounce;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;
    return info;
  }

  void FollowLayer(Faller& faller) {
    if (std::exchange(faller.layer, faller.object->layer) == faller.object->layer) return;
    // Contacts found under the old layer would linger on pairs that are no longer tested. Clearing
    // them makes Bullet look again.
    world_.getPairCache()->cleanProxyFromPairs(faller.native->getBroadphaseHandle(), &dispatcher_);
  }

  Faller* Find(const Ref<RigidBody>& body) {
    for (auto& [serial, faller] : fallers_) {
      if (faller.body == body) return &faller;
    }
    return nullptr;
  }

  // Compares the joint's plain fields with what was last applied, so changes need no notice. New
  // anchors retake the rest pose, a new holder rebuilds the constraint, and other settings are
  // simply written again.
  void Follow(Link& link) {
    const Joint& joint = *link.joint;
    if (!link.frames || link.frames->connected != joint.connectedBody ||
        link.applied.anchor != joint.anchor ||
        link.applied.connectedAnchor != joint.connectedAnchor) {
      link.frames = RestFrames(joint);
      link.applied = joint;
      Release(link);
    }
    Faller* own = Find(joint.Get<RigidBody>());
    // Until its own body is simulated the joint has no constraint, and it is tried again in the
    // next step.
    if (!own) return;
    // Whatever is not simulated holds the joint as the world does, from wherever it is now.
    Faller* other = Find(joint.connectedBody);
    // The ground has no mass and stands at the origin, so a frame in world space can be used on it
    // unchanged.
    btRigidBody& holder = other ? *other->native : ground_;
    btTransform hold = link.frames->other;
    if (other) {
      hold = other->toObject * hold;
    } else if (joint.connectedBody) {
      hold = PoseOf(joint.connectedBody->Object()) * hold;
    }

    // A constraint cannot change its bodies, so it is replaced when the holder enters or leaves
    // the simulation.
    if (link.native && &link.native->getRigidBodyA() != &holder) Release(link);
    // Worked out before the new frames and settings overwrite the old ones below.
    const bool changed =
        !link.native || link.applied != joint || !(link.native->getFrameOffsetA() == hold);
    const btTransform grip = own->toObject * link.frames->own;
    if (!link.native) {
      link.native =
          std::make_unique<btGeneric6DofSpring2Constraint>(holder, *own->native, hold, grip);
      // The flag turns off collisions between the two linked bodies.
      world_.addConstraint(link.native.get(), true);
    }
    link.native->setFrames(hold, grip);
    Configure(*link.native, joint);
    link.applied = joint;
    // Wakes the body only after a change, so that an unchanged joint lets it fall asleep.
    if (changed) own->native->activate();
  }

  void Release(Link& link) {
    if (!link.native) return;
    // Either side may have been resting in the joint's hold and has to start moving without it.
    link.native->getRigidBodyA().activate();
    link.native->getRigidBodyB().activate();
    world_.removeConstraint(link.native.get());
    link.native.reset();
  }

  std::vector<Ref<RigidBody>> ReadBack() {
    std::vector<Ref<RigidBody>> moved;
    for (auto& [serial, faller] : fallers_) {
      btRigidBody& native = *faller.native;
      BodyProxy& proxy = *faller.proxy;
      // A body that has just fallen asleep passes once more, so its final pose and zero velocity
      // reach the proxy. After that it is skipped until it wakes.
      if (proxy.sleeping && !native.isActive()) continue;
      const btTransform pose = native.getWorldTransform() * faller.toObject;
      // Done before the sleeping state is read, so the same pass already reports the body as
      // asleep.
      if (pose.getOrigin().y() < kLowestHeight) native.setActivationState(ISLAND_SLEEPING);
      proxy.sleeping = !native.isActive();
      proxy.pose = {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
      proxy.velocity = proxy.sleeping ? kZero : FromBullet(native.getLinearVelocity());
      proxy.angularVelocity = proxy.sleeping ? kZero : FromBullet(native.getAngularVelocity());
      moved.push_back(faller.body);
    }
    return moved;
  }

  void AddNewContacts(std::vector<ColliderPair>& pairs) {
    std::vector<ContactKey> touching;
    // Two manifolds can name the same pair of colliders; the map reports it once, and in order of
    // serial numbers.
    std::map<ContactKey, ColliderPair> begun;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
      // Bullet keeps a manifold while two bounds overlap, even if the shapes do not touch.
      if (manifold.getNumContacts() == 0) continue;
      const btManifoldPoint& point = manifold.getContactPoint(0);
      const Owner::Part& a = Owner::Of(manifold.getBody0()).PartAt(point.m_index0);
      const Owner::Part& b = Owner::Of(manifold.getBody1()).PartAt(point.m_index1);
      // The smaller serial goes first, so 7 with 3 and 3 with 7 are the same contact.
      const ContactKey key = touching.emplace_back(std::minmax(a.serial, b.serial));
      if (!std::ranges::binary_search(touching_, key)) begun[key] = {a.collider, b.collider};
    }
    // The binary search in the next call relies on this order.
    std::ranges::sort(touching);
    // A pair that has parted drops out here, and counts as new when it touches again.
    touching_ = std::move(touching);
    for (const auto& [key, pair] : begun) pairs.push_back(pair);
  }

  // The world comes last: its destructor still visits whatever is in it.
  btRigidBody ground_{0, nullptr, nullptr};
  std::unordered_map<std::uint64_t, Obstacle> obstacles_;
  std::map<std::uint64_t, Faller> fallers_;
  std::vector<Link> links_;
  std::vector<ContactKey> touching_;
  btDefaultCollisionConfiguration configuration_{SmallPools()};
  // Built after the configuration that it reads, and before the world that uses both.
  FilteringDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

Dynamics::Dynamics() : simulation_(std::make_unique<Simulation>()) {}
// Defined down here because destroying the pointer needs the complete Simulation.
Dynamics::~Dynamics() = default;

void Dynamics::PlaceObstacle(const ColliderProxy& proxy) { simulation_->PlaceObstacle(proxy); }
void Dynamics::RemoveObstacle(const ColliderProxy& proxy) { simulation_->RemoveObstacle(proxy); }
void Dynamics::PlaceBody(RigidBody& body, BodyProxy& proxy) { simulation_->PlaceBody(body, proxy); }
void Dynamics::RemoveBody(const BodyProxy& proxy) { simulation_->RemoveBody(proxy); }
void Dynamics::AddJoint(Joint& joint) { simulation_->AddJoint(joint); }
void Dynamics::RemoveJoint(const Joint& joint) { simulation_->RemoveJoint(joint); }
Dynamics::Outcome Dynamics::Step() { return simulation_->Step(); }

}  // namespace dunholt
