// Calls the contact hooks. A hook may hide, destroy or re-parent anything: whoever heard an overlap
// begin hears it end exactly once, unless hidden by then.
#pragma once

#include <vector>

#include "engine/physics/proxies.h"

namespace dunholt {

class ContactDispatcher {
 public:
  static void BeginOverlap(ColliderProxy& a, ColliderProxy& b);
  static void EndOverlap(ColliderProxy& a, ColliderProxy& b);
  // For a collider that is being hidden.
  static void EndAllOverlaps(ColliderProxy& proxy);
  static bool Overlapping(const ColliderProxy& a, const ColliderProxy& b);
  static void Collide(Collider& a, Collider& b);

 private:
  struct Farewell {
    std::vector<Ref<Component>> listeners;
    Ref<Collider> other;
  };

  static void Unlink(ColliderProxy& a, ColliderProxy& b, std::vector<Farewell>& farewells);
  static void Tell(const std::vector<Farewell>& farewells);
  static void TellEntered(Collider& own, Collider& other);
  static void TellCollided(Collider& own, Collider& other);
};

}  // namespace dunholt
