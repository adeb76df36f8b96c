// Components that keep an object turning, facing the camera or following another.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace dunholt {

class SphereCollider;

// Spins about z on real time.
class RotateFx : public Component {
 public:
  explicit RotateFx(float degreesPerSecond = 50) : speed(degreesPerSecond) {}

  float speed;

 private:
  void Frame() override;

  float z = 0;
};

// Spins about the chosen axes.
class RotateConfigFx : public Component {
 public:
  float speedX = 50, speedY = 50, speedZ = 50;
  bool rotateX = false, rotateY = false, rotateZ = false;
  bool unTimeScale = false;

 private:
  void Created() override { angles = Object().LocalEuler(); }
  void Frame() override;

  Vec3 angles = kZero;
  Vec3 turned = kZero;
};

// One of two objects flies to the other's place and then jumps back to its own.
class SwapGroupEffect : public Component {
 public:
  Ref<SceneObject> obj_1;
  Ref<SceneObject> obj_2;
  float duration = 0.25f;

  // The second object flies when isOn, else the first.
  void Swap(bool isOn, std::function<void()> onComplete = {});

 private:
  void Created() override;

  Vec3 positionObj_1 = kZero;
  Vec3 positionObj_2 = kZero;
};

// Faces the same way as the camera.
class LookAtCamera3D : public Component {
 public:
  bool activeOnEnable = true;
  bool activeOnStart = true;
  bool isUpdate = true;
  bool autoHide = false;

  void OnActive();

 private:
  void Shown() override;
  void Started() override;
  void LateFrame() override;
};

// A shadow that lies the same way beside its parent, however that is turned.
class ShadowCalculator : public Component {
 public:
  float angleY = 120;
  Vec3 offset{-0.5f, 0.03f, -0.5f};

  void UpdateShadow();

 private:
  void Started() override { UpdateShadow(); }
};

// A shadow that follows a character every few frames, at the height at which it started.
class Shadow_Character : public Component {
 public:
  Ref<SceneObject> target;
  Vec3 offset = kZero;
  int maxCountUpdate = 2;

 private:
  void Started() override { posY = Object().Position().y; }
  void LateFrame() override;

  int countUpdate = 0;
  float posY = 0;
};

// Sends bodies towards a point.
class Gravity : public Component {
 public:
  void AddGravity(Collider& other, Vec3 target, float speed);
  void EnableSphere();
  void DisableSphere();

 private:
  void Created() override;
  Routine Pull(Ref<Collider> other, Vec3 target, float speed);

  Ref<SphereCollider> sphere;
};

}  // namespace dunholt
