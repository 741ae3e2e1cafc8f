#!/bin/bash
# Every control name is written once in the program's sources: a second spelling could drift
# from the first. Names come from their lists through handles (Kennung, Hauptfeld, ...).
cd "$1" || exit 2
doppelt=$(grep -rhoE '"(mnu|chk|opt|txt|cmd|lbl|fra|frm|pic|HScroll|VScroll)[^"[:space:]]+"' src app |
  sort | uniq -d)
if [ -n "$doppelt" ]; then
  echo "Control names written more than once:"
  for n in $doppelt; do grep -rnF -- "$n" src app; done
  exit 1
fi
# A name of a handle list must not be written as text besides.
listen=$(grep -rhoE '(X|EINTRAG)\((mnu|chk|opt|txt|cmd|lbl)[^),[:space:]]*[),]' src app |
  sed -E 's/^(X|EINTRAG)\((.*)[),]$/"\2"/' |
  sort -u)
[ -n "$listen" ] || { echo "no handle lists found"; exit 1; }
auchText=$(grep -rnF -f <(echo "$listen") src app)
if [ -n "$auchText" ]; then
  echo "Names of a handle list written as text:"
  echo "$auchText"
  exit 1
fi
# The check must see the names at all.
grep -rqE '"(lbl|cmd)[^"[:space:]]+"' src || { echo "no control names found"; exit 1; }
