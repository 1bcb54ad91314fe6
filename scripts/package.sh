#!/usr/bin/env bash
# Makes the Debian package from a copy of this tree: ambrell_<version>_<arch>.deb,
# its debug symbols and the .buildinfo/.changes, into dist/ (or the folder
# given). Needs the packages of debian/control's Build-Depends
# (scripts/install-deps.sh installs them).
#   bash scripts/package.sh [OUTDIR]
# Environment: PACKAGE_WORKDIR, where the copy is built (default build-deb/);
# DEB_BUILD_OPTIONS and SOURCE_DATE_EPOCH as dpkg-buildpackage reads them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root/dist}")"
work="$(realpath -m "${PACKAGE_WORKDIR:-$root/build-deb}")"

"$root/scripts/install-deps.sh"
version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
src="$work/ambrell-${version%-*}"
rm -rf "$work"
mkdir -p "$src" "$out"
# What git tracks or would track, as it is in the tree now (edits included);
# build folders and earlier packages stay behind.
(cd "$root" && git ls-files -z --cached --others --exclude-standard) |
    tar -C "$root" --null --files-from=- --ignore-failed-read -cf - | tar -C "$src" -xf -

# ccache may speed the build up, but without its base folder: it would pass
# the compiler relative names, and the debug info, hence the build ids in the
# programs, would differ from those of a build without it.
unset CCACHE_BASEDIR
# On every processor: without it debhelper builds one file at a time.
(cd "$src" && dpkg-buildpackage -b -us -uc --jobs-try=auto)
for f in "$work"/ambrell*_"$version"_*; do
    mv -f "$f" "$out/"
done
ls -1 "$out"/ambrell*_"$version"_*
