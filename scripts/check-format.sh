#!/usr/bin/env bash
# Checks that the C and C++ files a change touches are formatted as
# .clang-format says. The change is everything since the merge base with the
# main branch (committed, staged or not, and new files not yet added); on main
# itself that is what is not committed yet. Usage: check-format.sh [base-ref]
#   --fix  formats those files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
if [ "${1:-}" = --fix ]; then fix=1; shift; fi
format=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$format" ] || { echo "check-format: clang-format-14 is not installed" >&2; exit 1; }

base_ref=${1:-}
if [ -z "$base_ref" ]; then
  for ref in origin/main main; do
    if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then base_ref=$ref; break; fi
  done
fi
base=$(git merge-base HEAD "${base_ref:-HEAD}" 2>/dev/null || git rev-parse HEAD)

files=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] && files+=("$file")
done < <({ git diff -z --name-only --diff-filter=ACMR "$base" -- '*.c' '*.cpp' '*.h'
           git ls-files -z --others --exclude-standard -- '*.c' '*.cpp' '*.h'; } | sort -zu)

[ ${#files[@]} -gt 0 ] || { echo "check-format: no C or C++ file changed"; exit 0; }
if [ $fix = 1 ]; then
  "$format" -i "${files[@]}"
  exit 0
fi
if ! "$format" --dry-run --Werror "${files[@]}"; then
  echo "check-format: run scripts/check-format.sh --fix to format the files above" >&2
  exit 1
fi
echo "check-format: ${#files[@]} changed files formatted"
