#!/usr/bin/env bash
# Each folder of src/ may include only from its own floor and the floors below it.
set -euo pipefail
cd "$(dirname "$0")/../src"
floors=(engine framework demo platform net analytics ads cashRedPacket/core cashRedPacket/ui game)
rank() {
  local i
  for i in "${!floors[@]}"; do
    case "$1" in "${floors[$i]}"/*|"${floors[$i]}") echo "$i"; return;; esac
  done
  echo -1
}
bad=0
for i in "${!floors[@]}"; do
  floor=${floors[$i]}
  [ -d "$floor" ] || continue
  while IFS=: read -r file _ include; do
    target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")
    r=$(rank "$target")
    if [ "$r" -gt "$i" ]; then
      echo "$file includes $target from a higher floor"
      bad=1
    fi
  done < <(grep -rn '#include "' "$floor" --include='*.h' --include='*.cpp' || true)
done
[ $bad -eq 0 ] && echo "every include goes down"
exit $bad
