#!/usr/bin/env bash
# Fails when a library folder includes a folder of a higher layer (the
# drawing in ARCHITECTURE.md). Transports and accessory devices share the rank
# of usb/: they sit on device/ and camera/ and never include each other.
set -euo pipefail
cd "$(dirname "$0")/../camlib"

declare -A rank=([host]=0 [base]=1 [pipeline]=2 [device]=3 [camera]=4
                 [usb]=5 [gige]=5 [gentl]=5 [pcie]=5 [accessory]=5 [models]=6 [api]=7)
# The one edge between transports: PCIe cameras read their GenICam
# descriptions with the GenTL transport's description code.
declare -A allowed=([pcie:gentl]=1)
status=0
while IFS= read -r hit; do
  file=${hit%%:*}
  from=${file%%/*}
  # Matched in the shell: a process for each of thousands of lines made this
  # check one of the slowest tests.
  [[ $hit =~ \#include\ \"([a-z]+)/ ]] || continue
  to=${BASH_REMATCH[1]}
  [ -n "${rank[$from]:-}" ] && [ -n "${rank[$to]:-}" ] || continue
  if [ "${rank[$to]}" -gt "${rank[$from]}" ] ||
     { [ "${rank[$to]}" -eq "${rank[$from]}" ] && [ "$to" != "$from" ] && [ -z "${allowed[$from:$to]:-}" ]; }; then
    echo "layering: $hit"
    status=1
  fi
done < <(grep -rnE '^#include "[a-z]+/' --include='*.h' --include='*.cpp' -- *)
exit $status
