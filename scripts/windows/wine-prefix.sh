# Sourced by the Wine test scripts: a temporary Wine prefix of their own, quiet and
# removed on exit, and the counting of passed, failed and skipped checks. The caller
# sets `arch` before reporting.
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
skipped=0
fail() {
  echo "FAIL [$arch]: $*"
  failures=$((failures + 1))
}
pass() { echo "ok   [$arch]: $*"; }
