/*
 * Holds or releases the reel according to whether the fish's centre lies left of the zone's,
 * looking again after each short wait.
 */
#include "playtest/bot/angler.h"

#include "engine/ui/widget.h"
#include "playtest/playthrough.h"

namespace dunholt::playtest {
namespace {

// Between two glances at the screen.
constexpr double kReactionSeconds = 0.2;

}  // namespace

void ReelIn(Playthrough& run, Player& player) {
  player.WaitFor("Tug/Zone", 1);
  const Ref<Widget> zone = MatchWidgets("Tug/Zone").at(0).widget;
  const Ref<Widget> fish = MatchWidgets("Tug/Fish").at(0).widget;
  bool isPulling = false;
  while (zone->IsShown()) {
    const bool isBehind = fish->WorldRect().Center().x < zone->WorldRect().Center().x;
    // Acts only on a change of side. Pressing needs the button to be ready, and is tried again at
    // the next glance; letting go does not.
    if (isBehind != isPulling && (isPulling || IsWidgetReady("Reel"))) {
      isBehind ? player.Press("Reel") : player.Release();
      isPulling = isBehind;
    }
    run.Wait(kReactionSeconds);
  }
  if (isPulling) player.Release();
}

}  // namespace dunholt::playtest
