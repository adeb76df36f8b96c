/*
 * Balances a jointed body by moving the target rotations of its joints. Each frame weighs the
 * parts, compares the centre of mass with the feet along z, and sets the walk and fall flags, the
 * lean and the stiffness of the drives. The physics step reads those flags to swing one leg after
 * the other. Once the centre is back between the feet, the stepping state is cleared and the legs
 * ease back to their rest poses.
 */
#include "framework/ragdoll/ragdoll_character.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace dunholt {
namespace {

constexpr float kUprightX = -0.1f;
constexpr float kFarthestArmX = 1.7f;
// Shares of the way to a target, per second of physics.
constexpr float kLeanRate = 6, kThighRate = 8, kShinRate = 17;

// What one physics step of a stride adds to the targets' x.
struct Stride {
  float thigh, shin, otherThigh;
};
constexpr Stride kForwardStride{0.07f, -0.08f, -0.01f};
constexpr Stride kBackwardStride{0, -0.12f, 0.01f};

Vec3 PositionOf(const Ref<RigidBody>& part) { return part->Object().Position(); }

void LeanTowards(Joint& joint, float x) {
  joint.targetRotation.x = Lerp(joint.targetRotation.x, x, kLeanRate * Time::kPhysicsStep);
}

void ReturnTowards(Joint& joint, Quat rest, float rate) {
  joint.targetRotation = glm::lerp(joint.targetRotation, rest, rate * Time::kPhysicsStep);
}

void SetDrives(Joint& joint, JointDrive x, JointDrive yz) {
  joint.angularXDrive = x;
  joint.angularYZDrive = yz;
}

}  // namespace

void RagdollCharacter::Init() {
  Physics::IgnoreCollision(*arm_r, *leg_r_1);
  Physics::IgnoreCollision(*arm_l, *leg_l_1);
  // The rest poses must be read before MoveLeg shifts the targets, and the joints must already be
  // assigned.
  StartLegR1 = leg_r_1_Joint->targetRotation;
  StartLegR2 = leg_r_2_Joint->targetRotation;
  StartLegL1 = leg_l_1_Joint->targetRotation;
  StartLegL2 = leg_l_2_Joint->targetRotation;
}

RagdollCharacter::Leg RagdollCharacter::Right() {
  return {*leg_r_1_Joint, *leg_r_2_Joint, StartLegR1, StartLegR2, StepR, Step_R_Time};
}

RagdollCharacter::Leg RagdollCharacter::Left() {
  return {*leg_l_1_Joint, *leg_l_2_Joint, StartLegL1, StartLegL2, StepL, Step_L_Time};
}

void RagdollCharacter::Frame() {
  tfCamTarget->SetPosition(Lerp(tfCamTarget->Position(), PositionOf(arm_r), 2 * Time::RealDelta()));
  ReadKeys();
  FindCentreOfMass();
  Balance();
  tfCam->LookAt(tfCom->Position());
  if (WalkForward || WalkBack) return;

  StepR = StepL = Flag_Leg_R = Flag_Leg_L = false;
  Step_R_Time = Step_L_Time = 0;
  LeanTowards(*body_Joint, kUprightX);
}

void RagdollCharacter::ReadKeys() {
  // Setting the velocity replaces what the part had. At TouchForce 200 and a 0.02 s frame, W gives
  // 4 and Space 20. W beats S, and Space counts only when neither is held.
  const float push = TouchForce * Time::Delta();
  if (Input::KeyHeld(Key::W)) {
    rb->SetVelocity(kForward * push);
  } else if (Input::KeyHeld(Key::S)) {
    rb->SetVelocity(-kForward * push);
  } else if (Input::KeyDown(Key::Space)) {
    rb->SetVelocity(kUp * (push * 5));
  }
}

void RagdollCharacter::FindCentreOfMass() {
  Vec3 moment = kZero;
  float mass = 0;
  for (const Ref<RigidBody>& part :
       {body, pelvis, arm_r, arm_l, leg_r_1, leg_r_2, leg_foot_r, leg_l_1, leg_l_2, leg_foot_l}) {
    moment += PositionOf(part) * part->mass;
    mass += part->mass;
  }
  COM = moment / mass;
  tfCom->SetPosition(COM);
}

