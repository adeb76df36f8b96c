// Joins and tunes the parts of the RagdollCharacter beside it. A template calls GenerateRagdoll
// once it has built the parts, each with a Joint at its anchor.
#pragma once

#include "engine/physics/joint.h"

namespace dunholt {

class RagdollCharacter;

// One joint preset; its anchors are not applied.
using RagdollConfigurableConfig = JointSettings;

class RagdollCreator : public Component {
 public:
  RagdollCreator();

  RagdollConfigurableConfig body, pelvis, arm_1, arm_2, leg_1, leg_2, foot;

  void GenerateRagdoll();
  void InitComponent();
  void InitRigidBody();
  void InitConfigurationData();

 private:
  static void OnInitConfiguration(Joint& joint, const RagdollConfigurableConfig& preset);

  Ref<RagdollCharacter> ragdollCharacter;
};

}  // namespace dunholt
