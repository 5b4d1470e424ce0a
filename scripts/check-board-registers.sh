#!/usr/bin/env bash
# Fails when a file of camlib/models names again a board register that a
# board's description (camlib/models/boards/) names: a constant given as a
# number, under any name, whose value is that of a register of a board
# description the file includes (directly or through the headers it
# includes). Such a file refers to the board's name instead (ioboard::kGate),
# so each register's value is written once, in its board's description.
#
# A board's registers are its 16-bit constants inside the board's namespace
# (not the library's own namespace, not a namespace of the board's sensor
# such as iosensor or board74::sensor), less the values the gate takes. In a
# model file, constants inside a namespace of a sensor (the innermost
# namespace's name ends in "sensor") are the sensor's own and never a
# board's. What is left that merely shares a board register's value (a
# version, a mask, a value written) is listed, with its reason, in
# scripts/board-registers-allowed.txt. The files that still name their
# board's registers themselves are listed in
# scripts/board-registers-pending.txt and not checked; each file leaves that
# list once its board's map is described under models/boards/.
#
#   check-board-registers.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../camlib"

# Every #include of a models/ header, "file header" per line.
includes=$(grep -rE '^#include "models/[^"]+"' --include='*.h' --include='*.cpp' models |
  sed -E 's/^([^:]+):#include "([^"]+)".*/\1 \2/')

# Every constant given as a number on a constexpr line, "file line name value
# namespaces" with the value in lower case and without leading zeros and the
# enclosing namespaces joined by "::" ("-" at the top).
constants=$(for f in $(find models -name '*.h' -o -name '*.cpp' | sort); do
  awk -v f="$f" '
    /^namespace [A-Za-z0-9_:]+ \{/ { ns[++depth] = $2; next }
    /^}  \/\/ namespace/ { depth--; next }
    /constexpr[[:space:]]+(uint8_t|uint16_t|uint32_t|uint64_t|int|unsigned)[[:space:]]/ {
      text = $0
      # A declaration wrapped over several lines names constants on each.
      while (text !~ /;/ && (getline more) > 0) text = text " " more
      path = ""
      for (i = 1; i <= depth; i++) path = path (i > 1 ? "::" : "") ns[i]
      if (path == "") path = "-"
      while (match(text, /k[A-Za-z0-9_]+[[:space:]]*=[[:space:]]*0[xX][0-9A-Fa-f]+/)) {
        pair = substr(text, RSTART, RLENGTH); text = substr(text, RSTART + RLENGTH)
        if (text ~ /^[A-Za-z0-9_]/) continue
        name = pair; sub(/[[:space:]]*=.*/, "", name)
        value = tolower(pair); sub(/.*=[[:space:]]*0x0*/, "", value)
        print f, FNR, name, (value == "" ? "0" : value), path
      }
    }' "$f"
done)

# The board registers: "file line name value namespace" of the 16-bit
# constants of the boards' descriptions inside a namespace of their board.
registers=$(for f in models/boards/*.h; do
  awk -v f="$f" '
    /^namespace [A-Za-z0-9_:]+ \{/ { ns[++depth] = $2; next }
    /^}  \/\/ namespace/ { depth--; next }
    /constexpr[[:space:]]+uint16_t[[:space:]]/ {
      inner = ns[depth]; sub(/^vantrel(::)?/, "", inner)
      text = $0
      while (text !~ /;/ && (getline more) > 0) text = text " " more
      if (inner == "" || inner ~ /sensor$/) next
      while (match(text, /k[A-Za-z0-9_]+[[:space:]]*=[[:space:]]*0[xX][0-9A-Fa-f]+/)) {
        pair = substr(text, RSTART, RLENGTH); text = substr(text, RSTART + RLENGTH)
        if (text ~ /^[A-Za-z0-9_]/) continue
        name = pair; sub(/[[:space:]]*=.*/, "", name)
        # The gate'"'"'s values (open, closed, triggered) are what it is set to.
        if (name ~ /^kGate(Open|Closed|Triggered)$/) continue
        value = tolower(pair); sub(/.*=[[:space:]]*0x0*/, "", value)
        print f, FNR, name, (value == "" ? "0" : value), inner
      }
    }' "$f"
done)

# "file name" pairs that share a board register's value without being it.
allowed=$(sed -E 's/[[:space:]]*#.*//; /^[[:space:]]*$/d' "$here/board-registers-allowed.txt")
pending=$(sed -E 's/[[:space:]]*#.*//; /^[[:space:]]*$/d' "$here/board-registers-pending.txt")

report=$(awk '
  function reach(f,    n, i, t) {
    if (f in seen) return
    seen[f] = 1
    n = split(edges[f], t, " ")
    for (i = 1; i <= n; i++) { reached[t[i]] = 1; reach(t[i]) }
  }
  FILENAME == ARGV[1] { edges[$1] = edges[$1] " " $2; next }
  FILENAME == ARGV[2] { owners[$4] = owners[$4] " " $1 "|" $5 "::" $3; next }
  FILENAME == ARGV[3] { allow[$1 " " $2] = 1; next }
  FILENAME == ARGV[4] { pending[$1] = 1; next }
  {
    f = $1
    if (f ~ /^models\/boards\// || !($4 in owners) || $5 ~ /sensor$/ || (f " " $3) in allow || f in pending) next
    delete seen; delete reached
    reach(f)
    m = split(owners[$4], o, " ")
    for (i = 1; i <= m; i++) {
      split(o[i], at, "|")
      if (at[1] in reached)
        printf "board register: %s:%s: %s = 0x%s is %s of %s\n", f, $2, $3, toupper($4), at[2], at[1]
    }
  }' <(echo "$includes") <(echo "$registers") <(echo "$allowed") <(echo "$pending") <(echo "$constants"))
if [ -n "$report" ]; then
  echo "$report"
  exit 1
fi
