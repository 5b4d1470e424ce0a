#!/usr/bin/env bash
# Fails when a library folder reaches into a folder of a higher layer (the
# drawing in ARCHITECTURE.md), or a folder of the application (app/) includes
# one of a higher layer of the application's own. Transports and accessory
# devices share the rank of usb/: they sit on device/ and camera/ and never
# reach each other. Inside models/ each folder is a floor of its own: the
# vocabulary (core/), the boards, the sensor families, the shared cameras
# (common/), the groups of models, and the registry over them; folders of
# one floor never reach each other.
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
# The floors of models/, lowest first, as models/<folder> (a file directly
# in models/ counts as the folder of its name). The boards' descriptions
# share a floor with the boards that read them (board/), the sensor
# families with the sensors (sensor/), as do the groups of models and the
# accessories.
declare -A floor=([models/core]=0 [models/boards]=1 [models/board]=1
                  [models/cmos]=2 [models/ccd]=2 [models/c2630]=2 [models/sonycmos]=2 [models/sonyccd]=2
                  [models/sensor]=2
                  [models/common]=3 [models/accessory]=4 [models/registry]=5 [models/families]=5)
for group in "$source_dir"/models/group[0-9][0-9]/; do
  group=${group%/}
  floor[models/${group##*/}]=4
done
# The one edge between transports: PCIe cameras read their GenICam
# descriptions with the GenTL transport's description code.
# The edge between sensor families: the CMOS boards' window models are Sony
# sensor descriptions (SonySensor) that the generic CMOS camera runs on their
# CMOS boards (cmos/cmos_window_sensor.h names the factory).
# A board reads its board's description; a sensor reads the sensor
# descriptions where the families keep them today (the Sony CCD board's
# descriptions in sonyccd/, the front-end CCD models' in ccd/).
# The Sony boards and their sensors speak the Sony CMOS transport (bulk
# records, pair lists, the open's chip check) on which the generic camera
# stands: the one edge that reaches a floor above, until those bodies sit
# below the boards.
declare -A allowed=([pcie:gentl]=1 [models/cmos:models/sonycmos]=1
                    [models/board:models/boards]=1
                    [models/sensor:models/sonyccd]=1 [models/sensor:models/ccd]=1
                    [models/board:models/sonycmos]=1
                    [models/sensor:models/sonycmos]=1)
# Calls across the layers that stay for now, each with its reason, as
# from:to:pattern (an extended regular expression on the mangled name).
allowed_calls=(
  # The camera object's USB side: BaseImpl members that the USB transport
  # defines (usb/usb_camera_*.cpp) and the camera object's own code calls.
  # Moving them behind an interface of camera/ is a change of its own.
  'camera:usb:^_ZNK?7vantrel8BaseImpl[0-9]+[A-Za-z]*Usb'
)

# May a folder of rank `from` use one of rank `to`? ("from to" folder names;
# two floors of models/ are compared by their floors.)
crosses() {
  local from=$1 to=$2 table=rank
  if [[ $from == models/* && $to == models/* ]]; then
    table=floor
  else
    from=${from%%/*} to=${to%%/*}
  fi
  local -n ranks=$table
  # An edge the table names holds whatever the floors (the upward ones: the
  # Sony boards and their sensors on the Sony CMOS transport).
  [ -z "${allowed[$from:$to]:-}" ] || return 1
  [ "${ranks[$to]}" -gt "${ranks[$from]}" ] ||
    { [ "${ranks[$to]}" -eq "${ranks[$from]}" ] && [ "$to" != "$from" ] && [ -z "${allowed[$from:$to]:-}" ]; }
}

# Every folder of sources among the given ones has an entry in the table
# named first; `what` names the entry, `shown` is put before the folder.
ranked() {
  local -n table=$1
  local what=$2 shown=$3 folder
  shift 3
  for folder in "$@"; do
    folder=${folder%/}
    [ -n "$(find "$folder" \( -name '*.h' -o -name '*.cpp' \) -print -quit)" ] || continue
    if [ -z "${table[$folder]:-}" ]; then
      echo "layering: $shown$folder/ has no $what (give it one in $(basename "$0") and ARCHITECTURE.md)"
      status=1
    fi
  done
}

status=0
cd "$source_dir"
ranked floor floor '' models/*/
while IFS= read -r hit; do
  file=${hit%%:*}
  from=${file%%/*}
  [[ $hit =~ \#include\ \"([a-z]+)/ ]] && to=${BASH_REMATCH[1]}
  [ -n "${rank[$from]:-}" ] && [ -n "${rank[$to]:-}" ] || continue
  if [ "$from" = models ]; then
    from=${file#models/}
    from=models/${from%%[/.]*}
  fi
  if [ "$to" = models ] && [[ $hit =~ \#include\ \"models/([a-z0-9_]+)[/.] ]]; then
    to=models/${BASH_REMATCH[1]}
  fi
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
ranked app_rank layer app/ */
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
# reference checked against it. Pairs are passed in as "folder=rank" words;
# an object of models/ belongs to its floor.
ranks=$(for f in "${!rank[@]}"; do printf '%s=%s ' "$f" "${rank[$f]}"; done)
floors=$(for f in "${!floor[@]}"; do printf '%s=%s ' "$f" "${floor[$f]}"; done)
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
} | awk -v ranks="$ranks" -v floors="$floors" -v edges="$edges" -v calls="${allowed_calls[*]}" '
  BEGIN {
    n = split(ranks, r, " ")
    for (i = 1; i <= n; i++) { split(r[i], kv, "="); rank[kv[1]] = kv[2] }
    n = split(floors, r, " ")
    for (i = 1; i <= n; i++) { split(r[i], kv, "="); floor[kv[1]] = kv[2] }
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
    if (folder == "models") { folder = file; sub(/^models\//, "", folder); sub(/[\/.].*/, "", folder); folder = "models/" folder }
  }
  $1 == "D" { if ($3 ~ /^[TDBRGS]$/) home[$4] = folder; next }
  !($4 in home) { next }
  {
    to = home[$4]
    if (to == folder) next
    if (folder in floor && to in floor) { from = folder; up = floor[to]; own = floor[folder] }
    else {
      from = folder; sub(/\/.*/, "", from); sub(/\/.*/, "", to)
      if (to == from || !(to in rank) || !(from in rank)) next
      up = rank[to]; own = rank[from]
    }
    if (up < own || ((from ":" to) in edge)) next
    for (i = 1; i <= ncalls; i++)
      if (callFrom[i] == from && callTo[i] == to && $4 ~ callPattern[i]) next
    print "layering: " file " calls " $4 " of " to "/"
  }' | sort -u | c++filt)
if [ -n "$calls" ]; then
  echo "$calls"
  status=1
fi
exit $status
