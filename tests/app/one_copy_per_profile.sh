#!/bin/sh
# Two copies of the game on one profile, started as a player starts them: the second says on the
# terminal that the profile is in use and leaves it alone, the first plays on, each ends within
# seconds of being told to, and a copy that was killed leaves no lock behind. That the second copy
# leaves the profile's files alone is for the game's own tests, which see the bytes.
set -u
game=$1
# A hang, not a slow machine: ending takes a second or two.
patience=15
profile=$(mktemp -d)
log=$(mktemp -d)
export SDL_VIDEODRIVER=offscreen
# The graphics drivers that the window loads and unloads keep a little memory that the sanitizers
# can put no name to; that is no concern of this test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset DISPLAY WAYLAND_DISPLAY

fail() {
  echo "FAILED: $*"
  for file in "$log"/*; do echo "--- $file"; cat "$file"; done
  exit 1
}

started=""
cleanup() {
  for process in $started; do kill -9 "$process" 2>/dev/null; done
  rm -rf "$profile" "$log"
}
trap cleanup EXIT

. "$(dirname "$0")/within.sh"

holds_profile() { [ "$(cat "$profile/running.lock" 2>/dev/null)" = "$1" ]; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }
was_refused() { grep -q "is in use" "$log/$1"; }

# Ends it with a termination signal, as a logout does; gives its exit status.
end() {
  kill -TERM "$1"
  within $patience has_ended "$1" || fail "process $1 went on $patience s after it was told to end"
  wait "$1"
}

"$game" --profile "$profile" >"$log/first" 2>&1 &
first=$!
started="$started $first"
within 60 holds_profile $first || fail "the first copy never held its profile"

"$game" --profile "$profile" >"$log/second" 2>&1 &
second=$!
started="$started $second"
within 60 was_refused second || fail "the second copy was not refused"
grep -q "$profile" "$log/second" || fail "the refusal does not name the profile"
holds_profile $first || fail "the second copy took the lock"
end $second
[ $? -eq 1 ] || fail "a refused copy ends with status 1"
kill -0 $first 2>/dev/null || fail "the first copy has gone"

end $first
[ $? -eq 0 ] || fail "the first copy ended with a failure"

"$game" --profile "$profile" >"$log/killed" 2>&1 &
killed=$!
started="$started $killed"
within 60 holds_profile $killed || fail "the third copy never held its profile"
kill -9 $killed
wait $killed 2>/dev/null

"$game" --profile "$profile" >"$log/after" 2>&1 &
after=$!
started="$started $after"
within 60 holds_profile $after || fail "the lock of a killed copy blocked the next launch"
end $after
[ $? -eq 0 ] || fail "the launch after a killed copy ended with a failure"
echo "one copy per profile: the second refused, the first played on, each ended in time, no stale lock"
