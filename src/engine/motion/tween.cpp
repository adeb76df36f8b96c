/*
 * Builds tweens and the handles that configure them. A factory passes a `begin` function that
 * reads the start value when it is run and returns the function that applies the progress. The
 * constructor hands the shared state to `TweenState::Play` and keeps only a weak reference, so a
 * handle does not keep its tween alive. Chained setters all go through `With`, which skips states
 * that are gone or no longer alive. Most transform tweens are made by `Drive` from a pair of
 * getter and setter.
 */
#include "engine/motion/tween.h"

#include <algorithm>

#include "engine/motion/spline.h"
#include "engine/motion/tween_state.h"
#include "engine/scene/scene_object.h"

namespace dunholt {

Tween::Tween(const Tracked& target, float duration, std::function<Apply()> begin) {
  const auto state = std::make_shared<TweenState>();
  state->target = target.GetHandle();
  // A negative duration counts as zero.
  state->duration = std::max(duration, 0.f);
  state->begin = std::move(begin);
  state_ = state;
  TweenState::Play(state);
}

template <class Change>
Tween Tween::With(Change change) const {
  // The lock keeps the state alive while `change` runs. An empty handle locks to null, so it takes
  // the same path as a finished tween.
  if (const auto state = state_.lock(); state && state->IsAlive()) change(*state);
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  return With([&](TweenState& s) { s.ease = ease; });
}

Tween Tween::Eased(Curve curve) const {
  return With([&](TweenState& s) { s.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
  return With([&](TweenState& s) { s.delay = std::max(seconds, 0.f); });
}

Tween Tween::Loops(int count, LoopType type) const {
  return With([&](TweenState& s) {
    // Any negative count means forever, and 0 becomes 1, so there is at least one pass.
    s.loops = count < 0 ? kForever : std::max(count, 1);
    s.loopType = type;
  });
}

Tween Tween::Unscaled(bool unscaled) const {
  return With([&](TweenState& s) { s.unscaled = unscaled; });
}

namespace {

TweenState::Callback Owned(const Tracked& owner, std::function<void()> call) {
  // A braced list is evaluated from left to right, so `call` is tested before it is moved from. An
  // empty call gets an empty handle instead of the owner's.
  return {call ? owner.GetHandle() : Handle(), std::move(call)};
}

}  // namespace

Tween Tween::OnStart(const Tracked& owner, std::function<void()> call) const {
  // Each of these setters assigns, so a second callback of the same kind replaces the first.
  return With([&](TweenState& s) { s.onStart = Owned(owner, std::move(call)); });
}

Tween Tween::OnUpdate(const Tracked& owner, std::function<void()> call) const {
  return With([&](TweenState& s) { s.onUpdate = Owned(owner, std::move(call)); });
}

Tween Tween::OnLoop(const Tracked& owner, std::function<void()> call) const {
  return With([&](TweenState& s) { s.onLoop = Owned(owner, std::move(call)); });
}

Tween Tween::OnComplete(const Tracked& owner, std::function<void()> call) const {
  return With([&](TweenState& s) { s.onComplete = Owned(owner, std::move(call)); });
}

Tween Tween::Insert(float at, const Tween& next) const {
  return With([&](TweenState& s) {
    // If `next` has already ended and its state is gone, nothing is inserted.
    if (const auto part = next.state_.lock()) s.AddPart(at, part);
  });
}

Tween Tween::Append(const Tween& next) const {
  // Marks the present end as the new start point and lets `Join` insert there. With a duration of
  // 2 so far, `next` begins at 2, and so does whatever is joined after it.
  return With([](TweenState& s) { s.lastAppendedAt = s.duration; }).Join(next);
}

Tween Tween::Join(const Tween& next) const {
  return With([&](TweenState& s) { Insert(s.lastAppendedAt, next); });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([&](TweenState& s) {
    // From a duration of 2, an interval of 0.5 leaves the mark at 2 and the end at 2.5. A
    // following `Join` thus starts with the interval, and an `Append` after it.
    s.lastAppendedAt = s.duration;
    s.duration += seconds;
  });
}

Tween Tween::AppendCallback(std::function<void()> call) const {
  return With([&](TweenState& s) {
    // The call becomes the completion of a part without a `begin`, owned by the sequence's target.
    // `lastAppendedAt` is left alone, so a later `Join` still goes with the tween appended before
    // the callback.
    const auto part = std::make_shared<TweenState>();
    part->target = s.target;
    if (call) part->onComplete = {s.target, std::move(call)};
    s.AddPart(s.duration, part);
  });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsAlive();
}

void Tween::Kill() const {
  // Only sets the flag; the state itself is not released here.
  With([](TweenState& s) { s.killed = true; });
}

void Tween::Complete() const {
  With([](TweenState& s) {
    // An endless tween has no end to seek to, so it is cut to a single pass before its length is
    // asked for.
    if (s.loops == kForever) s.loops = 1;
    s.Seek(s.Length());
  });
}

Tween tween::Call(const Tracked& owner, float delay, std::function<void()> call) {
  // The wait is the delay of a tween without duration, and the call is its completion. The mark
  // `isCall` tells it apart from a tween that changes its target.
  return Tween(owner, 0, nullptr)
      .Delay(delay)
      .OnComplete(owner, std::move(call))
      .With([](TweenState& s) { s.isCall = true; });
}

namespace tween {
namespace {

// One vector of an object's transform.
struct Channel {
  // Pointers to members, so that one helper can serve position, rotation angles and scale alike.
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};
constexpr Channel kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel kEuler{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};
constexpr Channel kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

// `value` maps the start value and the progress to the channel's value.
template <class Function>
Tween Drive(SceneObject& object, Channel channel, float duration, Function value) {
  // The outer function reads the start value only when it is run, not when the tween is made. The
  // object is held by reference, which relies on its also being the target, with which the tween
  // dies.
  return Tween(object, duration, [&object, channel, value]() -> Tween::Apply {
    return [&object, channel, value, from = (object.*channel.get)()](float t) {
      (object.*channel.set)(value(from, t));
    };
  });
}

Tween Towards(SceneObject& object, Channel channel, Vec3 to, float duration) {
  return Drive(object, channel, duration,
               [to](Vec3 from, float t) { return glm::mix(from, to, t); });
}

Tween Hop(SceneObject& object, Channel channel, Vec3 to, float height, int jumps, float duration) {
  const auto count = static_cast<float>(std::max(jumps, 1));
  return Drive(object, channel, duration,
               [=](Vec3 from, float t) {
                 // 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in its middle. With height
                 // 2 and 3 jumps, t = 0.5 gives hop = 0.5, which is 2 above the middle of the
                 // straight line.
                 const float hop = Repeat(t * count, 1);
                 return glm::mix(from, to, t) + kUp * (4 * height * hop * (1 - hop));
               })
      .Eased(Ease::Linear);
}

Tween Punch(SceneObject& object, Channel channel, Vec3 punch, float duration, int vibrato,
            float elasticity) {
  // A whole number of half waves makes the sine end at zero. At least two are needed for one swing
  // out and one to the other side.
  const float swings = std::max(std::floor(static_cast<float>(vibrato) * duration), 2.f);
  return Drive(object, channel, duration,
               [=](Vec3 from, float t) {
                 const float swing = std::sin(t * swings * kPi);
                 // Stays at 1 until the first peak, so that this one reaches the full punch, then
                 // falls evenly to 0. With 5 swings the first peak is at t = 0.1, and the second,
                 // at t = 0.3, has 0.7 / 0.9 or about 0.78 left.
                 const float decay = Clamp01((1 - t) / (1 - 0.5f / swings));
                 return from + punch * ((swing > 0 ? swing : swing * elasticity) * decay);
               })
      .Eased(Ease::Linear);
}

Tween Along(SceneObject& object, Channel channel, const Spline& path, float duration) {
  // The path is copied into the function, so the caller's may go away. The start value is ignored:
  // the object jumps to the path's beginning. As `PointAt` clamps, an ease that overshoots rests
  // at the path's ends.
  return Drive(object, channel, duration,
               [path](Vec3, float t) { return path.PointAt(t * path.Length()); });
}

Tween Turn(SceneObject& object, Quat (SceneObject::*get)() const, void (SceneObject::*set)(Quat),
           Quat to, float duration) {
  return Tween(object, duration, [=, &object]() -> Tween::Apply {
    // At exactly 1 the goal itself is set, so no rounding from the interpolation remains.
    return [=, &object, from = (object.*get)()](float t) {
      (object.*set)(t == 1 ? to : glm::normalize(glm::slerp(from, to, t)));
    };
  });
}

}  // namespace

// The duration starts at 0 and grows as things are appended.
Tween Sequence(const Tracked& target) { return Tween(target, 0, nullptr).Eased(Ease::Linear); }

Tween Value(const Tracked& target, float from, float to, float duration,
            std::function<void(float)> set) {
  // A `Property` whose getter returns the fixed start value.
  return Property(
      target, [from] { return from; }, std::move(set), to, duration);
}

Tween Property(const Tracked& target, std::function<float()> get, std::function<void(float)> set,
               float to, float duration) {
  return Tween(target, duration,
               [get = std::move(get), set = std::move(set), to]() -> Tween::Apply {
                 return [set, to, from = get()](float t) { set(glm::mix(from, to, t)); };
               });
}

Tween Move(SceneObject& object, Vec3 to, float duration) {
  return Towards(object, kPosition, to, duration);
}

Tween MoveLocal(SceneObject& object, Vec3 to, float duration) {
  return Towards(object, kLocalPosition, to, duration);
}

Tween MoveLocalAxis(SceneObject& object, int axis, float to, float duration) {
  return Drive(object, kLocalPosition, duration, [&object, axis, to](Vec3 from, float t) {
    // The position is read afresh at each step and just one component replaced, so other tweens or
    // code can move the other axes at the same time. `axis` must be 0, 1 or 2.
    Vec3 position = object.LocalPosition();
    position[axis] = glm::mix(from[axis], to, t);
    return position;
  });
}

Tween Rotate(SceneObject& object, Quat to, float duration) {
  return Turn(object, &SceneObject::Rotation, &SceneObject::SetRotation, to, duration);
}

Tween RotateLocal(SceneObject& object, Quat to, float duration) {
  return Turn(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, duration);
}

Tween Spin(SceneObject& object, Vec3 degrees, float duration) {
  return Tween(object, duration, [&object, degrees]() -> Tween::Apply {
    return [&object, degrees, from = object.LocalRotation()](float t) {
      // The angles are scaled before they become a rotation, so full turns are kept: 720 degrees
      // at t = 0.25 is 180. Interpolating towards the finished rotation would lose them.
      object.SetLocalRotation(from * FromEuler(degrees * t));
    };
  });
}

Tween Scale(SceneObject& object, Vec3 to, float duration) {
  return Towards(object, kScale, to, duration);
}

Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float duration) {
  return Hop(object, kPosition, to, height, jumps, duration);
}

Tween JumpLocal(SceneObject& object, Vec3 to, float height, int jumps, float duration) {
  return Hop(object, kLocalPosition, to, height, jumps, duration);
}

Tween Arc(SceneObject& object, Vec3 from, Vec3 via, Vec3 to, float duration) {
  // The spline is built at once from the given points, not from where the object stands. `via` is
  // passed when its share of the length is covered, which need not be at half time.
  return Along(object, kPosition, Spline({from, via, to}), duration);
}

Tween ArcLocal(SceneObject& object, Vec3 from, Vec3 via, Vec3 to, float duration) {
  return Along(object, kLocalPosition, Spline({from, via, to}), duration);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kScale, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato,
                    float elasticity) {
  return Punch(object, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(SceneObject& object, Vec3 punch, float duration, int vibrato,
                    float elasticity) {
  // Works on the local Euler angles, so `punch` is added to them component by component.
  return Punch(object, kEuler, punch, duration, vibrato, elasticity);
}

}  // namespace tween
}  // namespace dunholt
