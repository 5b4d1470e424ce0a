#!/usr/bin/env bash
# Fails when a library folder reaches into a folder of a higher layer (the
# drawing in ARCHITECTURE.md), or a folder of the application (app/) includes
# one of a higher layer of the application's own. Transports and accessory
# devices share the rank of usb/: they sit on device/ and camera/ and never
# reach each other.
#
#   check-layers.sh [OBJECT_DIR]
#
# Always checks the #include lines of the sources. Given the folder of the
# library's object files (build/<tree>/camlib/CMakeFiles/vantrel_core.dir),
# it also checks the calls: every symbol an object leaves undefined that some
# library object defines must be defined in its own folder or in a folder it
# may include. That catches a declaration written by hand in a lower folder
# for a function that a higher one defines, which no #include shows.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../camlib" && pwd)"
app_dir="$(cd "$(dirname "$0")/../app" && pwd)"
objects=${1:+$(cd "$1" 2>/dev/null && pwd || echo "$1")}

declare -A rank=([host]=0 [base]=1 [pipeline]=2 [device]=3 [camera]=4
                 [usb]=5 [gige]=5 [gentl]=5 [pcie]=5 [accessory]=5 [models]=6 [api]=7)
# The one edge between transports: PCIe cameras read their GenICam
# descriptions with the GenTL transport's description code.
declare -A allowed=([pcie:gentl]=1)
# Calls across the layers that stay for now, each with its reason, as
# from:to:pattern (an extended regular expression on the mangled name).
allowed_calls=(
  # The camera object's USB side: BaseImpl members that the USB transport
  # defines (usb/usb_camera_*.cpp) and the camera object's own code calls.
  # Moving them behind an interface of camera/ is a change of its own.
  'camera:usb:^_ZNK?7vantrel8BaseImpl[0-9]+[A-Za-z]*Usb'
)

# May a folder of rank `from` use one of rank `to`? ("from to" folder names.)
crosses() {
  local from=$1 to=$2
  [ "${rank[$to]}" -gt "${rank[$from]}" ] ||
    { [ "${rank[$to]}" -eq "${rank[$from]}" ] && [ "$to" != "$from" ] && [ -z "${allowed[$from:$to]:-}" ]; }
}

