# Shared by the scripts beside it and by CI. Leaves the caller in the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

LIBRARY_PACKAGES=(gcc g++ libc6-dev binutils make cmake libntl-dev)

# need PACKAGE...: installs those that are missing. Without apt it can only name them; the build
# that follows stops at the first one that is really absent.
need() {
  if ! command -v apt-get >/dev/null; then
    echo "No apt-get here. Install your system's equivalents of these Debian packages: $*" >&2
    return
  fi

  local package missing=() sudo=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}"
  # One unreachable package source should not stop an install from the others.
  "${sudo[@]}" apt-get update -qq || true
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIRECTORY TARGET [CMAKE OPTION...]
build() {
  cmake -S . -B "$1" "${@:3}"
  cmake --build "$1" --target "$2" --parallel "$(nproc)"
}
