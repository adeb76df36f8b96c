/*
 * Turns stances into animation tracks for the shared skeleton. Bake samples a movement at even
 * steps, Solve converts each stance into one pose per bone, and AddKey leaves out keys that add
 * nothing. Within Solve the hips and chest are placed first, because Reach hangs the limbs from
 * them and bends each joint to meet its target. Through supplies such a movement by blending
 * between timed stances with Mix.
 */
#include "content/people/stance.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace dunholt::people {
namespace {

constexpr float kKeysPerSecond = 15;
constexpr int kFewestKeys = 20;

using Poses = std::array<PartPose, kBoneCount>;

// Where a bone is in the model's space.
struct Placed {
  Vec3 position;
  Quat rotation;
};

// Two bones that hang straight down at rest and bend about their x axes.
struct Limb {
  float upper;
  float lower;
  // 1 where the joint points forwards when it bends, -1 where it points back.
  float bend;
};
// The arm's parts are 0.24 and 0.28 long and the leg's are both 0.33, taken from the rest heights
// so that they fit the bones.
constexpr Limb kArm{kShoulderY - kElbowY, kElbowY - kPalmY, -1};
constexpr Limb kLeg{kHipY - kKneeY, kKneeY - kAnkleY, 1};

// Turns the three bones from `first` on so that the limb ends at `target`, or points at it.
void Reach(Poses& poses, BoneId first, const Limb& limb, const Placed& root, const Placed& target,
           Vec3 jointTowards) {
  // The target must not coincide with the root, or there is no direction to normalise. Nor may
  // `jointTowards` run along the limb, as nothing would be left of it two steps below.
  const Vec3 along = Normalized(target.position - root.position);
  // Stopping just short of full length keeps a slight bend, and with it a defined joint. The lower
  // limit exceeds the difference between the two parts, so a triangle can always be formed.
  const float distance = std::clamp(glm::distance(target.position, root.position), 0.1f,
                                    (limb.upper + limb.lower) * 0.998f);
  const Vec3 out = Normalized(jointTowards - along * glm::dot(jointTowards, along));
  // The law of cosines gives how far along the line the joint lies. A leg reaching 0.6 has a run
  // of 0.3, and its knee stands out by about 0.14.
  const float run =
      (distance * distance + limb.upper * limb.upper - limb.lower * limb.lower) / (2 * distance);
  const Vec3 joint = along * run + out * std::sqrt(limb.upper * limb.upper - run * run);
  // The sign of `bend` makes the hinge +x for arms and legs alike at rest, so a straight limb gets
  // no rotation.
  const Vec3 hinge = glm::cross(out, along) * limb.bend;
  const auto pointing = [&](Vec3 direction) {
    const Vec3 up = -Normalized(direction);
    return glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
  };
  const Quat upper = pointing(joint);
  const Quat lower = pointing(along * distance - joint);
  // Poses are relative to the parent, so the parent's rotation is undone first. The third bone
  // takes the target's rotation whatever the joints do, which keeps a foot level. This relies on
  // the three ids being consecutive in BoneId.
  poses[first].rotation = glm::conjugate(root.rotation) * upper;
  poses[first + 1].rotation = glm::conjugate(upper) * lower;
  poses[first + 2].rotation = glm::conjugate(lower) * target.rotation;
}

void PoseFace(Poses& poses, const Expression& face) {
  poses[kEyes].scale.y = face.eyes;
  for (const Side& side : {kLeftSide, kRightSide}) {
    poses[side.brow].offset = {0, face.browLift, 0};
    // The sign mirrors the tilt: 10 turns the left brow by 10 and the right by -10.
    poses[side.brow].rotation = AngleAxis(-side.sign * face.browTilt, kForward);
  }
  poses[kSmile].scale = Vec3(face.smile);
  poses[kFrown].scale = Vec3(face.frown);
  poses[kGasp].scale = Vec3(face.gasp);
}

Poses Solve(const Stance& stance) {
  Poses poses;
  poses[kHips] = {stance.shift, FromEuler(stance.hips)};
  poses[kChest].rotation = FromEuler(stance.chest);
  poses[kHead].rotation = FromEuler(stance.head);
  poses[kParcel].scale = Vec3(stance.parcel);
  PoseFace(poses, stance.face);

  const Placed hips{kUp * kHipY + stance.shift, poses[kHips].rotation};
  const Placed chest{hips.position + hips.rotation * (kUp * (kWaistY - kHipY)),
                     hips.rotation * poses[kChest].rotation};
  const auto arm = [&](const Side& side, Vec3 hand, Vec3 grip) {
    const Vec3 shoulder{side.sign * kArmX, kShoulderY - kWaistY, 0};
    // Elbows tend outwards, down and back, and turn with the chest; knees below follow the toes'
    // yaw instead.
    Reach(poses, side.arm, kArm, {chest.position + chest.rotation * shoulder, chest.rotation},
          {hand, FromEuler(grip)}, chest.rotation * Vec3(side.sign * 0.5f, -0.6f, -0.7f));
  };
  const auto leg = [&](const Side& side, Vec3 foot, Vec3 toe) {
    const Vec3 hip{side.sign * kLegX, 0, 0};
    Reach(poses, side.thigh, kLeg, {hips.position + hips.rotation * hip, hips.rotation},
          {foot, FromEuler(toe)}, FromYaw(toe.y) * Vec3(0, 0.3f, 1));
  };
  arm(kLeftSide, stance.leftHand, stance.leftGrip);
  arm(kRightSide, stance.rightHand, stance.rightGrip);
  leg(kLeftSide, stance.leftFoot, stance.leftToe);
  leg(kRightSide, stance.rightFoot, stance.rightToe);
  return poses;
}

bool Same(const PartPose& a, const PartPose& b) {
  return a.offset == b.offset && a.rotation == b.rotation && a.scale == b.scale;
}

// Keeps only the two ends of a stretch in which nothing changes.
void AddKey(AnimationTrack& track, const Keyframe& key) {
  std::vector<Keyframe>& keys = track.keys;
  // Two equal keys must already stand before one is dropped. For poses A, A, A, B the middle A
  // goes; without the last A the bone would drift towards B from the start.
  if (keys.size() >= 2 && Same(keys.end()[-1].pose, key.pose) &&
      Same(keys.end()[-2].pose, key.pose)) {
    keys.pop_back();
  }
  keys.push_back(key);
}

}  // namespace