status=0
cd "$source_dir"
while IFS= read -r hit; do
  file=${hit%%:*}
  from=${file%%/*}
  [[ $hit =~ \#include\ \"([a-z]+)/ ]] && to=${BASH_REMATCH[1]}
  [ -n "${rank[$from]:-}" ] && [ -n "${rank[$to]:-}" ] || continue
  if crosses "$from" "$to"; then
    echo "layering: $hit"
    status=1
  fi
done < <(grep -rnE '^#include "[a-z]+/' --include='*.h' --include='*.cpp' -- *)

# Mirovex (app/) has layers of its own, lowest first, held on its #include
# lines: a folder includes its own layer and those below it. The camera kinds
# (camera/<kind>/) are the camera layer's own: above it they are known only
# as OxCamera, made by camera/camera_factory.
declare -A app_rank=([host]=0 [common]=1 [imagepro]=2 [measure]=3 [camera]=4
                     [panels]=5 [views]=5 [context]=6 [ctrlpanel]=7 [shell]=8)
cd "$app_dir"
for folder in */; do
  folder=${folder%/}
  [ -n "$(find "$folder" \( -name '*.h' -o -name '*.cpp' \) -print -quit)" ] || continue
  if [ -z "${app_rank[$folder]:-}" ]; then
    echo "layering: app/$folder/ has no layer (give it one in $(basename "$0") and ARCHITECTURE.md)"
    status=1
  fi
done
while IFS= read -r hit; do
  file=${hit%%:*}
  from=${file%%/*}
  [[ $hit =~ \#include\ \"([a-z_]+)/([a-z_0-9]+/)? ]] || continue
  to=${BASH_REMATCH[1]}
  [ -n "${app_rank[$from]:-}" ] && [ -n "${app_rank[$to]:-}" ] || continue
  if [ "${app_rank[$to]}" -gt "${app_rank[$from]}" ] ||
     { [ "${app_rank[$to]}" -eq "${app_rank[$from]}" ] && [ "$to" != "$from" ]; } ||
     { [ "$to" = camera ] && [ -n "${BASH_REMATCH[2]}" ] && [ "$from" != camera ]; }; then
    echo "layering: app/$hit"
    status=1
  fi
done < <(grep -rnE '^#include "[a-z_]+/' --include='*.h' --include='*.cpp' -- */)

# No two files of the application depend on each other in a loop: a file
# and its header count as one, each depends on the headers it includes
# (beside itself or from app/), and tsort names any loop it finds.
loops=$(grep -rE '^#include "[^"]+"' --include='*.h' --include='*.cpp' -- */ | while IFS= read -r hit; do
  file=${hit%%:*}
  [[ $hit =~ \#include\ \"([^\"]+)\" ]] || continue
  header=${BASH_REMATCH[1]}
  if [ -f "${file%/*}/$header" ]; then header=${file%/*}/$header; elif ! [ -f "$header" ]; then continue; fi
  [ "${header%.*}" = "${file%.*}" ] || echo "${file%.*} ${header%.*}"
done | sort -u | tsort 2>&1 >/dev/null | sed -n 's/^tsort: \([^-].*\)$/\1/p' | grep -v 'input contains a loop' || true)
if [ -n "$loops" ]; then
  echo "layering: app/ files that depend on each other in a loop:" $loops
  status=1
fi

[ -n "$objects" ] || exit $status
if ! [ -d "$objects" ] || [ -z "$(find "$objects" -name '*.o' -print -quit)" ]; then
  echo "layering: no object files under $objects (build vantrel_core first)"
  exit 1
fi

# One pass over every object: the folder of each strong definition (weak
# ones are inline code that every includer carries), then each undefined
# reference checked against it. Pairs are passed in as "folder=rank" words.
ranks=$(for f in "${!rank[@]}"; do printf '%s=%s ' "$f" "${rank[$f]}"; done)
edges=$(for e in "${!allowed[@]}"; do printf '%s ' "$e"; done)
cd "$objects"
# Objects whose source is gone (a file moved to another folder) stay in the
# build tree; they are no part of the library.
files=()
while IFS= read -r o; do
  [ -f "$source_dir/${o%.o}" ] && files+=("$o")
done < <(find . -name '*.o' -printf '%P\n' | sort)
calls=$({
  nm -A --defined-only "${files[@]}" | sed 's/^/D /'
  nm -A --undefined-only "${files[@]}" | sed 's/^/U /'
} | awk -v ranks="$ranks" -v edges="$edges" -v calls="${allowed_calls[*]}" '
  BEGIN {
    n = split(ranks, r, " ")
    for (i = 1; i <= n; i++) { split(r[i], kv, "="); rank[kv[1]] = kv[2] }
    n = split(edges, e, " ")
    for (i = 1; i <= n; i++) edge[e[i]] = 1
    ncalls = split(calls, c, " ")
    for (i = 1; i <= ncalls; i++) {
      split(c[i], p, ":"); callFrom[i] = p[1]; callTo[i] = p[2]
      callPattern[i] = substr(c[i], length(p[1]) + length(p[2]) + 3)
    }
  }
  {
    file = $2; sub(/:.*/, "", file)
    folder = file; sub(/\/.*/, "", folder)
  }
  $1 == "D" { if ($3 ~ /^[TDBRGS]$/) home[$4] = folder; next }
  !($4 in home) { next }
  {
    to = home[$4]
    if (to == folder || !(to in rank) || !(folder in rank)) next
    if (rank[to] < rank[folder] || (rank[to] == rank[folder] && ((folder ":" to) in edge))) next
    for (i = 1; i <= ncalls; i++)
      if (callFrom[i] == folder && callTo[i] == to && $4 ~ callPattern[i]) next
    print "layering: " file " calls " $4 " of " to "/"
  }' | sort -u | c++filt)
if [ -n "$calls" ]; then
  echo "$calls"
  status=1
fi
exit $status
