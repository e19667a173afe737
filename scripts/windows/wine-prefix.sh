# Sourced by the Wine test scripts: a temporary Wine prefix of their own, quiet and
# removed on exit, and the counting of passed, failed and skipped checks. The caller
# sets `arch` before reporting.
work=$(mktemp -d)
# No .NET, no browser engine, and no menu entries on the Linux desktop for the
# prefix's programs (winemenubuilder would write them into the user's home).
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" WINEARCH=win64
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# Makes the prefix WINEPREFIX names and waits until its first start has settled:
# wineboot returns while the prefix's services, device set-up and helpers are still
# at work (here about five more seconds), and a program started meanwhile competes
# with them for the new window system and registry.
boot_prefix() {
  timeout 600 wineboot -i >/dev/null 2>&1 || true
  timeout 120 wineserver -w >/dev/null 2>&1 || true
}

failures=0
skipped=0
fail() {
  echo "FAIL [$arch]: $*"
  failures=$((failures + 1))
}
pass() { echo "ok   [$arch]: $*"; }
