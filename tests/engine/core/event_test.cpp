/*
 * Raises events whose listeners cancel, subscribe, re-enter, hide or destroy things, and checks
 * who still hears. Each listener appends to the fixture's journal, so one string shows both who
 * ran and in what order. A subscription is tied to an owner, and the cases differ in when that tie
 * takes effect.
 */
#include "engine/core/event.h"

#include "engine/world_test.h"

namespace dunholt {
namespace {

using EventTest = WorldTest;

TEST_F(EventTest, ARaiseRunsOverASnapshotInOrder) {
  Event<int> event;
  Subscription second;
  event.Subscribe(*this, [&](int value) {
    journal += "a";
    // Cancelling does not touch the raise under way: b still runs for 1 and is gone for 2, just as
    // c, added during 1, first runs for 2.
    second.Cancel();
    if (value == 1) event.Subscribe(*this, [&] { journal += "c"; });
  });
  second = event.Subscribe(*this, [&] { journal += "b"; });
  event.Raise(1);
  EXPECT_EQ(TakeJournal(), "ab");
  event.Raise(2);
  EXPECT_EQ(TakeJournal(), "ac");
}

TEST_F(EventTest, ARaiseSurvivesReentryAndTheLossOfOwnersAndOfTheEvent) {
  auto event = std::make_unique<Event<int>>();
  auto owner = std::make_unique<Tracked>();
  event->Subscribe(*this, [&](int depth) {
    if (depth > 0) return;
    event->Raise(1);
    // Unlike a cancelled listener, one whose owner has died is skipped at once, so "owned0" is
    // missing while "last0" still comes after the event itself is gone.
    owner.reset();
    event.reset();
  });
  event->Subscribe(*owner, [&](int depth) { journal += fmt::format("owned{} ", depth); });
  event->Subscribe(*this, [&](int depth) { journal += fmt::format("last{} ", depth); });
  event->Raise(0);
  EXPECT_EQ(journal, "owned1 last1 last0 ");
}

TEST_F(EventTest, ListeningEndsWithHidingAndDoesNotPileUp) {
  Event<> event;
  Probe& probe = AddProbe();
  probe.Off();
  probe.onShown = [&] { probe.Listen(event, [&] { journal += "x"; }); };
  for (const bool active : {true, false, true}) {
    probe.SetActive(active);
    event.Raise();
  }
  EXPECT_EQ(journal, "xx");
}

TEST_F(EventTest, AnObjectThatDestroysItselfWhileListeningHearsNoMore) {
  Event<int> event;
  for (const bool forLife : {false, true}) {
    Probe& probe = AddProbe();
    const auto hear = [&](int depth) {
      journal += std::to_string(depth);
      // Destroy takes effect at the next Step, so the nested raise still reaches this listener: 0,
      // then 1 and b inside it, then a.
      probe.Object().Destroy();
      if (depth == 0) event.Raise(1);
    };
    if (forLife) {
      event.Subscribe(probe, hear);
    } else {
      probe.Listen(event, hear);
    }
    event.Subscribe(*this, [&](int depth) { journal += depth ? "b" : "a"; });
    event.Raise(0);
    EXPECT_EQ(TakeJournal(), "01ba");
    Step();
    event.Raise(0);
    EXPECT_EQ(TakeJournal(), "a");
    event.Clear();
  }
}

TEST_F(EventTest, AnObserverHearsThePresentValueAndThenTheChanges) {
  Observable<int> value(3);
  value.Observe(*this, [&](int now) { journal += std::to_string(now); });
  value.SetIfChanged(3);
  // Set notifies even for an equal value, which gives the second 3.
  value.Set(3);
  value.SetIfChanged(4);
  EXPECT_EQ(journal, "334");
}

}  // namespace
}  // namespace dunholt