Stance Mix(const Stance& from, const Stance& to, float t) {
  // A stance is nothing but numbers.
  using Numbers = std::array<float, sizeof(Stance) / sizeof(float)>;
  // The cast reads each field as floats, so a Stance member of another type would be blended as
  // meaningless bits.
  Numbers mixed = std::bit_cast<Numbers>(from);
  const Numbers target = std::bit_cast<Numbers>(to);
  for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] += (target[i] - mixed[i]) * t;
  return std::bit_cast<Stance>(mixed);
}

Choreography Through(std::vector<StanceKey> keys) {
  return [keys = std::move(keys)](float time) {
    // Finds the first key later than `time`, so keys must be sorted and there must be at least
    // one. Times outside the keys hold the nearest end's stance, and two keys at the same time
    // make a cut.
    const auto after = std::ranges::upper_bound(keys, time, {}, &StanceKey::time);
    if (after == keys.begin()) return after->stance;
    const StanceKey& before = after[-1];
    if (after == keys.end()) return before.stance;
    return Mix(before.stance, after->stance, glm::smoothstep(before.time, after->time, time));
  };
}

AnimationClip Bake(AnimationClip clip, const Choreography& movement) {
  // A clip of 2 seconds gets 30 steps, while one of 1 second is raised from 15 to 20.
  const int steps = std::max(RoundToInt(clip.length * kKeysPerSecond), kFewestKeys);
  // Easing is already in the samples; easing again between them would make the motion stutter.
  clip.tracks.assign(kBoneCount, {.eased = false});
  // Includes the last step, so there is a sample at the clip's very end.
  for (int step = 0; step <= steps; ++step) {
    const float time = clip.length * step / steps;
    const Poses poses = Solve(movement(time));
    for (int bone = 0; bone < kBoneCount; ++bone) AddKey(clip.tracks[bone], {time, poses[bone]});
  }
  for (AnimationTrack& track : clip.tracks) track.keys.shrink_to_fit();
  return clip;
}

}  // namespace dunholt::people
