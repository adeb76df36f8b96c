#include "playtest/player.h"

#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "playtest/looking.h"
#include "playtest/name_pattern.h"
#include "playtest/sight.h"
#include "playtest/walking.h"

namespace dunholt::playtest {
namespace {

constexpr double kSecondsToAppear = 1;
constexpr double kSecondsToSettle = 0.5;
constexpr float kSettledPixels = 1;
constexpr int kTapHoldFrames = 2;
constexpr int kMostScrolls = 60;
constexpr double kScrollSeconds = 0.2;
// A finger that rests before it lifts leaves a list without momentum.
constexpr int kScrollRestFrames = 15;

void Sweep(Finger& finger, Vec2 to, double seconds) {
  const Vec2 from = finger.Position();
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    finger.MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
  }
}

Ref<Widget> FindInList(std::string_view name) {
  const NamePattern pattern(name);
  std::vector<Ref<SceneObject>> matches = AllMatches(pattern);
  std::erase_if(matches, [](const Ref<SceneObject>& object) {
    return !object->IsActive() || !object->GetInParents<ScrollView>();
  });
  matches = pattern.Narrow(std::move(matches));
  return matches.empty() ? nullptr : matches.front()->Get<Widget>();
}

}  // namespace

WidgetTarget Player::Acquire(std::string_view widget) {
  std::optional<WidgetTarget> target;
  const auto responds = [&] {
    target = FindTarget(widget);
    return target && target->responds;
  };
  const auto hasSettled = [&, last = Vec2(-Screen::Size())]() mutable {
    return responds() &&
           glm::distance(std::exchange(last, target->point), target->point) < kSettledPixels;
  };
  if (run_.WaitUntil(responds, kSecondsToAppear)) run_.WaitUntil(hasSettled, kSecondsToSettle);
  if (!target) Fail("{}", WhyNotReady(widget));
  if (!target->responds) Log::Warning("Touching although {}", WhyNotReady(widget));
  return *target;
}

void Player::Tap(std::string_view widget) { TapAt(Acquire(widget).point); }

void Player::Press(std::string_view widget) {
  const Vec2 point = Acquire(widget).point;
  if (held_) Release();
  held_.emplace(run_, point);
}

void Player::Release() {
  if (!held_) Fail("nothing is pressed");
  held_->Lift();
  held_.reset();
}

void Player::Slide(std::string_view name, float share) {
  const WidgetTarget target = Acquire(name);
  Ref<Slider> slider = target.widget->GetInParents<Slider>();
  if (!slider) slider = target.widget->GetInChildren<Slider>();
  if (!slider) Fail("{} is not a slider", target.widget->Object().Path());
  const Vec2 grip = slider->ScreenPointAt(std::clamp(share, 0.05f, 0.95f));
  const Vec2 goal = slider->ScreenPointAt(share);
  Finger finger(run_, Ui::PressTargetAt(goal) == slider->Object() ? goal : grip);
  finger.MoveTo(goal);
  finger.Lift();
}

void Player::ScrollTo(std::string_view name) {
  for (int scroll = 0; scroll < kMostScrolls; ++scroll) {
    const Ref<Widget> widget = FindInList(name);
    if (!widget) Fail("no list holds a widget named \"{}\"", name);
    const Rect view = widget->GetInParents<ScrollView>()->GetWidget().WorldRect();
    const Rect wanted = widget->WorldRect();
    const Vec2 slack = glm::max((view.Size() - wanted.Size()) / 2.f, Vec2(0)) + kSettledPixels;
    const Vec2 offset = view.Center() - wanted.Center();
    if (glm::all(glm::lessThanEqual(glm::abs(offset), slack))) return;

    const Vec2 reach = view.Size() * 0.4f;
    Finger finger(run_, view.Center());
    Sweep(finger, view.Center() + glm::clamp(offset, -reach, reach), kScrollSeconds);
    run_.Step(kScrollRestFrames);
    finger.Cancel();
  }
  Fail("\"{}\" does not come into view", name);
}

void Player::Type(std::string_view text) {
  // A keyboard types digits and the point without a field too: into a keypad on the screen.
  const bool keypadKeys = text.find_first_not_of("0123456789.\n\b") == text.npos;
  if (!TextInput::Focused() && !keypadKeys) Fail("no text field has the keyboard: tap one first");
  while (!text.empty()) {
    const std::size_t length = std::min(text.find_first_of("\n\b"), text.size());
    if (length > 0) {
      InputFeed::Type(text.substr(0, length));
    } else {
      const Key key = text.front() == '\n' ? Key::Enter : Key::Backspace;
      InputFeed::PressKey(key);
      InputFeed::ReleaseKey(key);
    }
    text.remove_prefix(std::max<std::size_t>(length, 1));
    run_.Step();
  }
}

void Player::WaitFor(std::string_view widget, double seconds) {
  if (run_.WaitUntil([widget] { return IsWidgetReady(widget); }, seconds)) return;
  Fail("after {} s, {}", seconds, WhyNotReady(widget));
}

void Player::TapAt(Vec2 point) {
  Finger finger(run_, point);
  run_.Step(kTapHoldFrames);
  finger.Lift();
  if (run_.IsRunning()) run_.Step();
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
  Finger finger(run_, from);
  Sweep(finger, to, seconds);
  finger.Lift();
}

void Player::PushStick(Vec2 direction, double seconds) {
  playtest::PushStick(run_, direction, seconds);
}
void Player::WalkTo(SceneObject& object) { playtest::WalkTo(run_, object); }
void Player::WalkTo(Vec3 place) { playtest::WalkTo(run_, place); }

bool Player::TryAimAt(SceneObject& object) {
  const Vec3 offset = AimPoint(object, MainCamera().Pose().position) - object.Position();
  return LookAt(run_, [kept = Ref(object), name = object.name, offset] {
    if (!kept) Fail("{} disappeared", name);
    return kept->Position() + offset;
  });
}

void Player::AimAt(SceneObject& object) {
  if (!TryAimAt(object)) Fail("dragging does not turn the view to {}", object.Path());
}

void Player::AimAt(Vec3 point) {
  if (LookAt(run_, [point] { return point; })) return;
  Fail("dragging does not turn the view to {:.1f}, {:.1f}, {:.1f}", point.x, point.y, point.z);
}

void Player::Touch(SceneObject& object) { TapObject(object, TryAimAt(object)); }

void Player::TapObject(SceneObject& object, bool aimed) {
  Vec2 point = Screen::Size() / 2.f;
  const Camera& camera = MainCamera();
  const Vec3 eye = camera.Pose().position;
  if (!aimed) {
    const Vec3 seen = camera.WorldToScreen(AimPoint(object, eye));
    point = Vec2(seen);
    if (seen.z <= 0 || !Rect{{0, 0}, Screen::Size()}.Contains(point)) {
      Fail("{} is out of view, and dragging does not turn the view to it", object.Path());
    }
  }
  if (const Ref<Widget> cover = Ui::HitAt(point)) {
    Fail("{} is covered by {}", object.Path(), cover->Object().Path());
  }
  if (!BodyOf(object).IsEmpty() && !VisiblePoint(object, eye)) {
    const Ref<SceneObject> cover =
        FirstSeenOn(camera.ScreenPointToRay(point), camera.farClip, object);
    if (cover) Fail("{} is behind {}", object.Path(), cover->Path());
  }
  TapAt(point);
}

}  // namespace dunholt::playtest
