/*
 * Holds the one running world, advances it frame by frame and takes it down in order. Step fixes
 * how clock, scene change, system phases, component hooks and destruction follow one another, with
 * a varying number of fixed physics steps in between. Within a phase, systems run in the order
 * they were adopted.
 */
#include "engine/scene/world.h"

#include "engine/core/frame_timer.h"
#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_tree.h"

namespace dunholt {
namespace {

World* current = nullptr;

// Keeps a sped-up game from spending whole frames on physics.
constexpr int kMostPhysicsSteps = 10;

}  // namespace

World::World() {
  if (current) Fail("A world is already running");
  current = this;
  FrameTimer::Current() = {};
}

World::~World() {
  // Objects go first, while the systems they may use still exist.
  SceneTree::Get().DestroyEverything();
  while (!systems_.empty()) {
    // Newest first, and out of the list before its destructor runs, so the list never holds a
    // half-destroyed system.
    const std::unique_ptr<System> last = std::move(systems_.back());
    systems_.pop_back();
  }
  ResetLaunchState();
  current = nullptr;
}

bool World::Exists() { return current != nullptr; }

World& World::Current() {
  if (!current) Fail("No world is running");
  return *current;
}

System& World::Adopt(std::unique_ptr<System> system) {
  return *systems_.emplace_back(std::move(system));
}

void World::Step(float realSeconds) {
  SceneTree& tree = SceneTree::Get();
  FrameTimer::Current().Advance(realSeconds);
  AdvanceSceneLoad();
  Log::DeliverPending();
  for (Phase phase : {Phase::Input, Phase::Pointer, Phase::Services}) RunPhase(phase);
  StepPhysics();
  tree.RunFrame();
  for (Phase phase : {Phase::Routines, Phase::Tweens, Phase::Navigation, Phase::Animation}) {
    RunPhase(phase);
  }
  tree.RunLateFrame();
  for (Phase phase : {Phase::Cameras, Phase::Layout, Phase::EndOfFrame}) RunPhase(phase);
  tree.RunDestruction();
  RunPhase(Phase::Output);
}

void World::RunPhase(Phase phase) {
  SceneTree::Get().RunStarted();
  // By index: a system may bring another into being.
  for (std::size_t i = 0; i < systems_.size(); ++i) Guarded([&] { systems_[i]->Run(phase); });
}

void World::StepPhysics() {
  FrameTimer& timer = FrameTimer::Current();
  // During physics the timer shows the fixed step; the frame's own delta is put back after the
  // loop.
  const float frameDelta = std::exchange(timer.delta, Time::kPhysicsStep);
  // With steps of 0.02 s, a debt of 0.05 runs two steps and carries 0.01 over, a PhysicsBlend of
  // 0.5. Debt above ten steps is dropped, so physics then falls behind the game clock.
  physicsDebt_ = std::min(physicsDebt_ + frameDelta, kMostPhysicsSteps * Time::kPhysicsStep);
  for (; physicsDebt_ >= Time::kPhysicsStep; physicsDebt_ -= Time::kPhysicsStep) {
    SceneTree::Get().RunPhysicsStep();
    RunPhase(Phase::Physics);
  }
  timer.delta = frameDelta;
}

float World::PhysicsBlend() { return Current().physicsDebt_ / Time::kPhysicsStep; }

void World::SetPaused(bool paused) { SceneTree::Get().TellPaused(paused); }

void World::SetFocused(bool focused) { SceneTree::Get().TellFocused(focused); }

void World::Quit() { SceneTree::Get().TellQuit(); }

}  // namespace dunholt
