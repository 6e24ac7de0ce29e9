#!/usr/bin/env bash
# Each folder of src/ may include only from its own floor and the floors below it.
set -euo pipefail
cd "$(dirname "$0")/../src"
floors="engine framework demo platform net analytics ads cashRedPacket/core cashRedPacket/ui game"
grep -rn --include='*.h' --include='*.cpp' '#include "' $floors | awk -v floors="$floors" '
  function rank(path,   i) {
    for (i = n; i >= 1; i--) if (index(path, f[i] "/") == 1) return i
    return 0
  }
  BEGIN { n = split(floors, f, " ") }
  {
    file = $0; sub(/:.*/, "", file)
    target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    if (rank(target) > rank(file)) { print file " includes " target " from a higher floor"; bad = 1 }
  }
  END { if (!bad) print "every include goes down"; exit bad }'
