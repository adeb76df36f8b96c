#!/bin/sh
# How the system may end the game, or stop its writes, as a player meets it: the hang-up of a closed
# terminal saves and quits as an interrupt or a termination does, and a limit on the size of files
# that the full store's save is larger than fails the saves, and is told in the band, instead of
# ending the game.
set -u
game=$1
playtest=$2
# A hang, not a slow machine: ending takes a second or two.
patience=15
work=$(mktemp -d)
export SDL_VIDEODRIVER=offscreen
# The graphics drivers that the window loads and unloads keep a little memory that the sanitizers
# can put no name to; that is no concern of this test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset DISPLAY WAYLAND_DISPLAY

fail() {
  echo "FAILED: $*"
  for file in "$work"/*.log; do echo "--- $file"; cat "$file"; done
  exit 1
}

started=""
cleanup() {
  for process in $started; do kill -9 "$process" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/within.sh"

holds_profile() { [ "$(cat "$1/running.lock" 2>/dev/null)" = "$2" ]; }
# Its first analytics event comes once the game has built its first scene.
is_playing() { holds_profile "$1" "$2" && [ -s "$1/analytics.jsonl" ]; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# Sends the signal once the game is under way on its profile; gives its exit status.
end_with() {
  signal=$1 profile=$2 process=$3 waited=0
  until within 1 is_playing "$profile" "$process"; do
    if has_ended "$process"; then
      wait "$process"
      fail "the game ended by itself with status $? before SIG$signal"
    fi
    waited=$((waited + 1))
    [ "$waited" -lt 60 ] || fail "the game never got under way in $profile"
  done
  kill -"$signal" "$process"
  within $patience has_ended "$process" || fail "the game went on $patience s after SIG$signal"
  wait "$process"
}

# A new game is saved for the first time at its first autosave, or when it quits. (What a shell
# starts in the background ignores interrupts, so they are left to the terminal.)
for signal in TERM HUP; do
  profile="$work/$signal"
  "$game" --profile "$profile" >"$work/$signal.log" 2>&1 &
  process=$!
  started="$started $process"
  end_with "$signal" "$profile" "$process"
  status=$?
  [ "$status" -eq 0 ] || fail "SIG$signal ended the game with status $status"
  [ -s "$profile/prefs.db" ] || fail "SIG$signal ended the game without saving it"
done

# The full store, saved once without a limit, is larger than the limit.
full="$work/full"
printf 'load tests/saves/late.json\nlaunch\nquit\n' | "$playtest" --profile "$full" - \
  >"$work/setup.log" 2>&1 || fail "the full store could not be saved"
size=$(wc -c <"$full/prefs.db")
limit=200
[ "$size" -gt $((limit * 1024)) ] || fail "the full store's save is only $size bytes"
cp "$full/prefs.db" "$work/last-good.db"

(ulimit -f $limit && exec "$game" --profile "$full") >"$work/limited.log" 2>&1 &
process=$!
started="$started $process"
end_with TERM "$full" "$process"
status=$?
[ "$status" -eq 0 ] || fail "a save past the limit ended the game with status $status"
grep -q "Cannot write.*prefs.db" "$work/limited.log" || fail "the failed save was not logged"
cmp -s "$full/prefs.db" "$work/last-good.db" || fail "the failed save touched the last good one"

# What the player sees meanwhile: the band, over a game that goes on.
(ulimit -f $limit && printf 'launch\nwait 21\nsee "Your game can'"'"'t be saved"\nwait 5\nkill\n' |
  exec "$playtest" --profile "$full" -) >"$work/band.log" 2>&1 || fail "the band did not say it"
echo "each ending saves; a file size limit fails the save, which the band tells, and no more"
