#include "playtest/looking.h"

#include "engine/core/log.h"
#include "engine/ui/pointer.h"
#include "playtest/finger.h"
#include "playtest/sight.h"

namespace dunholt::playtest {
namespace {

constexpr float kOnTargetDegrees = 0.25f;
constexpr float kTrialPixels = 20;
// Below this a camera counts as standing still, in degrees a frame.
constexpr float kStill = 0.002f;
// A drag has reached the camera after this many frames.
constexpr int kStrokeFrames = 3;
constexpr int kMostStrokes = 100;
// The game may be turning the view by itself, or blending to another camera.
constexpr int kAttempts = 4;
constexpr float kSecondsBetweenAttempts = 0.6f;

Vec2 ViewAngles() { return AnglesOf(MainCamera().Pose().rotation * kForward); }

class Look {
 public:
  Look(Playthrough& run, const std::function<Vec3()>& point) : run_(run), point_(point) {}

  bool Turn() {
    finger_.emplace(run_, FreeScreenPoint());
    const bool arrived = Calibrate() && Steer();
    // A release over the thing that is aimed at would use it.
    finger_->Cancel();
    return arrived;
  }

  bool IsOnTarget() const {
    return glm::length(TurnBetween(ViewAngles(), Goal())) < kOnTargetDegrees;
  }

 private:
  Vec2 Goal() const { return AnglesOf(point_() - MainCamera().Pose().position); }

  // Runs one frame and returns how far the view turned in it.
  Vec2 Watch() {
    const Vec2 before = ViewAngles();
    run_.Step();
    return TurnBetween(before, ViewAngles());
  }

  // The camera closes a fixed share of its remaining turn in every frame, so its speed tells
  // where it will come to rest.
  bool Calibrate() {
    const Vec2 speedBefore = Watch();
    const Vec2 before = ViewAngles();
    const Vec2 trial = Vec2(speedBefore.x < 0 ? -1 : 1, before.y < 0 ? -1 : 1) * kTrialPixels;
    finger_->MoveTo(finger_->Position() + trial);
    const Vec2 first = Watch();
    const Vec2 second = Watch();

    const float kept = std::abs(first.x) > kStill ? second.x / first.x : 0;
    if (kept < -0.1f || kept > 0.99f) return false;
    lagFrames_ = kept / (1 - kept);
    const Vec2 turn =
        TurnBetween(before + speedBefore * lagFrames_, ViewAngles() + second * lagFrames_);
    const Vec2 measured = turn / trial;
    if (measured.x < kStill) return false;
    // The pitch may have been against its limit; only its direction is taken from the trial.
    degreesPerPixel_ = {measured.x, measured.y > kStill ? measured.x : -measured.x};
    return true;
  }

  bool Steer() {
    for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
      run_.Step(kStrokeFrames - 2);
      const Vec2 goalBefore = Goal();
      const Vec2 speed = Watch();
      const Vec2 goalSpeed = TurnBetween(goalBefore, Goal());
      const Vec2 error = TurnBetween(ViewAngles(), Goal());
      const Vec2 errorAtRest = error + (goalSpeed - speed) * lagFrames_;
      const float tolerance = kOnTargetDegrees + glm::length(goalSpeed) * kStrokeFrames * 2;
      if (std::max(glm::length(error), glm::length(errorAtRest)) < tolerance) return true;
      Drag((TurnBetween({0, 0}, errorAtRest) + goalSpeed * float{kStrokeFrames}) /
           degreesPerPixel_);
    }
    return false;
  }

  // At the edge of the screen the finger starts again from the middle.
  void Drag(Vec2 pixels) {
    const Vec2 wanted = finger_->Position() + pixels;
    const Vec2 reached = glm::clamp(wanted, Vec2(1), Screen::Size() - 1.f);
    finger_->MoveTo(reached);
    if (reached == wanted) return;
    finger_->Cancel();
    finger_.emplace(run_, FreeScreenPoint());
  }

  Playthrough& run_;
  const std::function<Vec3()>& point_;
  std::optional<Finger> finger_;
  Vec2 degreesPerPixel_{0, 0};
  float lagFrames_ = 0;
};

}  // namespace

bool LookAt(Playthrough& run, const std::function<Vec3()>& point) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) run.Wait(kSecondsBetweenAttempts);
    Look look(run, point);
    if (look.IsOnTarget() || look.Turn()) return true;
  }
  return false;
}

Vec2 FreeScreenPoint() {
  for (const float y : {0.55f, 0.7f, 0.35f}) {
    for (const float x : {0.55f, 0.4f, 0.7f, 0.25f, 0.85f}) {
      const Vec2 point = Vec2(x, y) * Screen::Size();
      if (!Ui::HitAt(point)) return point;
    }
  }
  const Ref<Widget> cover = Ui::HitAt(Vec2(0.55f) * Screen::Size());
  Fail("the world is covered by {}", cover->Object().Path());
}

}  // namespace dunholt::playtest
