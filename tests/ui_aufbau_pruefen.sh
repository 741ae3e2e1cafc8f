#!/bin/bash
# The window room stays readable: no file in src/ui over 500 lines, and no include circle among
# its files (a header and its source count as one).
cd "$1/src/ui" || exit 2
status=0
for f in *.h *.cpp; do
  n=$(wc -l < "$f")
  if [ "$n" -gt 500 ]; then
    echo "$f hat $n Zeilen (höchstens 500)"
    status=1
  fi
done
kanten=$(for f in *.h *.cpp; do
  von=${f%.*}
  grep -o '#include "ui/[a-z_]*\.h"' "$f" | sed 's|.*ui/\(.*\)\.h"|\1|' |
    while read -r nach; do [ "$nach" != "$von" ] && echo "$von $nach"; done
done)
if ! echo "$kanten" | tsort > /dev/null 2> /tmp/ui_kreise.$$; then
  echo "Include-Kreis in src/ui:"
  cat /tmp/ui_kreise.$$
  status=1
fi
rm -f /tmp/ui_kreise.$$
exit $status
