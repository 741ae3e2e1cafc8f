#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the result: exactly the listed files, icons
# of their nominal size, and --version of both programs without any display.
# Arguments: BUILD_DIR PREFIX VERSION FILE_LIST
set -euo pipefail
bau=$1 prefix=$2 version=$3 liste=$4
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

rm -rf "$prefix"
cmake --install "$bau" --prefix "$prefix" >/dev/null

diff <(grep -v '^#' "$liste" | sort) <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) \
  || falsch "installierte Dateien weichen von $liste ab (< fehlt, > zu viel)"

for p in ortholux ortholux-cli; do
  [ -x "$prefix/bin/$p" ] || falsch "$p ist nicht ausführbar"
  aus=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$p" --version) \
    || falsch "$p --version endet mit Fehler"
  [ "$aus" = "Ortholux $version" ] || falsch "$p --version gibt \"$aus\" statt \"Ortholux $version\""
done

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_groesse() { od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $3*256+$4, $7*256+$8}'; }
for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
  soll=$(basename "$(dirname "$(dirname "$png")")")
  ist=$(png_groesse "$png")
  [ "$ist" = "$soll" ] || falsch "$png ist $ist statt $soll"
done
# The AppStream data states the screenshot's size; a new picture needs new numbers there.
metainfo=$prefix/share/metainfo/de.ortholux.Ortholux.metainfo.xml
soll=$(sed -n 's/.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)".*/\1x\2/p' "$metainfo")
ist=$(png_groesse "$prefix/share/ortholux/screenshots/hauptfenster.png")
[ "$ist" = "$soll" ] || falsch "Bildschirmfoto ist $ist, die AppStream-Daten sagen \"$soll\""
# The document type's icon is found by the name the MIME entry gives.
symbol=$(sed -n 's/.*<icon name="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/de.ortholux.Ortholux.xml")
[ -f "$prefix/share/icons/hicolor/scalable/mimetypes/$symbol.svg" ] \
  || falsch "kein Symbol \"$symbol\" für den Dateityp"

for gz in "$prefix"/share/man/man1/*.gz "$prefix"/share/man/de/man1/*.gz \
          "$prefix"/share/doc/ortholux/changelog.gz; do
  gzip -t "$gz" || falsch "$gz ist kein gzip"
done
grep -q "^ortholux ($version)" <(gzip -dc "$prefix/share/doc/ortholux/changelog.gz") \
  || falsch "changelog nennt nicht die Version $version"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/de.ortholux.Ortholux.metainfo.xml" \
  || falsch "metainfo nennt nicht die Version $version"

exit $fehler
