# What ./play and ./check share: installing the packages and building. Source it with `root` set to
# the top of the repository.

die() {
  echo "$*" >&2
  exit 1
}

missing_packages() {
  local package
  for package in $(sed 's/#.*//' "$root/tools/packages.txt"); do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
      echo "$package"
  done
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: assuming that the equivalents of tools/packages.txt are installed." >&2
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0

  echo "Installing the missing packages: ${missing[*]}" >&2
  if ((EUID != 0)); then
    command -v sudo >/dev/null || die "There is no sudo here. As root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  # One unreachable source must not stop an installation that the others can serve.
  "${as_root[@]}" apt-get update -qq >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" >&2 ||
    die "The packages could not be installed."
}

# One compiler for each core, as far as the memory allows.
job_count() {
  local kilobytes_per_job=900000 cores by_memory
  cores=$(nproc)
  by_memory=$(awk -v each=$kilobytes_per_job '/^MemTotal/ { print int($2 / each) + 1 }' /proc/meminfo)
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((by_memory < cores ? by_memory : cores))}"
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$root/$2
  shift 2
  if [[ ! -f $folder/build.ninja ]]; then
    echo "Configuring the build; the first one takes a few minutes." >&2
    cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null || die "Configuring failed."
  fi
  ninja -C "$folder" -j "$(job_count)" "$@" >&2 || die "The build failed."
}
