// A body of twelve jointed parts that keeps itself upright: it steps after its centre of mass and
// gets up after a fall. W, S and Space push it. It balances along z only.
#pragma once

#include "engine/physics/joint.h"

namespace dunholt {

class RigidBody;

class RagdollCharacter : public Component {
 public:
  // What the keys push, a marker for the centre of mass, the camera that watches that marker, and a
  // point that trails the right arm.
  Ref<RigidBody> rb;
  Ref<SceneObject> tfCom, tfCam, tfCamTarget;

  Ref<RigidBody> body, pelvis, arm_r, arm_r_2, arm_l, arm_l_2;
  Ref<RigidBody> leg_r_1, leg_r_2, leg_foot_r, leg_l_1, leg_l_2, leg_foot_l;
  // RagdollCreator fills these.
  Ref<Joint> body_Joint, pelvis_Joint, arm_r_Joint, arm_r_2_Joint, arm_l_Joint, arm_l_2_Joint;
  Ref<Joint> leg_r_1_Joint, leg_r_2_Joint, leg_foot_r_Joint;
  Ref<Joint> leg_l_1_Joint, leg_l_2_Joint, leg_foot_l_Joint;

  float TouchForce = 200;
  float slerpBackX = -0.1f;
  float slerpForwardX = 0;
  // How far the centre of mass may pass both feet before it counts as falling.
  float FallFactor = 0.4f;
  float TimeStep = 0.2f;
  float LegsHeight = 1;
  // From limp to stiff.
  JointDrive jointSpring_1{0, 0}, jointSpring_2{150, 0}, jointSpring_3{300, 100},
      jointSpring_4{320, 0};

  Vec3 COM = kZero;
  bool WalkBack = false;
  bool WalkForward = false;
  bool Falling = false;
  bool Fall = false;
  // Which leg steps and for how long it has. Both flags are set by the first step of a walk; after
  // that each step starts the other.
  bool StepR = false, StepL = false;
  bool Flag_Leg_R = false, Flag_Leg_L = false;
  float Step_R_Time = 0, Step_L_Time = 0;
  // Where the thighs and shins rest.
  Quat StartLegR1 = kNoRotation, StartLegR2 = kNoRotation;
  Quat StartLegL1 = kNoRotation, StartLegL2 = kNoRotation;

 private:
  // One leg's joints and working state.
  struct Leg {
    Joint& thigh;
    Joint& shin;
    Quat rest1, rest2;
    bool& stepping;
    float& stepTime;
  };

  void Created() override { Init(); }
  void Frame() override;
  void PhysicsStep() override;

  void Init();
  void ReadKeys();
  void FindCentreOfMass();
  void Balance();
  void StandUp();
  Leg Right();
  Leg Left();
  void MoveLeg(Leg leg, Leg other);
};

}  // namespace dunholt
