// The bones and measures that every person shares, so that one set of clips fits them all. At rest
// a person stands on the origin facing +z, with arms and legs straight down.
#pragma once

#include <vector>

#include "engine/motion/animation_clip.h"

namespace dunholt::people {

// clang-format off
enum BoneId {
  kHips, kChest, kHead,
  kLeftArm, kLeftForearm, kLeftGrip, kRightArm, kRightForearm, kRightGrip,
  kLeftThigh, kLeftShin, kLeftFoot, kRightThigh, kRightShin, kRightFoot,
  // Expressions scale these; a mouth that is not in use has no size.
  kEyes, kLeftBrow, kRightBrow, kSmile, kFrown, kGasp,
  // What a shopper's hand takes from a shelf.
  kParcel,
  kBoneCount
};
// clang-format on

// The bones of one half of the body, and the sign of x there.
struct Side {
  float sign;
  BoneId arm, forearm, grip, thigh, shin, foot, brow;
};
inline constexpr Side kLeftSide{-1,         kLeftArm,  kLeftForearm, kLeftGrip,
                                kLeftThigh, kLeftShin, kLeftFoot,    kLeftBrow};
inline constexpr Side kRightSide{1,           kRightArm,  kRightForearm, kRightGrip,
                                 kRightThigh, kRightShin, kRightFoot,    kRightBrow};

inline constexpr float kAnkleY = 0.08f;
inline constexpr float kKneeY = 0.41f;
inline constexpr float kHipY = 0.74f;
inline constexpr float kWaistY = 0.84f;
inline constexpr float kPalmY = 0.68f;
inline constexpr float kElbowY = 0.96f;
inline constexpr float kShoulderY = 1.2f;
inline constexpr float kNeckY = 1.3f;
inline constexpr float kLegX = 0.088f;
inline constexpr float kArmX = 0.19f;

inline constexpr Vec3 kHeadCenter{0, 1.49f, 0.005f};
inline constexpr Vec3 kHeadRadii{0.19f, 0.195f, 0.175f};
// From the middle of the face.
inline constexpr Vec2 kEyeAt{0.072f, -0.012f};
inline constexpr Vec2 kBrowAt{0.074f, 0.046f};
inline constexpr float kMouthY = -0.092f;

// The head's width at a height above its centre, as a share of its greatest.
float HeadGirth(float y);
// The point that lies `lift` in front of the face.
Vec3 OnFace(Vec2 at, float lift);

std::vector<Bone> PersonBones();

}  // namespace dunholt::people
