// A running world for one test. Any logged error that the test does not take fails it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace dunholt {

// A component that writes its hooks into a journal and can be given something to do in each.
struct Probe : Component {
  explicit Probe(std::string* journal = nullptr) : journal(journal) {}

  std::function<void()> onCreated, onShown, onFrame, onHidden;

  void Note(const char* hook, const std::function<void()>& action = {}) {
    if (journal) *journal += Object().name + "." + hook + " ";
    if (action) action();
  }
  void Created() override { Note("created", onCreated); }
  void Shown() override { Note("shown", onShown); }
  void Started() override { Note("started"); }
  void Frame() override {
    if (onFrame) onFrame();
  }
  void Hidden() override { Note("hidden", onHidden); }
  void Destroyed() override { Note("destroyed"); }

  std::string* journal;
};

class WorldTest : public testing::Test, public Tracked {
 protected:
  static constexpr int kFramesPerSecond = 60;

  WorldTest() {
    Log::Written().Subscribe(*this, [this](const LogEntry& entry) {
      if (entry.IsError()) errors += entry.text + "\n";
    });
  }
  // The world ends before the fixtures derived from this one, whose members its last hooks may
  // still reach through listeners that this fixture owns.
  void TearDown() override { world.reset(); }
  ~WorldTest() override {
    world.reset();
    EXPECT_EQ(errors, "");
  }

  void Step(int frames = 1) {
    while (frames-- > 0) world->Step(1.f / kFramesPerSecond);
  }
  void Run(float seconds) { Step(RoundToInt(seconds * kFramesPerSecond)); }
  Probe& AddProbe(std::string name = "probe") {
    return Scenes::Root().AddChild(std::move(name)).Add<Probe>();
  }
  std::string TakeJournal() { return std::exchange(journal, {}); }
  // Whether an error with this text was logged; forgets them all.
  bool TakeError(std::string_view text) {
    return std::exchange(errors, {}).find(text) != errors.npos;
  }

  std::string journal;
  std::string errors;
  std::optional<World> world{std::in_place};
};

inline testing::AssertionResult Near(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  if (glm::distance(a, b) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << fmt::format("({}, {}, {}) is not ({}, {}, {})", a.x, a.y, a.z, b.x, b.y, b.z);
}

}  // namespace dunholt
