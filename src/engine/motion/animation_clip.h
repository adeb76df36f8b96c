// Keyframe clips, and the rig that holds them together with the parts that they move.
//
//   Rig rig;
//   rig.Add({.name = "Action", .length = 1})
//       .Turn("Lid", {{0, kZero}, {0.2f, {-70, 0, 0}}, {1, kZero}});
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace dunholt {

// How a part differs from its rest pose.
struct PartPose {
  Vec3 offset = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;
};

PartPose Blend(const PartPose& from, const PartPose& to, float t);

struct Keyframe {
  float time = 0;
  PartPose pose;
};

// One part's keys, in rising time. The part stands still before the first and after the last.
struct AnimationTrack {
  std::vector<Keyframe> keys;
  // Slows into and out of every key; off for densely sampled motion.
  bool eased = true;

  PartPose At(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

struct AnimationClip {
  // Also the trigger that starts it.
  std::string name;
  float length = 1;
  bool loops = false;
  // Follows a clip that does not loop; without one the last pose is held.
  std::string next{};
  // Seconds of cross-fade into this clip.
  float fade = 0.15f;
  // For a gait, the ground speed that it was drawn for. It then follows the distance that its
  // object really covers, so feet do not slide, and settles into `whenStill` while it stands.
  float pace = 0;
  std::string whenStill{};
  // A float parameter that poses the clip in place of time: -1 is its start and 1 its end.
  std::string parameter{};
  // In rising time.
  std::vector<ClipEvent> events{};
  // By part index.
  std::vector<AnimationTrack> tracks{};
};

// A joint of a skinned mesh. Bones are no scene objects, so they cost nothing until drawn.
struct Bone {
  std::string name;
  // An earlier bone, or -1.
  int parent = -1;
  // In the model's space, at rest.
  Vec3 pivot = kZero;
};

// Shared by every animator of one kind. Its parts are its bones, then the scene objects that its
// clips name: descendants of the animator's object, or "" for that object itself.
class Rig {
 public:
  struct Key {
    float time;
    Vec3 value;
  };

  // Keys the clip that was just added. Calls for the same part combine.
  class ClipWriter {
   public:
    ClipWriter(Rig& rig, AnimationClip& clip) : rig_(rig), clip_(clip) {}

    ClipWriter& Move(std::string_view part, std::initializer_list<Key> offsets);
    // Euler angles; neighbouring keys are less than 180 degrees apart.
    ClipWriter& Turn(std::string_view part, std::initializer_list<Key> degrees);
    ClipWriter& Scale(std::string_view part, std::initializer_list<Key> factors);

   private:
    ClipWriter& Merge(std::string_view part, const AnimationTrack& added);

    Rig& rig_;
    AnimationClip& clip_;
  };

  Rig() = default;
  explicit Rig(std::vector<Bone> bones);

  ClipWriter Add(AnimationClip clip);

  // Null for an unknown name.
  const AnimationClip* Find(std::string_view clipName) const;
  const std::deque<AnimationClip>& Clips() const { return clips_; }
  const std::vector<Bone>& Bones() const { return bones_; }
  const std::vector<std::string>& Parts() const { return parts_; }

 private:
  std::size_t PartIndex(std::string_view part);

  std::vector<Bone> bones_;
  std::vector<std::string> parts_;
  std::deque<AnimationClip> clips_;
};

}  // namespace dunholt
