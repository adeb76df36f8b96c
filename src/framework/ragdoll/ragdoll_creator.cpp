/*
 * Sets up the joints of a ragdoll in three passes over one table, with a row for each limb. A row
 * holds pointers to members, so one loop body can reach the part, joint slot, parent and preset of
 * whichever limb it is on. The first pass stores the joints in the character, the second ties them
 * to parent bodies, and the third writes the presets over their settings. The later passes rely on
 * the character and joint slots that the first has filled, and skip a limb whose slot is empty.
 */
#include "framework/ragdoll/ragdoll_creator.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "framework/ragdoll/ragdoll_character.h"

namespace dunholt {
namespace {

using enum JointMotion;
using Doll = RagdollCharacter;
using Creator = RagdollCreator;

struct Limb {
  // Null for a joint that may be missing.
  const char* name;
  Ref<RigidBody> Doll::*part;
  Ref<Joint> Doll::*joint;
  // Null for the pelvis, the root of the tree: no body is assigned to its joint.
  Ref<RigidBody> Doll::*parent;
  RagdollConfigurableConfig Creator::*preset;
};

// clang-format off
constexpr Limb kLimbs[] = {
    {"body_Joint",       &Doll::body,       &Doll::body_Joint,       &Doll::pelvis,  &Creator::body},
    {"pelvis_Joint",     &Doll::pelvis,     &Doll::pelvis_Joint,     nullptr,        &Creator::pelvis},
    {"arm_r_Joint",      &Doll::arm_r,      &Doll::arm_r_Joint,      &Doll::body,    &Creator::arm_1},
    {"arm_l_Joint",      &Doll::arm_l,      &Doll::arm_l_Joint,      &Doll::body,    &Creator::arm_1},
    {nullptr,            &Doll::arm_r_2,    &Doll::arm_r_2_Joint,    &Doll::arm_r,   &Creator::arm_2},
    {nullptr,            &Doll::arm_l_2,    &Doll::arm_l_2_Joint,    &Doll::arm_l,   &Creator::arm_2},
    {"leg_r_1_Joint",    &Doll::leg_r_1,    &Doll::leg_r_1_Joint,    &Doll::pelvis,  &Creator::leg_1},
    {"leg_l_1_Joint",    &Doll::leg_l_1,    &Doll::leg_l_1_Joint,    &Doll::pelvis,  &Creator::leg_1},
    {"leg_r_2_Joint",    &Doll::leg_r_2,    &Doll::leg_r_2_Joint,    &Doll::leg_r_1, &Creator::leg_2},
    {"leg_l_2_Joint",    &Doll::leg_l_2,    &Doll::leg_l_2_Joint,    &Doll::leg_l_1, &Creator::leg_2},
    {"leg_foot_r_Joint", &Doll::leg_foot_r, &Doll::leg_foot_r_Joint, &Doll::leg_r_2, &Creator::foot},
    {"leg_foot_l_Joint", &Doll::leg_foot_l, &Doll::leg_foot_l_Joint, &Doll::leg_l_2, &Creator::foot},
};
// clang-format on

constexpr Quat Target(float x) { return {1, x, 0, 0}; }

}  // namespace

// Right and left limbs share a preset, so a change to arm_1 or leg_2 tunes both sides. A setting
// that is not named here keeps its JointSettings default.
RagdollCreator::RagdollCreator()
    : body{.angularXDrive = {500, 10},
           .angularYZDrive = {500, 10},
           .targetRotation = Target(-0.1f)},
      pelvis{.xMotion = Free,
             .yMotion = Free,
             .zMotion = Free,
             .angularYMotion = Locked,
             .angularZMotion = Locked,
             .angularXDrive = {300, 100}},
      arm_1{.angularXMotion = Limited,
            .angularYMotion = Locked,
            .angularZMotion = Limited,
            .lowAngularXLimit = -90,
            .highAngularXLimit = 170,
            .angularYLimit = 10,
            .angularZLimit = 45,
            .angularXDrive = {50, 0},
            .angularYZDrive = {320, 0}},
      arm_2{.angularYMotion = Locked,
            .angularZMotion = Locked,
            .angularXDrive = {50, 0},
            .angularYZDrive = {320, 0}},
      leg_1{.autoConfigureConnectedAnchor = false,
            .angularXDrive = {320, 0},
            .angularYZDrive = {600, 10},
            .targetRotation = Target(0.18f)},
      leg_2{.autoConfigureConnectedAnchor = false,
            .angularXMotion = Limited,
            .angularYMotion = Locked,
            .angularZMotion = Locked,
            .lowAngularXLimit = -170,
            .highAngularXLimit = -10,
            .angularXDrive = {320, 0},
            .angularYZDrive = {320, 0},
            .targetRotation = Target(-0.3f)},
      foot{.angularXDrive = {50, 0}, .angularYZDrive = {50, 0}, .targetRotation = Target(0.11f)} {}

void RagdollCreator::GenerateRagdoll() {
  InitComponent();
  InitRigidBody();
  InitConfigurationData();
}

// A named joint that is missing is logged, and the loop goes on, so one run reports them all. The
// success message appears only when none of those was missing; an absent arm_r_2 or arm_l_2 joint
// does not hold it back.
void RagdollCreator::InitComponent() {
  ragdollCharacter = Get<RagdollCharacter>();
  Doll& doll = *ragdollCharacter;
  bool isWhole = true;
  for (const Limb& limb : kLimbs) {
    // The parts must be assigned before this runs, since each is asked for its own joint. The slot
    // is overwritten even when nothing is found.
    doll.*limb.joint = (doll.*limb.part)->Get<Joint>();
    if (doll.*limb.joint || !limb.name) continue;
    Log::Error("Cant find {}", limb.name);
    isWhole = false;
  }
  if (isWhole) Log::Info("Generate Ragdoll Success");
}

void RagdollCreator::InitRigidBody() {
  Doll& doll = *ragdollCharacter;
  for (const Limb& limb : kLimbs) {
    // For the arm_r_2 row, for example, arm_r_2_Joint gets arm_r as its connected body.
    if (doll.*limb.joint && limb.parent) (doll.*limb.joint)->connectedBody = doll.*limb.parent;
  }
}

void RagdollCreator::InitConfigurationData() {
  for (const Limb& limb : kLimbs) {
    if (const Ref<Joint> joint = (*ragdollCharacter).*limb.joint) {
      OnInitConfiguration(*joint, this->*limb.preset);
    }
  }
}

void RagdollCreator::OnInitConfiguration(Joint& joint, const RagdollConfigurableConfig& preset) {
  // The preset is copied because it is shared between limbs and must stay unchanged. The anchors
  // and force limits are then taken from the joint, or the assignment at the end would replace
  // them with the preset's.
  JointSettings settings = preset;
  settings.anchor = joint.anchor;
  settings.connectedAnchor = joint.connectedAnchor;
  settings.angularXDrive.maximumForce = joint.angularXDrive.maximumForce;
  settings.angularYZDrive.maximumForce = joint.angularYZDrive.maximumForce;
  // The cast limits the assignment to the JointSettings base, so what Joint itself declares is
  // left alone.
  static_cast<JointSettings&>(joint) = settings;
}

}  // namespace dunholt
