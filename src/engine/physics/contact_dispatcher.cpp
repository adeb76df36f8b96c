/*
 * Records an overlap on both proxies, together with the listeners that were told of it, and calls
 * the hooks from those records. Beginning links both sides before the first hook runs; ending
 * unlinks them first and tells the listeners afterwards, so hooks find the records already up to
 * date. Listeners are held by reference and checked right before their call, since an earlier hook
 * may have hidden or destroyed them.
 */
#include "engine/physics/contact_dispatcher.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"

namespace dunholt {
namespace {

// Gathers a snapshot before the hooks run, so a hook that adds or removes components does not
// disturb the loop over it.
std::vector<Ref<Component>> ListenersOf(const Collider& collider) {
  std::vector<Ref<Component>> listeners;
  const auto addFrom = [&](const SceneObject& object) {
    for (const auto& component : object.Components()) listeners.emplace_back(*component);
  };
  addFrom(collider.Object());
  const Ref<RigidBody> body = collider.Body();
  if (body && &body->Object() != &collider.Object()) addFrom(body->Object());
  return listeners;
}

// While an object is being switched off, some of its components have yet to be hidden.
bool Hears(const Ref<Component>& listener) {
  return listener && listener->IsShown() && listener->Object().IsActive();
}

auto FindOverlap(auto& proxy, const ColliderProxy* other) {
  return std::ranges::find(proxy.overlaps, other, &ColliderProxy::Overlap::other);
}

}  // namespace

void ContactDispatcher::BeginOverlap(ColliderProxy& a, ColliderProxy& b) {
  a.overlaps.push_back({&b});
  b.overlaps.push_back({&a});
  // From here on only the colliders are used, because a hook may hide one of them and so end its
  // proxy.
  Collider& first = a.collider;
  Collider& second = b.collider;
  TellEntered(first, second);
  TellEntered(second, first);
}

void ContactDispatcher::EndOverlap(ColliderProxy& a, ColliderProxy& b) {
  std::vector<Farewell> farewells;
  Unlink(a, b, farewells);
  Tell(farewells);
}

void ContactDispatcher::EndAllOverlaps(ColliderProxy& proxy) {
  std::vector<Farewell> farewells;
  while (!proxy.overlaps.empty()) Unlink(proxy, *proxy.overlaps.front().other, farewells);
  Tell(farewells);
}

bool ContactDispatcher::Overlapping(const ColliderProxy& a, const ColliderProxy& b) {
  return FindOverlap(a, &b) != a.overlaps.end();
}

void ContactDispatcher::Collide(Collider& a, Collider& b) {
  TellCollided(a, b);
  TellCollided(b, a);
}

void ContactDispatcher::Unlink(ColliderProxy& a, ColliderProxy& b,
                               std::vector<Farewell>& farewells) {
  for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    const auto overlap = FindOverlap(*own, other);
    // The listeners are moved out before the entry is erased, and are paired with the collider on
    // the opposite side.
    farewells.push_back({std::move(overlap->told), other->collider});
    own->overlaps.erase(overlap);
  }
}

void ContactDispatcher::Tell(const std::vector<Farewell>& farewells) {
  for (const Farewell& farewell : farewells) {
    for (const Ref<Component>& listener : farewell.listeners) {
      if (Hears(listener)) Guarded([&] { listener->TriggerLeft(*farewell.other); });
    }
  }
}

void ContactDispatcher::TellEntered(Collider& own, Collider& other) {
  for (const Ref<Component>& listener : ListenersOf(own)) {
    // Looked up each time, because the last hook may have ended the overlap.
    if (!own.proxy_) return;
    // If the other collider was hidden, its proxy is null and matches no entry, which ends the
    // round too.
    const auto overlap = FindOverlap(*own.proxy_, other.proxy_);
    if (overlap == own.proxy_->overlaps.end()) return;
    if (!Hears(listener)) continue;
    // Noted before the call, so that a listener whose own hook ends the overlap is still told that
    // it ended.
    overlap->told.push_back(listener);
    Guarded([&] { listener->TriggerEntered(other); });
  }
}

void ContactDispatcher::TellCollided(Collider& own, Collider& other) {
  for (const Ref<Component>& listener : ListenersOf(own)) {
    if (Hears(listener)) Guarded([&] { listener->Collided(other); });
  }
}

}  // namespace dunholt
