/*
 * Holds the shape of the head and the skeleton at rest. PersonBones sets the face's pivots with
 * OnFace, which takes the outline from HeadGirth, so a change to the head's measures moves brows,
 * eyes and mouths along with it. Pivots are in the model's space, not relative to the parent.
 */
#include "content/people/skeleton.h"

#include <algorithm>
#include <cmath>

namespace dunholt::people {

float HeadGirth(float y) {
  // Fuller than an egg, which gives cheeks and a chin.
  constexpr float kFullness = 2.5f;
  // The cap keeps the power below from going negative beyond the crown or chin, where the girth is
  // 0.
  const float height = std::min(std::abs(y) / kHeadRadii.y, 1.f);
  // At half height this gives about 0.93, where a circle would give 0.87.
  return std::pow(1 - std::pow(height, kFullness), 1 / kFullness);
}

Vec3 OnFace(Vec2 at, float lift) {
  const float girth = HeadGirth(at.y);
  const float across = at.x / kHeadRadii.x;
  // A point outside the outline gets depth 0 instead of the root of a negative number.
  const float depth = kHeadRadii.z * std::sqrt(std::max(girth * girth - across * across, 0.f));
  return kHeadCenter + Vec3(at, depth + lift);
}

std::vector<Bone> PersonBones() {
  std::vector<Bone> bones(kBoneCount);
  bones[kHips] = {"Hips", -1, {0, kHipY, 0}};
  bones[kChest] = {"Chest", kHips, {0, kWaistY, 0}};
  bones[kHead] = {"Head", kChest, {0, kNeckY, 0}};
  for (const Side& side : {kLeftSide, kRightSide}) {
    const std::string name = side.sign < 0 ? "Left" : "Right";
    const float armX = side.sign * kArmX;
    const float legX = side.sign * kLegX;
    bones[side.arm] = {name + "Arm", kChest, {armX, kShoulderY, 0}};
    bones[side.forearm] = {name + "Forearm", side.arm, {armX, kElbowY, 0}};
    bones[side.grip] = {name + "Grip", side.forearm, {armX, kPalmY, 0}};
    bones[side.thigh] = {name + "Thigh", kHips, {legX, kHipY, 0}};
    bones[side.shin] = {name + "Shin", side.thigh, {legX, kKneeY, 0}};
    bones[side.foot] = {name + "Foot", side.shin, {legX, kAnkleY, 0}};
    bones[side.brow] = {name + "Brow", kHead, OnFace({side.sign * kBrowAt.x, kBrowAt.y}, 0)};
  }
  bones[kEyes] = {"Eyes", kHead, OnFace({0, kEyeAt.y}, 0)};
  const Vec3 mouth = OnFace({0, kMouthY}, 0.006f);
  bones[kSmile] = {"Smile", kHead, mouth};
  bones[kFrown] = {"Frown", kHead, mouth};
  bones[kGasp] = {"Gasp", kHead, mouth};
  // Copies the grip's pivot, so it has to follow the loop that sets it.
  bones[kParcel] = {"Parcel", kRightGrip, bones[kRightGrip].pivot};
  return bones;
}

}  // namespace dunholt::people
