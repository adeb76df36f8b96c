#!/usr/bin/env bash
# Fails on an include that points against the layers (engine <- services <- game <- content <- app
# <- tools), and on a third-party header that leaks out of the layer that owns it.
# Takes the folder to check; by default the repository.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*[<"]' src tools | sort | awk -F: '
  function layer(path) {
    if (path ~ /^src\/engine\//) return 1
    if (path ~ /^src\/services\//) return 2
    if (path ~ /^src\/content\//) return 4
    if (path ~ /^src\/app\//) return 5
    return path ~ /^src\// ? 3 : 6
  }
  # The C++ library has no dots in its names; GLM and fmt may be used anywhere.
  function is_third_party(name) { return name ~ /\./ && name !~ /^(glm|fmt)\// }
  function complain(i, text) { print place[i] ": " text; failed = 1 }

  BEGIN { split("engine services game content app tools", layer_name, " ") }
  {
    split($3, part, /[<>"]/)
    if ($3 ~ /</) {
      if (is_third_party(part[2])) exposes[$1] = part[2]
      next
    }
    place[++count] = $1 ":" $2
    from[count] = $1
    name[count] = part[2]
    to[count] = (part[2] ~ /^playtest\// ? "tools/" : "src/") part[2]
  }
  END {
    do {
      spread = 0
      for (i = 1; i <= count; i++) {
        if (to[i] in exposes && !(from[i] in exposes) && layer(from[i]) == layer(to[i])) {
          exposes[from[i]] = exposes[to[i]]
          spread = 1
        }
      }
    } while (spread)

    for (i = 1; i <= count; i++) {
      if (name[i] ~ /\.\.\// || name[i] !~ /\//) {
        complain(i, "\"" name[i] "\" must be named from src/")
      } else if (layer(to[i]) > layer(from[i])) {
        complain(i, layer_name[layer(from[i])] " must not include " name[i])
      } else if (to[i] in exposes && layer(to[i]) != layer(from[i])) {
        complain(i, name[i] " is private to its layer: it brings in <" exposes[to[i]] ">")
      }
    }
    exit failed
  }' >&2
