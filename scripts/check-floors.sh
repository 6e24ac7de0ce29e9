#!/usr/bin/env bash
# Each folder of src/ may include only from its own floor and the floors below it, and no
# folder holds an include circle of three or more files (a .cpp and its header count as one
# file; two files that know each other, a container and its item, are allowed).
set -euo pipefail
cd "$(dirname "$0")/../src"
floors="engine framework demo platform net analytics ads cashRedPacket/core cashRedPacket/ui game"
includes=$(grep -rn --include='*.h' --include='*.cpp' '#include "' $floors)

floors_ok=0
awk -v floors="$floors" '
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
  END { if (!bad) print "every include goes down"; exit bad }' <<<"$includes" || floors_ok=1

circles_ok=0
awk '
  function unit(path) { sub(/\.(h|cpp)$/, "", path); return path }
  function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
  {
    file = $0; sub(/:.*/, "", file)
    target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    a = unit(file); b = unit(target)
    if (a == b || folder(a) != folder(b)) next
    if (!((a, b) in edge)) { edge[a, b] = 1; out[a] = out[a] " " b }
    node[a] = 1; node[b] = 1
  }
  # reach[a, b]: b can be reached from a by includes inside the folder.
  function walk(start,   queue, head, tail, v, k, m, next_) {
    head = 1; tail = 0; queue[++tail] = start
    while (head <= tail) {
      v = queue[head++]
      m = split(out[v], next_, " ")
      for (k = 1; k <= m; k++)
        if (!((start, next_[k]) in reach)) { reach[start, next_[k]] = 1; queue[++tail] = next_[k] }
    }
  }
  # Files that all reach each other form a circle of three or more unless they are only pairs
  # that know each other, linked as a tree.
  function circle(members, count,   m, i, j, x, y, pairs) {
    split(members, m, " "); pairs = 0
    for (i = 1; i <= count; i++)
      for (j = i + 1; j <= count; j++) {
        x = m[i]; y = m[j]
        if (((x, y) in edge) != ((y, x) in edge)) return 1
        if ((x, y) in edge) pairs++
      }
    return pairs != count - 1
  }
  END {
    for (v in node) walk(v)
    for (v in node) {
      if (v in done) continue
      members = v; count = 1
      for (w in node)
        if (w != v && ((v, w) in reach) && ((w, v) in reach)) { members = members " " w; count++; done[w] = 1 }
      done[v] = 1
      if (count < 3 || !circle(members, count)) continue
      print "include circle of three or more files among: " members; bad = 1
    }
    if (!bad) print "no include circle of three or more files"
    exit bad
  }' <<<"$includes" || circles_ok=1

exit $((floors_ok | circles_ok))
