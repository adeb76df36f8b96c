/*
 * Moves and turns objects from frame callbacks, tweens and short routines. The components do not
 * depend on one another; the two spinners share only the wrap at a full turn. What a component
 * must remember, such as its angles, home positions or frame count, it keeps itself.
 */
#include "framework/effects/motion_effects.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/utils/waiting.h"

namespace dunholt {
namespace {

constexpr float kAutoHideSeconds = 4;

// A full turn starts again at 0, dropping the remainder.
float Turn(float angle, float degrees) { return angle + degrees >= 360 ? 0 : angle + degrees; }

}  // namespace

void RotateFx::Frame() {
  // z starts at 0 whatever the object's own z angle was, while x and y are read back each frame
  // and so keep changes made elsewhere.
  z = Turn(z, speed * Time::RealDelta());
  const Vec3 angles = Object().LocalEuler();
  Object().SetLocalEuler({angles.x, angles.y, z});
}

// The angles are kept rather than read back, which would flip them past a quarter turn about x.
void RotateConfigFx::Frame() {
  const float seconds = unTimeScale ? Time::RealDelta() : Time::Delta();
  if (rotateX) angles.x = turned.x = Turn(turned.x, speedX * seconds);
  if (rotateY) angles.y = turned.y = Turn(turned.y, speedY * seconds);
  if (rotateZ) angles.z = turned.z = Turn(turned.z, speedZ * seconds);
  Object().SetLocalEuler(angles);
}

void SwapGroupEffect::Created() {
  // Taken once, so every swap aims at the starting places, even if an object is in flight by then.
  positionObj_1 = obj_1->Position();
  positionObj_2 = obj_2->Position();
}

void SwapGroupEffect::Swap(bool isOn, std::function<void()> onComplete) {
  SceneObject& flier = isOn ? *obj_2 : *obj_1;
  const Vec3 home = isOn ? positionObj_2 : positionObj_1;
  tween::Move(flier, isOn ? positionObj_1 : positionObj_2, duration)
      .OnComplete(*this, [&flier, home, onComplete = std::move(onComplete)] {
        // Goes home before the callback runs, so the callback finds both places as they were.
        flier.SetPosition(home);
        if (onComplete) onComplete();
      });
}

void LookAtCamera3D::OnActive() {
  if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void LookAtCamera3D::Shown() {
  if (activeOnEnable) OnActive();
  if (autoHide) StartRoutine(WaitForSeconds(kAutoHideSeconds, [this] { Off(); }));
}

void LookAtCamera3D::Started() {
  if (activeOnStart) OnActive();
}

void LookAtCamera3D::LateFrame() {
  if (isUpdate) OnActive();
}

void ShadowCalculator::UpdateShadow() {
  Object().SetRotation(FromYaw(angleY));
  // Turn and offset are in world terms, which is why the parent's rotation has no effect. The
  // object must have a parent.
  Object().SetPosition(Object().Parent()->Position() + offset);
}

void Shadow_Character::LateFrame() {
  // With maxCountUpdate at 2 the shadow moves on every second frame. Without a target the count
  // runs on, so a new target is followed at once.
  if (++countUpdate < maxCountUpdate || !target) return;
  countUpdate = 0;
  const Vec3 position = target->Position();
  Object().SetPosition(Vec3(position.x, posY, position.z) + offset);
}

void Gravity::Created() { sphere = Get<SphereCollider>(); }

void Gravity::EnableSphere() { sphere->SetEnabled(true); }

void Gravity::DisableSphere() { sphere->SetEnabled(false); }

void Gravity::AddGravity(Collider& other, Vec3 target, float speed) {
  if (other.GetInParents<RigidBody>()) StartRoutine(Pull(other, target, speed));
}

Routine Gravity::Pull(Ref<Collider> other, Vec3 target, float speed) {
  co_await NextFrame();
  // The collider may have been destroyed during the one-frame wait. The velocity is set once and
  // not steered afterwards.
  if (!other) co_return;
  const Vec3 direction = Normalized(target - other->Object().Position());
  other->GetInParents<RigidBody>()->SetVelocity(direction * speed);
}

}  // namespace dunholt
