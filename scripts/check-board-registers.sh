#!/usr/bin/env bash
# Fails when a file of camlib/models names again a board register that the
# board's description (camlib/models/boards/) names: a constant of the same
# name and value, given as a number, in a file that includes that board's
# header (directly or through the headers it includes). Such a file refers to
# the board's name instead (ioboard::kGate), so each register's value is
# written once, in its board's description.
#
#   check-board-registers.sh
set -euo pipefail
cd "$(dirname "$0")/../camlib"

# Every #include of a models/ header, "file header" per line; then every
# constant given as a number on a constexpr line, "file line name value" with
# the value in lower case and without leading zeros.
includes=$(grep -rE '^#include "models/[^"]+"' --include='*.h' --include='*.cpp' models |
  sed -E 's/^([^:]+):#include "([^"]+)".*/\1 \2/')
constants=$(grep -rnE 'constexpr[[:space:]]+(uint8_t|uint16_t|uint32_t|uint64_t|int|unsigned)[[:space:]]' \
  --include='*.h' --include='*.cpp' models |
  awk '{
    split($0, at, ":"); file = at[1]; line = at[2]
    text = substr($0, length(file) + length(line) + 3)
    while (match(text, /k[A-Za-z0-9_]+[[:space:]]*=[[:space:]]*0[xX][0-9A-Fa-f]+/)) {
      pair = substr(text, RSTART, RLENGTH); text = substr(text, RSTART + RLENGTH)
      if (text ~ /^[A-Za-z0-9_]/) continue
      name = pair; sub(/[[:space:]]*=.*/, "", name)
      value = tolower(pair); sub(/.*=[[:space:]]*0x0*/, "", value)
      print file, line, name, (value == "" ? "0" : value)
    }
  }')

# The lines of the boards' descriptions that name board registers: 16- and
# 32-bit constants outside the namespaces of a board's sensor (iosensor::,
# board74::sensor::), as "file:line".
registers=$(for f in models/boards/*.h; do
  awk -v f="$f" '
    /^namespace [A-Za-z0-9_:]+ \{/ { ns[++depth] = $2; next }
    /^}  \/\/ namespace/ { depth--; next }
    /constexpr[[:space:]]+uint(16|32)_t[[:space:]]/ && ns[depth] !~ /sensor/ { print f ":" FNR }' "$f"
done)

report=$(awk '
  function reach(f,    n, i, t) {
    if (f in seen) return
    seen[f] = 1
    n = split(edges[f], t, " ")
    for (i = 1; i <= n; i++) { reached[t[i]] = 1; reach(t[i]) }
  }
  FILENAME == ARGV[1] { edges[$1] = edges[$1] " " $2; next }
  FILENAME == ARGV[2] { register[$1] = 1; next }
  { r = ++rows; file[r] = $1; line[r] = $2; name[r] = $3; value[r] = $4
    if ($1 ~ /^models\/boards\// && ($1 ":" $2) in register) board[$3 " " $4] = board[$3 " " $4] " " $1 }
  END {
    for (r = 1; r <= rows; r++) {
      f = file[r]
      if (f ~ /^models\/boards\// || !((name[r] " " value[r]) in board)) continue
      delete seen; delete reached
      reach(f)
      m = split(board[name[r] " " value[r]], owners, " ")
      for (i = 1; i <= m; i++)
        if (owners[i] in reached)
          printf "board register: %s:%s: %s = 0x%s is named in %s\n", f, line[r], name[r], toupper(value[r]), owners[i]
    }
  }' <(echo "$includes") <(echo "$registers") <(echo "$constants"))
if [ -n "$report" ]; then
  echo "$report"
  exit 1
fi