void RagdollCharacter::Balance() {
  // The braces select the minmax overload that returns copies; the two-argument one would leave
  // references to temporaries that are gone after this line.
  const auto [rear, front] = std::minmax({PositionOf(leg_foot_r).z, PositionOf(leg_foot_l).z});
  WalkBack = COM.z < rear;
  WalkForward = COM.z > front;
  if (WalkBack) LeanTowards(*body_Joint, slerpBackX);
  if (WalkForward) LeanTowards(*body_Joint, slerpForwardX);

  // With the feet at z 0.1 and 0.5 and a FallFactor of 0.4, a centre at 0.7 walks forward, and one
  // beyond 0.9 is falling.
  Falling = COM.z > front + FallFactor || COM.z < rear - FallFactor;
  Fall = PositionOf(pelvis).y >= PositionOf(body).y - 0.1f;
  LegsHeight = Falling ? 5 : 1;
  const JointDrive hips = Falling || Fall ? jointSpring_1 : jointSpring_3;
  SetDrives(*pelvis_Joint, hips, hips);
  if (Falling) {
    for (const Ref<Joint>& arm : {arm_r_Joint, arm_l_Joint}) {
      SetDrives(*arm, jointSpring_1, jointSpring_2);
      LeanTowards(*arm, 0);
    }
  }
  // Comes after the falling branch so that the stiff arm drives win when both apply.
  if (Fall && (WalkForward || WalkBack)) StandUp();
}

void RagdollCharacter::StandUp() {
  if (WalkForward) LeanTowards(*body_Joint, kUprightX);
  for (const Ref<Joint>& arm : {arm_r_Joint, arm_l_Joint}) {
    SetDrives(*arm, jointSpring_4, jointSpring_4);
    float& x = arm->targetRotation.x;
    if (WalkForward && x < kFarthestArmX) x += 0.07f;
    if (WalkBack && x > -kFarthestArmX) x -= 0.09f;
  }
}

void RagdollCharacter::PhysicsStep() {
  if (WalkForward || WalkBack) {
    // The foot that trails goes first.
    const float rightLead = PositionOf(leg_foot_r).z - PositionOf(leg_foot_l).z;
    const bool rightTrails = WalkForward ? rightLead < 0 : rightLead > 0;
    const bool leftTrails = WalkForward ? rightLead > 0 : rightLead < 0;
    // Both flags go up with the first step, so this start cannot repeat until Frame clears them;
    // from then on MoveLeg alternates the legs. With the feet level neither trails, and no step
    // starts.
    if (rightTrails && !StepL && !Flag_Leg_R) StepR = Flag_Leg_R = Flag_Leg_L = true;
    if (leftTrails && !StepR && !Flag_Leg_L) StepL = Flag_Leg_R = Flag_Leg_L = true;
  }
  // Leg refers to the stepping flag and timer themselves, so a right step that ends here lets the
  // left leg start in the same physics step.
  MoveLeg(Right(), Left());
  MoveLeg(Left(), Right());
}

void RagdollCharacter::MoveLeg(Leg leg, Leg other) {
  if (!leg.stepping) {
    ReturnTowards(leg.thigh, leg.rest1, kThighRate);
    ReturnTowards(leg.shin, leg.rest2, kShinRate);
    return;
  }
  const Stride& stride = WalkForward ? kForwardStride : kBackwardStride;
  // While falling, LegsHeight is 5, so a forward stride adds 0.35 to the thigh's target instead of
  // 0.07.
  leg.thigh.targetRotation.x += LegsHeight * stride.thigh;
  leg.shin.targetRotation.x += LegsHeight * stride.shin;
  other.thigh.targetRotation.x += LegsHeight * stride.otherThigh;

  leg.stepTime += Time::kPhysicsStep;
  if (leg.stepTime <= TimeStep) return;
  leg.stepTime = 0;
  leg.stepping = false;
  if (WalkForward || WalkBack) other.stepping = true;
}

}  // namespace dunholt
