#!/usr/bin/env bash
# usage: run-package-test.sh BUILD_DIR WORK_DIR
# Builds the Debian package, unpacks it into a private root with dpkg -x and
# runs the unpacked festrel program against the unpacked library.
set -euo pipefail
build=$1 work=$2

rm -rf "$work"
mkdir -p "$work"
(cd "$build" && cpack -G DEB -B "$work/cpack" > "$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb=$(find "$work/cpack" -maxdepth 1 -name 'festrel_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "no festrel_*.deb was built"; cat "$work/cpack.log"; exit 1; }

echo "== $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Maintainer Depends
root="$work/root"
dpkg -x "$deb" "$root"

for path in usr/bin/festrel usr/share/man/man1/festrel.1 usr/include/Festrel/holidayregion.h; do
    [ -e "$root/$path" ] || { echo "missing in the package: /$path"; exit 1; }
done
libdir=$(dirname "$(find "$root" -name 'libLyr5Festrel.so.*' | head -n 1)")

echo "== unpacked festrel holidays de-by_de 2024"
out=$(env -u FESTREL_REGION LC_ALL=C.UTF-8 LD_LIBRARY_PATH="$libdir" XDG_DATA_DIRS="$root/usr/share" \
    XDG_DATA_HOME="$work/no-data" "$root/usr/bin/festrel" holidays de-by_de 2024)
echo "$out"
grep -q '^2024-08-15 .* \* .*public' <<< "$out" || { echo "no day off on 2024-08-15 in the output"; exit 1; }
