/*
 * Moves a play head through one clip at a time and works out poses from it on demand. LateFrame
 * advances the time, fires events, then poses scene objects and filled sockets; bone matrices wait
 * until they are asked for. All of these take their pose from PoseOf, which mixes the clip, its
 * standing clip and a running fade. Listeners may start or stop clips in the middle of a step, so
 * code that calls them checks `starts_` or `clip_` afterwards.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace dunholt {
namespace {

// Multiples of a gait's pace: slower counts as standing, faster as being put somewhere else.
constexpr float kSlowestStride = 0.12f;
constexpr float kFastestStride = 3;
// The time that `stride_` takes to go all the way between 1, walking, and 0, standing.
constexpr float kSecondsToSettle = 0.2f;

PartPose SamplePart(const AnimationClip& clip, std::size_t part, float time) {
  // A clip has tracks only up to the highest part it names; parts beyond that stay at rest.
  return part < clip.tracks.size() ? clip.tracks[part].At(time) : PartPose{};
}

bool HoldsSomething(const SceneObject& socket) {
  for (int i = 0; i < socket.ChildCount(); ++i) {
    if (socket.Child(i).IsActiveSelf()) return true;
  }
  return false;
}

}  // namespace

Animator::Animator(std::shared_ptr<const Rig> rig, std::string initial)
    : rig_(std::move(rig)), initial_(std::move(initial)) {}

void Animator::SetTrigger(std::string_view clip) { CrossFade(clip, ClipNamed(clip).fade); }

void Animator::CrossFade(std::string_view clip, float seconds) {
  const AnimationClip& wanted = ClipNamed(clip);
  // A clip that does not loop starts again from 0, and so does a looping one that Sample has
  // stopped.
  if (&wanted == clip_ && wanted.loops && playing_) return;
  Start(wanted, seconds);
}

void Animator::Play(std::string_view clip, const Tracked& owner, std::function<void()> onEnd) {
  // Must come first, since Start clears `onEnd_`.
  SetTrigger(clip);
  endOwner_ = owner.GetHandle();
  onEnd_ = std::move(onEnd);
}

void Animator::Sample(std::string_view clip, float time) {
  Start(ClipNamed(clip), 0);
  playing_ = false;
  SetTime(time);
  // LateFrame does not pose a stopped clip, so objects and sockets are placed here.
  PoseObjects();
  for (const Socket& socket : sockets_) Follow(socket);
}

void Animator::SetTime(float time) {
  if (!clip_) return;
  time_ = std::clamp(time, 0.f, clip_->length);
  matricesStale_ = true;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  for (auto& [name, stored] : parameters_) {
    if (name != parameter) continue;
    stored = value;
    return;
  }
  parameters_.emplace_back(parameter, value);
}

void Animator::OnEvent(std::string name, Tracked& owner, std::function<void()> call) {
  signalled.Subscribe(owner, [name = std::move(name), call = std::move(call)](std::string_view e) {
    if (e == name) call();
  });
}

std::string_view Animator::Current() const {
  return clip_ ? std::string_view(clip_->name) : std::string_view();
}

SceneObject& Animator::AddSocket(std::string name, int bone, Vec3 position, Quat rotation) {
  SceneObject& object = Object().AddChild(std::move(name));
  // Kept relative to the bone's pivot, as Follow needs it: a pivot at height 1 and a position at
  // 1.2 leave 0.2. The bone must exist; -1 is refused by at().
  sockets_.push_back({object, bone, position - rig_->Bones().at(bone).pivot, rotation});
  Follow(sockets_.back());
  return object;
}

std::span<const Mat4> Animator::BoneMatrices() {
  if (!matricesStale_) return matrices_;
  matricesStale_ = false;
  const std::vector<Bone>& bones = rig_->Bones();
  matrices_.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const PartPose pose = PoseOf(i);
    glm::mat3 turn = glm::mat3_cast(pose.rotation);
    // Scaling the columns stretches along the bone's own axes, before the rotation.
    for (int axis = 0; axis < 3; ++axis) turn[axis] *= pose.scale[axis];
    Mat4 local(turn);
    // Turns and scales about the pivot instead of the origin. At rest the terms cancel and the
    // matrix is the identity.
    local[3] = Vec4(bones[i].pivot + pose.offset - turn * bones[i].pivot, 1);
    matrices_[i] = bones[i].parent < 0 ? local : matrices_[bones[i].parent] * local;
  }
  return matrices_;
}

void Animator::Shown() {
  // Ground covered while hidden must not count as a stride.
  lastPosition_.reset();
  if (!clip_ && !initial_.empty()) Start(ClipNamed(initial_), 0);
}

void Animator::Hidden() {
  // The object is still active, so only the component was disabled: the clip is kept and goes on
  // later.
  if (Object().IsActive()) return;
  clip_ = nullptr;
  playing_ = false;
  fadeLeft_ = 0;
  onEnd_ = nullptr;
  // Tells FireEvents that the clip is gone, in case a listener hid the object.
  ++starts_;
}

void Animator::LateFrame() {
  if (playing_ || fadeLeft_ > 0) {
    const float delta = unscaled ? Time::RealDelta() : Time::Delta();
    fadeLeft_ = std::max(fadeLeft_ - delta, 0.f);
    matricesStale_ = true;
    // A gait goes by the ground covered and ignores `speed`.
    if (playing_) Advance(clip_->pace > 0 ? StrideTime(delta) : delta * speed);
    // A callback during Advance may have hidden the object and cleared the clip.
    if (clip_) PoseObjects();
  }
  for (const Socket& socket : sockets_) {
    if (socket.object && HoldsSomething(*socket.object)) Follow(socket);
  }
}

const AnimationClip& Animator::ClipNamed(std::string_view name) const {
  const AnimationClip* clip = rig_->Find(name);
  if (!clip) Fail("{} has no clip named \"{}\"", Object().Path(), name);
  return *clip;
}

void Animator::Start(const AnimationClip& clip, float fade) {
  if (!clip_) fade = 0;
  if (fade > 0) {
    // Fading from a still of the present pose also copes with a fade that is cut short.
    fadeFrom_.resize(rig_->Parts().size());
    // Has to be done before the fields below change, because PoseOf reads them. A running fade is
    // part of the pose it returns.
    for (std::size_t part = 0; part < fadeFrom_.size(); ++part) fadeFrom_[part] = PoseOf(part);
  }
  fadeLength_ = fadeLeft_ = fade;
  clip_ = &clip;
  stillClip_ = clip.whenStill.empty() ? nullptr : &ClipNamed(clip.whenStill);
  time_ = stillTime_ = 0;
  stride_ = 1;
  lastPosition_.reset();
  playing_ = matricesStale_ = true;
  onEnd_ = nullptr;
  ++starts_;
}

// The clip time that matches the ground covered since the last frame.
float Animator::StrideTime(float delta) {
  const Mat4& world = Object().WorldMatrix();
  const Vec3 position(world[3]);
  // The first frame after a reset has no earlier position and counts as no movement.
  const Vec3 moved = position - lastPosition_.value_or(position);
  lastPosition_ = position;
  const float size = std::max(glm::length(Vec3(world[2])), 0.01f);
  // Height is left out, and a larger object takes longer strides. At pace 2 and size 1, moving
  // 0.05 gives 0.025 seconds of clip.
  const float seconds = glm::length(Vec2(moved.x, moved.z)) / (clip_->pace * size);
  if (stillClip_) {
    const bool moving = seconds > kSlowestStride * delta;
    stride_ = MoveTowards(stride_, moving ? 1.f : 0.f, delta / kSecondsToSettle);
    stillTime_ = Repeat(stillTime_ + delta, stillClip_->length);
  }
  // At a delta of 0.02 the clip moves on by at most 0.06 seconds, so a jump across the map does
  // not race through it.
  return std::min(seconds, kFastestStride * delta);
}

void Animator::Advance(float seconds) {
  const float length = clip_->length;
  if (!clip_->parameter.empty()) {
    // A parameter that was never set counts as 0, the middle of the clip. Such a clip fires no
    // events and does not end.
    float value = 0;
    for (const auto& [name, stored] : parameters_) {
      if (name == clip_->parameter) value = stored;
    }
    time_ = InverseLerp(-1, 1, value) * length;
    return;
  }
  float from = time_;
  float to = time_ + seconds;
  // With length 1, going from 0.9 by 0.3 fires the events from 0.9 to the end, then those from 0
  // up to 0.2.
  for (; to >= length; to -= length, from = 0) {
    time_ = length;
    // The open end includes an event placed exactly at the clip's length.
    if (!FireEvents(from, INFINITY)) return;
    if (!clip_->loops) return Finish();
  }
  time_ = to;
  FireEvents(from, to);
}

// False when a listener has replaced or stopped the clip.
bool Animator::FireEvents(float from, float to) {
  const unsigned start = starts_;
  for (const ClipEvent& event : clip_->events) {
    // The start counts and the end does not, so an event on the border of two frames fires once,
    // in the later one.
    if (event.time < from || event.time >= to) continue;
    Guarded([&] { signalled.Raise(event.name); });
    if (starts_ != start) return false;
  }
  return true;
}

void Animator::Finish() {
  const AnimationClip& finished = *clip_;
  // Taken out before the next clip starts, as Start would clear it. The callbacks come after that,
  // so a clip they start replaces `next`.
  const std::function<void()> onEnd = std::exchange(onEnd_, nullptr);
  playing_ = false;
  if (!finished.next.empty()) SetTrigger(finished.next);
  if (onEnd && endOwner_.IsAlive()) Guarded(onEnd);
  ended.Raise(finished.name);
}

PartPose Animator::PoseOf(std::size_t part) const {
  if (!clip_) return {};
  PartPose pose = SamplePart(*clip_, part, time_);
  // `stride_` falls below 1 only when there is a standing clip, so the pointer is set here.
  if (stride_ < 1) pose = Blend(SamplePart(*stillClip_, part, stillTime_), pose, stride_);
  if (fadeLeft_ <= 0) return pose;
  // The weight of the old pose runs from 1 down to 0: with 0.05 of 0.2 seconds left it is about
  // 0.16.
  return Blend(pose, fadeFrom_[part], glm::smoothstep(0.f, fadeLength_, fadeLeft_));
}

// On first use, so that a template may add the animator ahead of the parts.
void Animator::FindObjectParts() {
  const std::vector<std::string>& parts = rig_->Parts();
  // Skips parts found earlier, so only names that the rig has gained since are looked up.
  for (std::size_t i = rig_->Bones().size() + objectParts_.size(); i < parts.size(); ++i) {
    const Ref<SceneObject> object = parts[i].empty() ? Object() : Object().Find(parts[i]);
    if (!object) Fail("{} has no part named \"{}\"", Object().Path(), parts[i]);
    // The rest pose is read before the object is first posed, and later poses build on it instead
    // of adding up.
    objectParts_.push_back(
        {object, {object->LocalPosition(), object->LocalRotation(), object->LocalScale()}});
  }
}

void Animator::PoseObjects() {
  FindObjectParts();
  std::size_t part = rig_->Bones().size();
  for (const auto& [object, rest] : objectParts_) {
    // Counts on even for an object that is gone, to keep the later parts in step.
    const PartPose pose = PoseOf(part++);
    if (!object) continue;
    object->SetLocalPosition(rest.offset + pose.offset);
    object->SetLocalRotation(rest.rotation * pose.rotation);
    object->SetLocalScale(rest.scale * pose.scale);
  }
}

// Poses only the chain of bones from the socket up to the root.
void Animator::Follow(const Socket& socket) const {
  if (!socket.object) return;
  const std::vector<Bone>& bones = rig_->Bones();
  Vec3 position = socket.fromPivot;
  Quat rotation = socket.rotation;
  for (int i = socket.bone; i >= 0; i = bones[i].parent) {
    const PartPose pose = PoseOf(i);
    const Vec3 parentPivot = bones[i].parent < 0 ? kZero : bones[bones[i].parent].pivot;
    // Goes from this bone's pivot to its parent's. At rest, 0.2 above a pivot at height 1, whose
    // root pivot is at 0.5, becomes 0.7 and then 1.2 in the model's space.
    position = bones[i].pivot - parentPivot + pose.offset + pose.rotation * (pose.scale * position);
    rotation = pose.rotation * rotation;
  }
  socket.object->SetLocalPosition(position);
  socket.object->SetLocalRotation(rotation);
}

}  // namespace dunholt
