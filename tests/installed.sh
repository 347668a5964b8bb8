#!/usr/bin/env bash
# installed.sh BUILD_DIRECTORY LIBDIR: installs under a new prefix, then builds and runs the example
# against that copy, through CMake and through pkg-config. CC and CFLAGS are those of the build.
# The paths of this script and of BUILD_DIRECTORY have to be absolute.
set -euo pipefail

example=$(dirname "$0")/../example
work=$(mktemp -d "$1/installed.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A relative libdir keeps the spaces of the build's path out of pkg-config's answers.
cd "$work"
libdir=prefix/$2

# The default component is everything. Naming it keeps clear of the manifest of a real install.
DESTDIR=$work cmake --install "$1" --prefix /prefix --component Unspecified

# Not every system's CMake looks in every LIBDIR: Debian's passes over lib64.
cmake -S "$example" -B build -Dveltrum_DIR="$work/$libdir/cmake/veltrum"
cmake --build build
build/veltrum_example

# The caller's settings could lead pkg-config to another copy.
unset PKG_CONFIG_PATH PKG_CONFIG_SYSROOT_DIR
export PKG_CONFIG_LIBDIR=$libdir/pkgconfig
$CC $CFLAGS -std=c99 "$example/host.c" -o host $(pkg-config --cflags --libs veltrum)
LD_LIBRARY_PATH=$(pkg-config --variable=libdir veltrum) ./host

# A host depends on the versioned name.
readelf --dynamic host | grep -F '[libveltrum.so.1]'
