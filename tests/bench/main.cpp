// Prints each performance budget beside what this machine measures, then the micro-benchmarks.
// Run from the top of the repository. Nothing here fails for being slow.
#include <fmt/format.h>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <map>

#include "content/scenes/store_plan.h"
#include "engine/core/log.h"
#include "engine/platform/offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "framework/events/game_play_event.h"
#include "playtest/bot/monkey.h"
#include "playtest/bot/shopkeeper.h"
#include "playtest/measure.h"
#include "playtest/name_pattern.h"
#include "playtest/saved_game.h"

namespace dunholt::playtest {
namespace {

constexpr const char* kStoreScene = "Gameplay";
constexpr const char* kFullStore = "tests/saves/late.json";
// Customers come one each 12 s until the five registers have 19.
constexpr double kSecondsToFill = 240;
constexpr double kSecondsMeasured = 300;
constexpr double kSecondsMeasuredEachCount = 60;
constexpr int kFewestShelves = 1;
constexpr float kEyeHeight = 1.6f;
constexpr int kIdleObjects = 10'000;
constexpr int kStoreDays = 30;
constexpr int kMostGiveUps = 10;
constexpr double kMonkeySeconds = 10;
constexpr std::size_t kKindsShown = 6;

void Row(std::string_view what, double measured, double budget, std::string_view unit = "") {
  const int decimals = measured < 10 && !unit.empty() ? 3 : 0;
  fmt::print("{:<52}{:>10.{}f} {:<3}{:>10} {:<3}{}\n", what, measured, decimals, unit, budget, unit,
             measured > budget ? "  OVER" : "");
}

// What helps to read the budgets' rows, and has no budget of its own.
void Figure(std::string_view what, double measured, std::string_view unit = "") {
  fmt::print("{:<52}{:>10.{}f} {}\n", what, measured, unit.empty() ? 0 : 1, unit);
}

double SecondsFor(const std::function<void()>& work) {
  const auto began = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void FrameRows(std::string_view where, Playthrough& run, double seconds) {
  run.TakeFrameTimes();
  run.Wait(seconds);
  const FrameFigures frames = Summarise(run.TakeFrameTimes());
  Row(fmt::format("{}: game frame, mean", where), frames.meanMs, 0.5, "ms");
  Row(fmt::format("{}: game frame, p99", where), frames.p99Ms, 2, "ms");
  Row(fmt::format("{}: game frame, worst", where), frames.maxMs, 8, "ms");
}

// The worst of eight directions from the corners, the sides and the middle of each floor. What is
// seen first also has its icons painted into the widgets' atlas, once for the store's life: those
// frames are given apart, and the views measured as they are drawn from then on.
void ViewRows(std::string_view where, std::initializer_list<Rect> floors, int triangleBudget) {
  UseOffscreenContext();
  SceneObject& eye = Scenes::Root().AddChild("BenchCamera");
  eye.Add<Camera>();
  const auto worstView = [&] {
    RenderStats worst;
    for (const Rect& floor : floors) {
      for (const float x : {0.05f, 0.5f, 0.95f}) {
        for (const float z : {0.05f, 0.5f, 0.95f}) {
          const Vec2 place = floor.min + floor.Size() * Vec2(x, z);
          eye.SetPosition({place.x, kEyeHeight, place.y});
          for (float yaw = 0; yaw < 360; yaw += 45) {
            eye.SetRotation(FromYaw(yaw));
            const RenderStats stats = Renderer::DrawFrame();
            worst.drawCalls = std::max(worst.drawCalls, stats.drawCalls);
            worst.triangles = std::max(worst.triangles, stats.triangles);
          }
        }
      }
    }
    return worst;
  };
  const RenderStats firstSight = worstView();
  const RenderStats worst = worstView();
  Row(fmt::format("{}: draw calls, worst view", where), worst.drawCalls, 100);
  Row(fmt::format("{}: triangles, worst view", where), worst.triangles, triangleBudget);
  Figure(fmt::format("{}: draw calls, first sight with icons", where), firstSight.drawCalls);
  Figure(fmt::format("{}: triangles, first sight with icons", where), firstSight.triangles);
}

void MeasureFirstPicture(Playthrough& run) {
  const double seconds = SecondsFor([&] {
    UseOffscreenContext();
    run.Start(kFirstScene);
    run.Step();
    Renderer::DrawFrame();
    FinishDrawing();
  });
  Row("launch to first picture", seconds, 0.5, "s");
}

void BuildStore(std::string_view where, Playthrough& run) {
  const double seconds = SecondsFor([&] {
    run.Start(kStoreScene);
    run.Step(2);  // saved things are put back in the first frames
  });
  Row(fmt::format("{}: building the scene", where), seconds, 0.3, "s");
}

void MeasureFirstDay(Playthrough& run) {
  StoreDocument(run, *Json::Parse(R"({"tutorialPrefs": {"showStory": true}})"));
  BuildStore("first-day store", run);
  run.Wait(5);
  ViewRows("first-day store", {plan::kFirstRoom}, 30'000);
}

// With only the first `shelves` of its sales shelves.
void InstallFullStore(Playthrough& run, int shelves) {
  InstallSavedGame(run, kFullStore);
  Json document = SaveDocument(run);
  for (const char* list : {"/shelfContainerPrefs/keys", "/shelfContainerPrefs/values"}) {
    const auto all = document.AtPointer(list)->Items();
    if (std::ssize(all) < shelves) Fail("{} has only {} shelves", kFullStore, all.size());
    Json kept = Json::Array();
    for (const Json& item : all.first(shelves)) kept.Push(item);
    document.SetAtPointer(list, std::move(kept));
  }
  StoreDocument(run, document);
}

void MeasureFullStore(Playthrough& run) {
  InstallSavedGame(run, kFullStore);
  BuildStore("full store", run);
  run.Wait(kSecondsToFill);
  const double memory = ResidentMegabytes();
  // A walkable mesh rebuilt, as after a fixture is moved; the saves come by themselves.
  GamePlayEvent::BuildNavMesh.Raise();
  FrameRows("full store", run, kSecondsMeasured);
  Row("full store: memory without a GL context", memory, 120, "MB");
  Row("full store: the same, five minutes later", ResidentMegabytes(), 120, "MB");
  ViewRows("full store", {plan::kSalesFloor, plan::kWarehouse}, 100'000);
}

double HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); }

// One store day of the bot. Where it finds no way on, the monkey plays a little and the bot takes
// the day up again: the memory is measured here, not the bot. False once the bot has given up too
// often.
bool KeepStoreDay(Playthrough& run, Player& player, int& giveUps) {
  Shopkeeper bot(run, player);
  while (true) {
    try {
      bot.TradeDays(1);
      run.TakeFrameTimes();  // the measuring's own record, which would grow by 40,000 a day
      return true;
    } catch (const std::exception& error) {
      fmt::print(stderr, "The bot gave up: {}\n", error.what());
      if (++giveUps > kMostGiveUps) return false;
      PlayMonkey(run, player, kMonkeySeconds);
    }
  }
}

// Live objects by kind: the name without the number that copies of one thing carry.
std::map<std::string, int> ObjectsByKind() {
  std::map<std::string, int> kinds;
  for (const Ref<SceneObject>& object : AllMatches(NamePattern("*"))) {
    std::string kind = object->name;
    while (!kind.empty() && (std::isdigit(kind.back()) || kind.back() == '_')) kind.pop_back();
    ++kinds[kind];
  }
  return kinds;
}

// One line a day, so that growth shows when it starts and in what: the kinds whose counts differ
// most from the first morning's.
void PrintDay(int day, const std::map<std::string, int>& firstMorning) {
  std::map<std::string, int> changes;
  for (const auto& [kind, count] : firstMorning) changes[kind] -= count;
  for (const auto& [kind, count] : ObjectsByKind()) changes[kind] += count;
  std::erase_if(changes, [](const auto& change) { return change.second == 0; });
  std::vector<std::pair<std::string, int>> most(changes.begin(), changes.end());
  std::ranges::stable_sort(most, std::greater(), [](const auto& c) { return std::abs(c.second); });
  if (most.size() > kKindsShown) most.resize(kKindsShown);
  std::string shown;
  for (const auto& [kind, change] : most) shown += fmt::format(" {} {:+d}", kind, change);
  fmt::print("  day {:>2}: {:.1f} MB resident, {:.1f} MB heap in use, {} objects;{}\n", day,
             ResidentMegabytes(), HeapMegabytes(), CountObjects(), shown);
  std::fflush(stdout);
}

// The bot keeps the full store for thirty days, and the memory is weighed on the first and the last
// morning, without a GL context. The first day brings in what comes once (the first customers, the
// first delivery, the first thief). Where the bot cannot go on, the figures are those of the last
// morning it reached.
void MeasureThirtyDays(Playthrough& run) {
  InstallSavedGame(run, kFullStore);
  run.Launch(kFirstScene);
  Player player(run);
  int giveUps = 0;
  if (!KeepStoreDay(run, player, giveUps)) Fail("the bot did not finish the first day");
  const double resident = ResidentMegabytes();
  const double heap = HeapMegabytes();
  const int objects = CountObjects();
  const std::map<std::string, int> firstMorning = ObjectsByKind();
  PrintDay(1, firstMorning);
  int days = 1;
  while (days < kStoreDays && KeepStoreDay(run, player, giveUps)) PrintDay(++days, firstMorning);
  Row("full store: memory after a store day", resident, 120, "MB");
  Row(fmt::format("full store: memory after {} store days", days), ResidentMegabytes(), 120, "MB");
  malloc_trim(0);
  Figure("full store: the same, once freed memory is given back", ResidentMegabytes(), "MB");
  Figure("full store: heap in use after a store day", heap, "MB");
  Figure(fmt::format("full store: heap in use after {} store days", days), HeapMegabytes(), "MB");
  Figure("full store: objects after a store day", objects);
  Figure(fmt::format("full store: objects after {} store days", days), CountObjects());
  Figure("full store: times the bot gave up a day", giveUps);
}

// Exists and does nothing: such objects must cost a frame nothing.
class Idler : public Component {};

// How the cost grows with the shelves, all else as in the full store.
template <int kShelves>
void MeasureShelves(Playthrough& run) {
  InstallFullStore(run, kShelves);
  run.Start(kStoreScene);
  run.Wait(kSecondsToFill);
  run.TakeFrameTimes();
  run.Wait(kSecondsMeasuredEachCount);
  const FrameFigures frames = Summarise(run.TakeFrameTimes());
  const std::string where =
      fmt::format("{} {}", kShelves, kShelves == kFewestShelves ? "shelf" : "shelves");
  Row(fmt::format("{}: game frame, mean", where), frames.meanMs, 0.5, "ms");
  Row(fmt::format("{}: game frame, p99", where), frames.p99Ms, 2, "ms");
  ViewRows(where, {plan::kSalesFloor, plan::kWarehouse}, 100'000);
}

void MeasureSandbox(Playthrough& run) {
  run.Launch("Sandbox");
  FrameRows("sandbox", run, 60);
  // Compared with a minute in which the boxes have come to rest as well.
  FrameRows("sandbox, settled", run, 60);
  SceneObject& idle = Scenes::Root().AddChild("Idle");
  for (int i = 0; i < kIdleObjects; ++i) idle.AddChild("Idler").Add<Idler>();
  run.Step();  // their arrival is no part of the comparison
  FrameRows("sandbox + 10,000 idle objects", run, 60);
  ViewRows("sandbox", {{{-10, -10}, {10, 10}}}, 100'000);
}

// Empty for every measurement.
std::string_view onlyMeasured;

// In a process of its own, so that it finds no cache warm and no memory used.
bool Measure(std::string_view what, void (*measure)(Playthrough&)) {
  if (what.find(onlyMeasured) == std::string_view::npos) return true;
  std::fflush(stdout);
  if (const pid_t child = fork(); child != 0) {
    int status = 1;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
      fmt::print("{}: not measured: ended by signal {}\n", what, WTERMSIG(status));
    return status == 0;
  }
  int status = 0;
  try {
    Playthrough run;
    measure(run);
  } catch (const std::exception& error) {
    fmt::print("{}: not measured: {}\n", what, error.what());
    status = 1;
  }
  std::exit(status);
}

void FrameWithIdleObjects(benchmark::State& state) {
  World world;
  for (int i = 0; i < state.range(0); ++i) Scenes::Root().AddChild("Idle").Add<Idler>();
  for (int i = 0; i < 3; ++i) world.Step(kFrameSeconds);
  for (auto _ : state) world.Step(kFrameSeconds);
}
BENCHMARK(FrameWithIdleObjects)->Arg(0)->Arg(kIdleObjects);

bool MeasureBudgets() {
  fmt::print("{:<52}{:>10}    {:>10}\n", "What", "Measured", "Budget");
  bool measured = Measure("first picture", MeasureFirstPicture);
  measured &= Measure("first-day store", MeasureFirstDay);
  measured &= Measure("full store", MeasureFullStore);
  measured &= Measure("thirty store days", MeasureThirtyDays);
  measured &= Measure("1 shelf", MeasureShelves<kFewestShelves>);
  measured &= Measure("10 shelves", MeasureShelves<10>);
  measured &= Measure("30 shelves", MeasureShelves<30>);
  measured &= Measure("60 shelves", MeasureShelves<60>);
  measured &= Measure("sandbox", MeasureSandbox);
  fmt::print("\n");
  std::fflush(stdout);
  return measured;
}

}  // namespace
}  // namespace dunholt::playtest

// `bench WHAT` takes only the measurements whose names hold WHAT, such as "full store" or "micro".
int main(int argc, char** argv) {
  using dunholt::playtest::onlyMeasured;
  benchmark::Initialize(&argc, argv);
  if (argc == 2) onlyMeasured = argv[1];
  if (argc > 2 && benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const bool measured = dunholt::playtest::MeasureBudgets();
  if (std::string_view("micro-benchmarks").find(onlyMeasured) != std::string_view::npos) {
    benchmark::RunSpecifiedBenchmarks();
  }
  return measured ? 0 : 1;
}
