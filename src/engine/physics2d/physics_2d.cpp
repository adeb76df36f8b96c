/*
 * Each physics step visits the bodies in list order, pushes them out of solid boxes and compares
 * them with the bodies already visited. Contacts that the body did not have at its last step are
 * collected, and their events are raised after the last body has been stepped. Between steps,
 * LateFrame places the look on the way from the step's start to its end.
 */
#include "engine/physics2d/physics_2d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace dunholt {

class Physics2DWorld : public System {
 public:
  static Physics2DWorld& Get() { return World::Use<Physics2DWorld>(); }

  std::vector<BoxCollider2D*> boxes;
  std::vector<Body2D*> bodies;

 private:
  struct Contact {
    Collider2D& body;
    Collider2D& other;
    Event<Collider2D&> Collider2D::*event;
  };

  void Run(Phase phase) override {
    if (phase != Phase::Physics) return;
    std::vector<Contact> begun;
    // Nothing is raised while stepping, since a handler may hide a collider and so change the
    // lists being walked.
    for (std::size_t i = 0; i < bodies.size(); ++i) Step(i, begun);
    for (const auto& [body, other, event] : begun) {
      // An earlier contact of this step may have taken either of them out of play.
      if (!body.IsShown() || !other.IsShown()) continue;
      Guarded([&] { (body.*event).Raise(other); });
      Guarded([&] { (other.*event).Raise(body); });
    }
  }

  void Step(std::size_t index, std::vector<Contact>& begun) {
    Body2D& body = *bodies[index];
    const auto before = std::exchange(body.touching_, {});
    const auto touch = [&](Collider2D& other, Event<Collider2D&> Collider2D::*event) {
      body.touching_.push_back(other);
      if (std::ranges::count(before, Ref(other)) == 0) begun.push_back({body, other, event});
    };

    Vec2 center = body.Center();
    // Without MovePosition there is no path to blend along, so the step starts where the body is.
    if (!std::exchange(body.moved_, false)) body.stepFrom_ = center;
    for (BoxCollider2D* box : boxes) {
      const Rect area = box->Area();
      // Points from the box's nearest point to the center: with radius 0.5 and the center 0.3
      // above the top, depth is 0.2 and the body rises by that much.
      const Vec2 away = center - glm::clamp(center, area.min, area.max);
      const float depth = body.radius - glm::length(away);
      if (depth <= 0) continue;
      if (box->isTrigger) {
        touch(*box, &Collider2D::triggerEntered);
      } else if (!body.isKinematic) {
        center += Normalized(away) * depth;
        touch(*box, &Collider2D::collided);
      }
    }
    body.Place(center);
    body.stepTo_ = body.Center();

    // Comparing only with earlier bodies meets each pair once; the later one remembers the
    // contact.
    for (std::size_t i = 0; i < index; ++i) {
      Body2D& other = *bodies[i];
      const bool overlaps = glm::distance(center, other.Center()) < body.radius + other.radius;
      if (overlaps && other.Object().layer != body.Object().layer)
        touch(other, &Collider2D::collided);
    }
  }
};

void BoxCollider2D::Shown() { Physics2DWorld::Get().boxes.push_back(this); }

void BoxCollider2D::Hidden() { std::erase(Physics2DWorld::Get().boxes, this); }

void Body2D::Shown() { Physics2DWorld::Get().bodies.push_back(this); }

void Body2D::Hidden() {
  std::erase(Physics2DWorld::Get().bodies, this);
  touching_.clear();
  if (look) look->SetLocalPosition(kZero);
}

void Body2D::MovePosition(Vec2 position) {
  stepFrom_ = Center();
  moved_ = true;
  Place(position);
}

void Body2D::Place(Vec2 position) { Object().SetPosition({position, Object().Position().z}); }

void Body2D::LateFrame() {
  if (!look) return;
  const bool jumped = Center() != stepTo_;
  // Going from 0 to 1 at blend 0.25, the lag is -0.75 and the look stands at 0.25.
  const Vec2 lag = jumped ? Vec2(0) : (stepFrom_ - stepTo_) * (1 - World::PhysicsBlend());
  look->SetPosition(Object().Position() + Vec3(lag, 0));
}

bool Physics2D::BoxCast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask layers) {
  const Vec2 end = center + direction * distance;
  // Exact along an axis; a diagonal cast would also cover the corners beside its path. Trigger
  // boxes count as hits too.
  const Rect swept{glm::min(center, end) - size / 2.f, glm::max(center, end) + size / 2.f};
  return std::ranges::any_of(Physics2DWorld::Get().boxes, [&](const BoxCollider2D* box) {
    return (MaskOf(box->Object().layer) & layers) != 0 && box->Area().Overlaps(swept);
  });
}

}  // namespace dunholt
