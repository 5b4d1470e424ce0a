#!/usr/bin/env bash
# The format check on a throw-away repository: a branch whose change is
# formatted passes, a misformatted line fails it, --fix mends it, and a file
# the change does not touch is not checked.
set -euo pipefail
src=$1
check=$src/scripts/check-format.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
git init -q -b main repo && cd repo
git config user.email test@localhost && git config user.name test
mkdir scripts && cp "$check" scripts/ && cp "$src/.clang-format" .
printf 'int  old_and_untouched( ) ;\n' > old.cpp
git add -A && git commit -q -m base
git checkout -q -b change

expect() {
  local want=$1; shift
  if "$@" >out.log 2>&1; then got=0; else got=1; fi
  if [ "$got" != "$want" ]; then
    echo "FAILED: '$*' exited $got, expected $want"; cat out.log; exit 1
  fi
}

printf 'int Formatted(int a) { return a + 1; }\n' > good.cpp
expect 0 bash scripts/check-format.sh
git add good.cpp && git commit -q -m good
expect 0 bash scripts/check-format.sh

printf 'int Formatted(int a) { return a + 1; }\nint  misformatted( int a ){return a;}\n' > good.cpp
expect 1 bash scripts/check-format.sh
git commit -q -am bad
expect 1 bash scripts/check-format.sh
printf 'int   x;\n' > new_file.h
expect 1 bash scripts/check-format.sh
expect 0 bash scripts/check-format.sh --fix
expect 0 bash scripts/check-format.sh
grep -qx 'int misformatted(int a) { return a; }' good.cpp || { echo "FAILED: --fix did not format"; exit 1; }
grep -qx 'int  old_and_untouched( ) ;' old.cpp || { echo "FAILED: an untouched file was changed"; exit 1; }
echo "format check: all cases passed"
