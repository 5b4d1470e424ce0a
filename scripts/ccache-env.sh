# Sourced by the build scripts: every tree compiles through ccache, keyed on
# paths relative to the checkout, so a fresh clone in another folder (or the
# same sources in another build tree) hits the cache of an earlier one.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
# Debug information names the build folder; with NOHASHDIR the cached object
# keeps the first folder's name, which only debuggers read.
