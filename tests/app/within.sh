# For the shell tests of the game: `within SECONDS COMMAND...` waits until the command holds, a
# tenth of a second at a time, and fails once the seconds are up.
within() {
  limit=$1
  shift
  tries=$((limit * 10))
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}
