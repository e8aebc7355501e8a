#!/usr/bin/env bash
# Builds the Debian source package and the binary packages from it in build-deb/, as Debian
# builds packages: the source tarball of scripts/dist.sh unpacked into a fresh tree, then
# dpkg-buildpackage there (debian/rules: its flags, its tests unless DEB_BUILD_OPTIONS holds
# nocheck), then lintian over everything that was made. Every date in the packages is the
# Debian changelog's, and the build's paths stay out of them, so that two builds of one commit,
# wherever they lie, give the same bytes.
# usage: deb.sh [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-2}
out=build-deb

options=${DEB_BUILD_OPTIONS:-}
profiles=${DEB_BUILD_PROFILES:-}
# nocheck leaves out the tests and what only they need.
if [[ " $options " == *" nocheck "* ]] && [[ " $profiles " != *" nocheck "* ]]; then
  profiles="${profiles:+$profiles }nocheck"
fi
export DEB_BUILD_OPTIONS="${options:+$options }parallel=$jobs"
export DEB_BUILD_PROFILES=$profiles
umask 022
# The fresh tree is no part of this checkout, whatever the tests ask git.
export GIT_CEILING_DIRECTORIES=$PWD/build-deb

rm -rf "$out"
mkdir -p "$out"
tarball=$(scripts/dist.sh "$out/dist")
tar -xf "$tarball" -C "$out"
tree=$out/$(basename "$tarball" .tar.xz)
# What the packages' file names say.
version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
(cd "$tree" && dpkg-buildpackage -us -uc --build=source,binary)
rm -rf "$tree" "$out/dist"
lintian --pedantic --fail-on error,warning "$out/denko-maxidrall_${version}_$(dpkg --print-architecture).changes"
