#!/usr/bin/env bash
# Builds the Debian package in a build folder of its own, with Debian's compiler and linker flags
# (dpkg-buildflags with all hardening), and checks it: exactly the listed files under /usr,
# dependencies from dpkg-shlibdeps, stripped programs without .comment, valid desktop entry,
# AppStream data and MIME entry, manual pages in English and German that render without warnings,
# and lintian without errors, warnings or hardening tags.
# Argument: the package's build folder (default build-paket); the tests' build keeps its flags.
set -euo pipefail
cd "$(dirname "$0")/.."
bau=$(realpath -m "${1:-build-paket}")

"$(dirname "$0")/fehlende_installieren.sh" desktop-file-utils appstream libxml2-utils lintian \
  man-db groff-base dpkg-dev file binutils

fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

# -g only feeds the symbols that stripping removes again; leaving it out halves the build's time.
flaggen=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags \
          --export=sh)
eval "$flaggen"
# The build type None takes exactly these flags; NDEBUG as in the Release build.
cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=None -DORTHOLUX_TESTS=OFF -DORTHOLUX_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
      >/dev/null
cmake --build "$bau" -j2 >/dev/null

rm -rf "$bau/paket"
(cd "$bau" && cpack -G DEB -B "$bau/paket" >/dev/null)
debs=("$bau"/paket/ortholux_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FEHLER: kein Paket gebaut" >&2; exit 1; }
deb=${debs[0]}
echo "Paket: $(basename "$deb")"

diff <(grep -v '^#' scripts/paket-dateien.txt | sed 's|^|./usr/|' | sort) \
     <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort) \
  || falsch "dpkg-deb -c weicht von scripts/paket-dateien.txt ab (< fehlt, > zu viel)"

for feld in Maintainer Section Description; do
  [ -n "$(dpkg-deb -f "$deb" "$feld")" ] || falsch "Feld $feld fehlt"
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' \
  || falsch "Depends nennt libqt6widgets6 nicht: $(dpkg-deb -f "$deb" Depends)"

inhalt=$(mktemp -d)
trap 'rm -rf "$inhalt"' EXIT
dpkg-deb -x "$deb" "$inhalt"
u=$inhalt/usr
id=de.ortholux.Ortholux

for p in ortholux ortholux-cli; do
  file "$u/bin/$p" | grep -q ', stripped' || falsch "$p ist nicht gestrippt"
  ! readelf -S -W "$u/bin/$p" | grep -q '\.comment' || falsch "$p hat noch .comment"
done
aus=$(desktop-file-validate "$u/share/applications/$id.desktop" 2>&1) && [ -z "$aus" ] \
  || falsch "desktop-file-validate: $aus"
grep -qx "StartupWMClass=$id" "$u/share/applications/$id.desktop" \
  || falsch "StartupWMClass ist nicht $id"
appstreamcli validate --no-net --strict --pedantic "$u/share/metainfo/$id.metainfo.xml" \
  || falsch "appstreamcli validate"
xmllint --noout "$u/share/mime/packages/$id.xml" || falsch "xmllint"
grep -q '<sub-class-of type="application/json"/>' "$u/share/mime/packages/$id.xml" \
  || falsch "der Dateityp stammt nicht von application/json ab"
# man1 holds the English pages, de/man1 the German ones.
for p in ortholux ortholux-cli; do
  gzip -dc "$u/share/man/man1/$p.1.gz" | grep -q '^\.TH .*"User Commands"$' \
    || falsch "man1/$p.1 ist nicht englisch"
  gzip -dc "$u/share/man/de/man1/$p.1.gz" | grep -q '^\.TH .*"Benutzerbefehle"$' \
    || falsch "de/man1/$p.1 ist nicht deutsch"
done
for seite in "$u"/share/man/man1/*.1.gz "$u"/share/man/de/man1/*.1.gz; do
  warnungen=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$seite" 2>&1 >/dev/null) \
    || falsch "man -l $(basename "$seite")"
  [ -z "$warnungen" ] || falsch "man -l $(basename "$seite"): $warnungen"
done

# Informational tags are listed too: German words in an English dictionary remain.
befund=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) \
  || falsch "lintian meldet Fehler oder Warnungen"
echo "$befund"
! grep -Eq 'hardening-|binary-has-unneeded-section' <<<"$befund" \
  || falsch "lintian vermisst Härtung oder Strippen"

exit $fehler
