#!/usr/bin/env bash
# The libraries of the Windows build, cross-built with MinGW-w64 from Debian's own sources:
#
#   scripts/windows-deps.sh [DIR]      (DIR defaults to build-windows/deps)
#
# SDL2 and libmspack come as the Debian source packages of the very versions the Linux build
# uses (apt-get source, through a private apt configuration that adds source entries for the
# mirrors this machine already uses; the system's own apt stays as it is); GoogleTest is the
# source tree of Debian's googletest package. Each is built static into DIR/prefix once, and
# built again only when its version, the compiler or this script changes (DIR/prefix/versions).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
deps=$(realpath -m "${1:-build-windows/deps}")
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
host=x86_64-w64-mingw32
toolchain=$root/cmake/MingwToolchain.cmake

scripts/deps.sh windows

# The Debian version of the source package behind an installed binary package.
installed_source() {
  dpkg-query -W -f='${source:Package} ${source:Version}\n' "$1"
}
read -r sdl_name sdl_version < <(installed_source libsdl2-dev)
read -r mspack_name mspack_version < <(installed_source libmspack-dev)
read -r gtest_name gtest_version < <(installed_source googletest)
compiler=$($host-g++-posix -dumpfullversion)
wanted=$(printf '%s\n' "$sdl_name $sdl_version" "$mspack_name $mspack_version" \
  "$gtest_name $gtest_version" "$host-g++-posix $compiler" \
  "recipe $(sha256sum "$root/scripts/windows-deps.sh" | cut -d' ' -f1)")

prefix=$deps/prefix
if [ -f "$prefix/versions" ] && [ "$(cat "$prefix/versions")" = "$wanted" ]; then
  exit 0
fi
echo "Building the Windows libraries into $prefix"
rm -rf "$prefix" "$deps/build"
mkdir -p "$prefix" "$deps/build" "$deps/src"

# A private apt: the machine's mirrors with their source indexes, in a directory of our own.
apt_dir=$deps/apt
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
rm -f "$apt_dir"/parts/*
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  sed -E 's/^Types:.*/Types: deb deb-src/' "$f" > "$apt_dir/parts/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -e "$f" ] || continue
  sed -nE 's/^deb[[:space:]]+/deb-src /p' "$f" > "$apt_dir/parts/$(basename "$f" .list)-src.list"
done
apt_options=(
  -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o Debug::NoLocking=1
)
# As root, apt would hand the download to its own user, who may not write here.
[ "$(id -u)" -eq 0 ] && apt_options+=(-o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" update -qq

# Unpacks NAME at VERSION into DIR/src; where that version's files are gone from the mirror
# (a security update replaced it), the newest older version the index still offers.
fetch_source() {
  local name=$1 version=$2 candidate
  local candidates=("$version")
  while read -r candidate; do
    dpkg --compare-versions "$candidate" lt "$version" && candidates+=("$candidate")
  done < <(apt-cache "${apt_options[@]}" showsrc "$name" | sed -n 's/^Version: //p' | sort -urV)
  for candidate in "${candidates[@]}"; do
    local dir=$deps/src/$name-$candidate
    if [ -d "$dir" ]; then
      echo "$dir"
      return
    fi
    local download=$deps/src/download
    rm -rf "$download" && mkdir -p "$download"
    if (cd "$download" && apt-get "${apt_options[@]}" source -qq --download-only \
      "$name=$candidate" >&2); then
      [ "$candidate" = "$version" ] || echo "windows-deps: $name $version has no sources on the mirror; using $candidate" >&2
      dpkg-source -x --no-check "$download"/*.dsc "$dir" >&2
      rm -rf "$download"
      echo "$dir"
      return
    fi
  done
  echo "windows-deps: no source package of $name $version" >&2
  exit 1
}

cmake_build() {
  local name=$1 src=$2
  shift 2
  cmake -S "$src" -B "$deps/build/$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" > "$deps/build/$name.log"
  cmake --build "$deps/build/$name" -j "$jobs" >> "$deps/build/$name.log"
  cmake --install "$deps/build/$name" >> "$deps/build/$name.log"
}

# SDL2 with what the programs use: video through the window framebuffer, audio, events; no
# renderer, OpenGL, Vulkan, joysticks or sensors, which only cost size. Built for size, each
# function apart, so that the programs' linker leaves out what they never call.
sdl_src=$(fetch_source "$sdl_name" "$sdl_version")
cmake_build sdl2 "$sdl_src" -DCMAKE_BUILD_TYPE=MinSizeRel \
  "-DCMAKE_C_FLAGS=-ffunction-sections -fdata-sections" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_RENDER=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF

mspack_src=$(fetch_source "$mspack_name" "$mspack_version")
mkdir -p "$deps/build/libmspack"
(
  cd "$deps/build/libmspack"
  "$mspack_src/configure" --host=$host --prefix="$prefix" --enable-static --disable-shared \
    CC=$host-gcc-posix > ../libmspack.log
  make -j "$jobs" install-libLTLIBRARIES install-includeHEADERS install-pkgconfigDATA \
    >> ../libmspack.log
)

cmake_build googletest /usr/src/googletest -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON

echo "$wanted" > "$prefix/versions"
