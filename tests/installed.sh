#!/usr/bin/env bash
# installed.sh BUILD_DIRECTORY: installs under a new prefix, then builds and runs the example against
# that copy, through CMake and through pkg-config. CC and CFLAGS are those of the build.
set -euo pipefail

example=$(dirname "$0")/../example
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The default component is everything. Naming it keeps clear of the manifest of a real install.
cmake --install "$1" --prefix "$work/prefix" --component Unspecified

cmake -S "$example" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix"
cmake --build "$work/build"
"$work/build/veltrum_example"

export PKG_CONFIG_LIBDIR
PKG_CONFIG_LIBDIR=$(find "$work/prefix" -name pkgconfig)
$CC $CFLAGS -std=c99 "$example/host.c" -o "$work/host" $(pkg-config --cflags --libs veltrum)
LD_LIBRARY_PATH=$(pkg-config --variable=libdir veltrum) "$work/host"

# A host depends on the versioned name.
readelf --dynamic "$work/host" | grep -F '[libveltrum.so.1]'
