#!/usr/bin/env bash
# Builds the Debian package from an existing build folder and checks it: exactly the listed
# files under /usr, dependencies from dpkg-shlibdeps, stripped programs, valid desktop entry,
# AppStream data and MIME entry, manual pages that render without warnings, no lintian errors.
# Argument: the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
bau=$(realpath "${1:-build}")

"$(dirname "$0")/fehlende_installieren.sh" desktop-file-utils appstream libxml2-utils lintian \
  man-db groff-base dpkg-dev file

fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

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

for p in ortholux ortholux-cli; do
  file "$u/bin/$p" | grep -q ', stripped' || falsch "$p ist nicht gestrippt"
done
desktop-file-validate "$u/share/applications/de.ortholux.Ortholux.desktop" \
  || falsch "desktop-file-validate"
appstreamcli validate --no-net "$u/share/metainfo/de.ortholux.Ortholux.metainfo.xml" \
  || falsch "appstreamcli validate"
xmllint --noout "$u/share/mime/packages/de.ortholux.Ortholux.xml" || falsch "xmllint"
for seite in "$u"/share/man/man1/*.1.gz; do
  warnungen=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$seite" 2>&1 >/dev/null) \
    || falsch "man -l $(basename "$seite")"
  [ -z "$warnungen" ] || falsch "man -l $(basename "$seite"): $warnungen"
done

# Informational tags (German words in an English dictionary, hardening hints) are listed too.
lintian --fail-on error --display-info "$deb" || falsch "lintian meldet Fehler"

exit $fehler
