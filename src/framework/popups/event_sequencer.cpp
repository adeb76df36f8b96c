/*
 * Queues routines with their owners and runs them one by one on a runner object under the
 * persistent root, made at first use. Entries added before StartEvents wait; afterwards an
 * addition restarts the queue if it has run dry.
 */
#include "framework/popups/event_sequencer.h"

#include <deque>

#include "engine/scene/scenes.h"

namespace dunholt::EventSequencer {
namespace {

class SequencerRunner : public Component {
 public:
  struct Entry {
    Ref<Component> owner;
    Routine routine;
  };

  void RunIfIdle() {
    if (hasStarted && !running.IsRunning()) running = StartRoutine(RunQueue());
  }

  std::deque<Entry> events;
  bool hasStarted = false;

 private:
  Routine RunQueue() {
    while (!events.empty()) {
      co_await NextFrame();
      Entry& head = events.front();
      if (head.owner) co_await head.owner->StartRoutine(std::move(head.routine));
      // Popped only once the routine has ended. An event added meanwhile lands behind it, and the
      // loop goes on to that one.
      events.pop_front();
    }
  }

  RoutineHandle running;
};

SequencerRunner& Runner() {
  static Ref<SequencerRunner> instance;
  if (!instance) {
    instance = Scenes::PersistentRoot().AddChild("EventSequencerRunner").Add<SequencerRunner>();
  }
  return *instance;
}

}  // namespace

void AddEvent(Component& owner, Routine routine) {
  Runner().events.push_back({owner, std::move(routine)});
  Runner().RunIfIdle();
}

void StartEvents() {
  Runner().hasStarted = true;
  Runner().RunIfIdle();
}

RoutineHandle Schedule(Routine routine) { return Runner().StartRoutine(std::move(routine)); }

}  // namespace dunholt::EventSequencer
