/*
 * Moves the sandbox's visitor: each frame eases the view towards the wanted angles and handles a
 * tap, and each physics step walks by the joystick. Yaw turns the body and pitch only the head, so
 * walking stays level wherever one looks. Both `head` and `stick` must be set before the first
 * frame.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "framework/layers.h"
#include "sandbox/sandbox.h"

namespace dunholt {
namespace {

constexpr float kSpeed = 4;
constexpr float kSteepestPitch = 75;
constexpr float kReach = 4;

}  // namespace

void SandboxVisitor::Frame() {
  Look();
  if (const std::optional<Vec2> point = Input::WorldPointerUp()) UseAt(*point);
}

void SandboxVisitor::PhysicsStep() {
  const Vec3 push(stick->Horizontal(), 0, stick->Vertical());
  if (push == kZero) return;
  Object().SetPosition(Object().Position() + Object().Rotation() * push * kSpeed * Time::Delta());
}

void SandboxVisitor::Look() {
  // With a smoothing of 5, a frame of 0.02 s makes a tenth of the remaining turn. Drags are added
  // further down, so they show from the next frame.
  const float share = smoothing * Time::Delta();
  Object().SetRotation(Slerp(Object().Rotation(), FromYaw(wantedAngles_.x), share));
  head->SetLocalRotation(Slerp(head->LocalRotation(), FromEuler({wantedAngles_.y, 0, 0}), share));
  for (const Touch& touch : Input::Touches()) {
    if (touch.beganOnWidget) continue;
    wantedAngles_ += touch.delta * Vec2(1, -1) * sensitivity * Time::Delta();
    wantedAngles_.y = std::clamp(wantedAngles_.y, -kSteepestPitch, kSteepestPitch);
  }
}

void SandboxVisitor::UseAt(Vec2 screenPoint) {
  const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);
  const std::optional<RayHit> hit = Physics::Raycast(ray, kReach, layers::kAimMask);
  if (!hit || hit->object->layer != layers::kTappable) return;
  used.push_back(hit->object->name);
  if (const Ref<RigidBody> body = hit->object->Get<RigidBody>()) {
    // Times the mass, so that light and heavy things gain the same speed.
    body->AddImpulse((kUp * 4.f + ray.direction) * body->mass);
  }
}

}  // namespace dunholt
