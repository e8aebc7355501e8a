#!/usr/bin/env bash
# Builds the Debian package in build-deb/ as Debian builds its packages, then checks it with
# lintian: the compiler and linker flags of dpkg-buildflags alone (their -O2, with NDEBUG as in
# any release build), every date the commit's time (SOURCE_DATE_EPOCH) and a umask of 022, so
# that two builds of one commit, wherever they lie, give the same bytes.
# usage: deb.sh [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-2}

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  # Outside a git checkout, the date of the package's changelog entry.
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null ||
    date -d "$(sed -n 's/^ -- .*>  //p' data/desktop/changelog | head -n1)" +%s)
fi
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
umask 022

flags() { dpkg-buildflags --get "$1"; }
cmake --preset deb \
  -DCMAKE_C_FLAGS="$(flags CFLAGS) $(flags CPPFLAGS) -DNDEBUG" \
  -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS) -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)"
cmake --build build-deb -j "$jobs"
(cd build-deb && cpack)
lintian --fail-on error build-deb/denko-maxidrall_*.deb
