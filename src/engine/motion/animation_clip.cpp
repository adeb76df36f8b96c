/*
 * Builds keyframe clips part by part and samples them at a given time. Each ClipWriter call makes
 * a track that changes one aspect of the pose, and Merge combines it with what the part already
 * has. Part indices tie clips to the rig: bones come first, in their own order, then other names
 * as clips mention them.
 */
#include "engine/motion/animation_clip.h"

#include <algorithm>

#include "engine/core/log.h"

namespace dunholt {
namespace {

template <class MakePose>
AnimationTrack TrackOf(std::initializer_list<Rig::Key> keys, MakePose makePose) {
  AnimationTrack track;
  for (const Rig::Key& key : keys) track.keys.push_back({key.time, makePose(key.value)});
  return track;
}

}  // namespace

PartPose Blend(const PartPose& from, const PartPose& to, float t) {
  // A quaternion and its negative are the same rotation. Flipping one when the dot product is
  // negative avoids the long way round, and keeps the sum from cancelling to zero before it is
  // normalized.
  const float shorterWay = glm::dot(from.rotation, to.rotation) < 0 ? -t : t;
  return {glm::mix(from.offset, to.offset, t),
          glm::normalize(from.rotation * (1 - t) + to.rotation * shorterWay),
          glm::mix(from.scale, to.scale, t)};
}

PartPose AnimationTrack::At(float time) const {
  if (keys.empty()) return {};
  // Finds the first key later than `time`, so the divisor below is above zero even if two keys
  // share a time. With keys at 0 and 0.2, time 0.05 gives t = 0.25, eased to about 0.16.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (after == keys.begin()) return after->pose;
  const Keyframe& before = after[-1];
  if (after == keys.end()) return before.pose;
  const float t = (time - before.time) / (after->time - before.time);
  return Blend(before.pose, after->pose, eased ? t * t * (3 - 2 * t) : t);
}

Rig::ClipWriter& Rig::ClipWriter::Move(std::string_view part, std::initializer_list<Key> offsets) {
  return Merge(part, TrackOf(offsets, [](Vec3 v) { return PartPose{.offset = v}; }));
}

Rig::ClipWriter& Rig::ClipWriter::Turn(std::string_view part, std::initializer_list<Key> degrees) {
  return Merge(part, TrackOf(degrees, [](Vec3 v) { return PartPose{.rotation = FromEuler(v)}; }));
}

Rig::ClipWriter& Rig::ClipWriter::Scale(std::string_view part, std::initializer_list<Key> factors) {
  return Merge(part, TrackOf(factors, [](Vec3 v) { return PartPose{.scale = v}; }));
}

Rig::ClipWriter& Rig::ClipWriter::Merge(std::string_view part, const AnimationTrack& added) {
  const std::size_t index = rig_.PartIndex(part);
  // Parts skipped over get empty tracks, which sample as the rest pose.
  if (clip_.tracks.size() <= index) clip_.tracks.resize(index + 1);
  AnimationTrack& track = clip_.tracks[index];

  std::vector<float> times;
  for (const Keyframe& key : track.keys) times.push_back(key.time);
  for (const Keyframe& key : added.keys) times.push_back(key.time);
  std::ranges::sort(times);
  times.erase(std::unique(times.begin(), times.end()), times.end());

  AnimationTrack merged;
  // Both tracks are sampled at every time that either has, so keys at 0 and 1 merged with keys at
  // 0, 0.5 and 1 give three.
  for (const float time : times) {
    const PartPose a = track.At(time);
    const PartPose b = added.At(time);
    merged.keys.push_back(
        {time, {a.offset + b.offset, a.rotation * b.rotation, a.scale * b.scale}});
  }
  track = std::move(merged);
  return *this;
}

Rig::Rig(std::vector<Bone> bones) : bones_(std::move(bones)) {
  for (const Bone& bone : bones_) {
    // `parts_` grows with the loop, so bone 2 may only have parent 0, 1 or none.
    // Animator::BoneMatrices relies on this order.
    if (bone.parent >= std::ssize(parts_)) Fail("Bone {} comes before its parent", bone.name);
    parts_.push_back(bone.name);
  }
}

Rig::ClipWriter Rig::Add(AnimationClip clip) {
  if (Find(clip.name)) Fail("There are two clips named {}", clip.name);
  // Animator::Advance subtracts the length until the time fits, which would never end at zero.
  if (clip.length <= 0) Fail("Clip {} has no length", clip.name);
  // A deque keeps its elements in place as it grows, so writers and animators can hold on to a
  // clip.
  return {*this, clips_.emplace_back(std::move(clip))};
}

const AnimationClip* Rig::Find(std::string_view clipName) const {
  const auto found = std::ranges::find(clips_, clipName, &AnimationClip::name);
  return found == clips_.end() ? nullptr : &*found;
}

std::size_t Rig::PartIndex(std::string_view part) {
  const std::size_t index = std::find(parts_.begin(), parts_.end(), part) - parts_.begin();
  if (index == parts_.size()) parts_.emplace_back(part);
  return index;
}

}  // namespace dunholt
