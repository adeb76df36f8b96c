/*
 * Until the real time runs out or the game stops, the loop steps one frame and lets Monkey pick an
 * act at random. Acts find their targets on the screen or in the scene and touch them through the
 * shared player. The random choices come from one dice_, so adding, dropping or reordering a draw
 * changes the touches that follow.
 */
#include "playtest/bot/monkey.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "player/aim/item_raycast.h"
#include "playtest/sight.h"

namespace dunholt::playtest {
namespace {

// Of two things it goes for the nearer, so that most of its time is not spent walking.
constexpr int kThingsCompared = 2;

class Monkey {
 public:
  // The frame count is added so that a later call in the same run does not repeat the first: seed
  // 7 at frame 100 gives 107.
  Monkey(Playthrough& run, Player& player)
      : run_(run), player_(player), dice_(run.Options().seed + Time::FrameCount()) {}

  void Act() {
    // Entries are equally likely, so repeats act as weights: TapWidget has 4 chances in 12,
    // UseThing 2, and the others 1.
    static constexpr void (Monkey::*kActs[])() = {
        &Monkey::TapWidget, &Monkey::TapWidget, &Monkey::TapWidget,   &Monkey::TapWidget,
        &Monkey::TapTwice,  &Monkey::Hold,      &Monkey::TapAnywhere, &Monkey::Drag,
        &Monkey::Wander,    &Monkey::UseThing,  &Monkey::UseThing,    &Monkey::Dawdle};
    (this->*kActs[Below(std::size(kActs))])();
  }

 private:
  int Below(std::size_t count) { return dice_.Range(0, static_cast<int>(count)); }
  float Upto(float most) { return dice_.Range(0.f, most); }
  Vec2 AnyPoint() { return Vec2{Upto(0.999f), Upto(0.999f)} * Screen::Size(); }

  Vec2 WidgetPoint() {
    std::vector<Ui::VisibleWidget> widgets = Ui::VisibleWidgets();
    std::erase_if(widgets, [](const Ui::VisibleWidget& widget) { return !widget.tappable; });
    if (widgets.empty()) return AnyPoint();
    // The argument of value_or is worked out first, so AnyPoint draws twice from dice_ even when
    // the widget has a tap point.
    return Ui::TapPoint(*widgets[Below(widgets.size())].widget).value_or(AnyPoint());
  }

  void TapWidget() {
    player_.TapAt(WidgetPoint());
    run_.Wait(Upto(0.5f));
  }
  void TapTwice() {
    const Vec2 point = WidgetPoint();
    player_.TapAt(point);
    player_.TapAt(point);
  }
  // Another finger taps meanwhile.
  void Hold() {
    Finger finger(run_, WidgetPoint());
    run_.Wait(Upto(3));
    if (Below(3) == 0) player_.TapAt(WidgetPoint());
    finger.Lift();
  }
  void TapAnywhere() { player_.TapAt(AnyPoint()); }
  void Drag() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    player_.Drag(from, to, Upto(0.6f));
  }
  void Wander() {
    const Vec2 direction = Vec2{Upto(2), Upto(2)} - 1.f;
    if (IsWidgetReady("Joystick")) player_.PushStick(direction, Upto(1.5f));
  }
  void Dawdle() { run_.Wait(Upto(2)); }

  void UseThing() {
    const std::vector<Ref<ItemRaycast>> things = Scenes::Root().GetAllInChildren<ItemRaycast>();
    if (things.empty() || !IsWidgetReady("Joystick")) return;
    const Vec3 eye = MainCamera().Pose().position;
    // The same thing may be drawn twice, so the loop ends even when the scene holds only one.
    std::vector<Ref<SceneObject>> drawn;
    while (drawn.size() < kThingsCompared) drawn.push_back(things[Below(things.size())]->Object());
    const Ref<SceneObject> thing = std::ranges::min(
        drawn, {}, [eye](const auto& object) { return SquaredDistance(object->Position(), eye); });
    player_.WalkTo(*thing);
    player_.AimAt(*thing);
    player_.Press("Buttons/Hand");
    run_.Wait(Below(3) == 0 ? 2.3 : 0.05);
    player_.Release();
  }

  Playthrough& run_;
  Player& player_;
  RandomSource dice_;
};

}  // namespace

void PlayMonkey(Playthrough& run, Player& player, double seconds) {
  Monkey monkey(run, player);
  for (const double end = Time::RealNow() + seconds; run.IsRunning() && Time::RealNow() < end;) {
    try {
      run.Step();
      monkey.Act();
    } catch (const LoggedError&) {
      // This handler stands before the wider one, so that an error in the game's log ends the play
      // instead of being passed over.
      throw;
    } catch (const std::runtime_error&) {
      // It often reaches for what is covered or gone.
    }
  }
}

}  // namespace dunholt::playtest
