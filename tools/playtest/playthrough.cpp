#include "playtest/playthrough.h"

#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "engine/ui/inspect.h"
#include "playtest/digest.h"
#include "playtest/hearing.h"
#include "services/service.h"

namespace dunholt::playtest {
namespace {

constexpr double kLongestStartUp = 60;
constexpr double kLongestFirstScreen = 3;

double ThreadMilliseconds() {
  timespec time;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

bool TakesInput() {
  const std::string& scene = Scenes::CurrentName();
  return scene != kFirstScene && scene != "Loading" &&
         std::ranges::any_of(Ui::VisibleWidgets(), &Ui::VisibleWidget::tappable);
}

}  // namespace

int FramesIn(double seconds) { return RoundToInt(seconds / kFrameSeconds); }

Playthrough::Playthrough(PlaythroughOptions options) : options_(std::move(options)) {
  const std::optional<DateTime> now = DateTime::Parse(options_.now);
  if (!now) Fail("--now {}: expected a time like 2026-03-05T10:00:00Z", options_.now);
  Clock::Set(*now);
  if (options_.profile.empty()) options_.profile = temporaryProfile_.emplace().Path();
  Folders::SetProfile(options_.profile);
  Screen::Resize(options_.size.x, options_.size.y);
  Services::ResetModes();
  Localisation::DropAddedTexts();
  if (!options_.trace.empty()) {
    trace_.open(options_.trace);
    if (!trace_) Fail("cannot write the trace {}", options_.trace.string());
  }
  Log::Written().Subscribe(*this, [this](const LogEntry& entry) {
    const auto expects = [&](const std::string& text) {
      return entry.text.find(text) != text.npos;
    };
    if (entry.IsError() && std::ranges::none_of(allowed_, expects)) errors_.push_back(entry.text);
  });
}

Playthrough::~Playthrough() {
  game_.reset();
  Services::ResetModes();
  Localisation::DropAddedTexts();
  Clock::UseSystemClock();
}

void Playthrough::RequireRunning() const {
  if (!game_) Fail("the game is not running: launch it first");
}

GameLaunch& Playthrough::Game() {
  RequireRunning();
  return *game_;
}

void Playthrough::Start(const std::string& scene) {
  if (game_) Fail("the game is already running: quit or kill it first");
  hasEndedItself_ = false;
  game_ = std::make_unique<GameLaunch>(LaunchOptions{
      .profile = options_.profile, .scene = scene, .seed = options_.seed, .sound = options_.sound});
  StartHearing();
  CheckLog();
}

void Playthrough::Launch(const std::string& scene) {
  Start(scene);
  Step();
  if (scene != kFirstScene) {
    WaitUntil(TakesInput, kLongestFirstScreen);
  } else if (!WaitUntil(TakesInput, kLongestStartUp)) {
    Fail("after {} s the game is in the scene {} and nothing can be tapped", kLongestStartUp,
         Scenes::CurrentName());
  }
}

void Playthrough::Quit() {
  Game().Quit();
  hasEndedItself_ = Game().WantsToEnd();
  Kill();
}

void Playthrough::Close() {
  if (Game().RequestClose()) Quit();
}

void Playthrough::Kill() {
  RequireRunning();
  game_.reset();
  CheckLog();
}

void Playthrough::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (game_ && game_->WantsToEnd()) return Quit();
    if (!game_ && hasEndedItself_) return;
    const double began = ThreadMilliseconds();
    Game().Step(kFrameSeconds);
    if (!game_->IsPaused()) frameTimes_.push_back(static_cast<float>(ThreadMilliseconds() - began));
    if (trace_.is_open()) Trace();
    if (options_.afterEachFrame) options_.afterEachFrame();
    CheckLog();
  }
}

void Playthrough::Wait(double seconds) { Step(FramesIn(seconds)); }

bool Playthrough::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (int left = FramesIn(seconds);; --left) {
    RequireRunning();
    if (condition()) return true;
    if (left <= 0) return false;
    Step();
  }
}

void Playthrough::Trace() {
  const std::int64_t frame = Time::FrameCount();
  if (frame % options_.traceEvery == 0) trace_ << frame << ' ' << StateHashText() << '\n';
  if (frame == options_.traceDetail) trace_ << ObjectPoses() << std::flush;
}

void Playthrough::CheckLog() {
  const std::vector<std::string> errors = std::exchange(errors_, {});
  if (errors.empty()) return;
  const std::string what =
      errors.size() == 1 ? "an error" : std::to_string(errors.size()) + " errors, first";
  throw LoggedError("the game logged " + what + ": " + errors.front());
}

}  // namespace dunholt::playtest
