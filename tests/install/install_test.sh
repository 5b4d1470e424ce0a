#!/usr/bin/env bash
# install_test.sh <build dir> <this folder> <simulator library> <public header>
set -euo pipefail
build=$1 here=$2 sim=$3 header=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" --component vantrel >/dev/null
lib=$(find "$prefix" -name libvantrel.so -path '*/lib*/libvantrel.so' -not -path '*/bin/*' | head -n1)
[ -n "$lib" ] || { echo "libvantrel.so not installed"; exit 1; }
libdir=$(dirname "$lib")
[ -f "$prefix/include/nerilux.h" ] || { echo "header not installed"; exit 1; }

# Only the names the public header declares are defined in the dynamic table.
grep -oE '^NERILUX_API[^(]*\b[A-Za-z_][A-Za-z0-9_]*\(' "$header" |
  sed -E 's/.*[^A-Za-z0-9_]([A-Za-z_][A-Za-z0-9_]*)\($/\1/' | sort -u >"$work/declared"
nm -D --defined-only "$lib" | awk '{print $NF}' | sort -u >"$work/defined"
extra=$(comm -13 "$work/declared" "$work/defined")
missing=$(comm -23 "$work/declared" "$work/defined")
if [ -n "$extra" ] || [ -n "$missing" ]; then
  echo "symbols not in the header:"; echo "$extra"
  echo "header names not defined:"; echo "$missing"
  exit 1
fi

# A library built with the sanitizers needs them in the program too, from the
# compiler that built it (CC): GCC names its runtime in the library, clang
# leaves it to the program.
# The listings are read whole before they are searched: `grep -q` leaving a
# pipe early kills its writer, and under pipefail that reads as "not found".
cc=${CC:-cc}
cflags=() ldflags=()
needed=$(readelf -d "$lib")
undefined=$(nm -D --undefined-only "$lib")
if grep -q 'libasan' <<<"$needed" || grep -q ' __asan_' <<<"$undefined"; then
  cflags+=(-fsanitize=address,undefined)
  # clang's UBSan checks C++ types, whose runtime the C program then links.
  case $("$cc" --version) in *clang*) ldflags+=(-fsanitize-link-c++-runtime -lstdc++) ;; esac
fi
if grep -q 'libtsan' <<<"$needed" || grep -q ' __tsan_' <<<"$undefined"; then
  cflags+=(-fsanitize=thread)
fi

# The simulator beside the installed library, as a test bench installs it.
cp "$sim" "$libdir/"
export VANTREL_SIM=usb:0547:132a
export PKG_CONFIG_PATH=$libdir/pkgconfig
export ASAN_OPTIONS=detect_leaks=0

# shellcheck disable=SC2046
"$cc" -std=c11 -Wall -Werror "${cflags[@]}" "$here/enumerate.c" -o "$work/enumerate" $(pkg-config --cflags --libs vantrel) \
  "${ldflags[@]}"
LD_LIBRARY_PATH=$libdir "$work/enumerate"

cmake -S "$here/consumer" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_C_FLAGS="${cflags[*]}" -DCMAKE_EXE_LINKER_FLAGS="${ldflags[*]}" >/dev/null
cmake --build "$work/consumer" >/dev/null
LD_LIBRARY_PATH=$libdir "$work/consumer/enumerate"
echo "install test passed"
