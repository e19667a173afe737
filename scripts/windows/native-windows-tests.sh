#!/usr/bin/env bash
# The plug-in's native windows under Wine, on a virtual screen (Xvfb):
#
#   scripts/windows/native-windows-tests.sh LINUX_BUILD x64|x86...
#
# For each ARCH, qmnative.exe (tests/windows) loads Qm.tsx beside the stand-in
# tsxapi.dll with the native windows (QM_WIDGET_BACKEND unset) and
# - drives the windows as a user does and checks them (owned tool windows, hit
#   tests, dragging, message and input boxes, refused input, the frame field,
#   closing in any order, the host's main window going first), saving a PNG of each
#   window; the x64 run's pictures go to build/screenshots/, the x86 run's to
#   build/screenshots/x86/;
# - checks that every static text and check box shows its whole caption, with the
#   fonts of a Windows (x64) and without them (x86);
# - runs the demo's workflow twice, once through the native controls and once
#   through qmAutomation: both saved scenes must equal, byte for byte, the scene that
#   the Linux build saves from assets/scenarios/demo.qms.
# The x86 runs are skipped, with the reason, where the machine cannot run 32-bit
# programs under Wine (as in wine-tests.sh). Each run is bounded by a timeout, and
# the boxes are answered by the test itself, so no run waits on a box.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)

if (($# < 2)); then
  echo "usage: $0 LINUX_BUILD x64|x86..." >&2
  exit 2
fi
linux=$(cd "$1" && pwd)
shift

if [[ -z "${QM_NATIVE_UNDER_XVFB:-}" ]]; then
  # A screen of our own, of a known size, whatever DISPLAY the caller has.
  QM_NATIVE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$linux" "$@"
fi

source scripts/windows/wine-prefix.sh
unset QM_WIDGET_BACKEND

# A fresh prefix for each architecture's run. The x64 run's has the fonts that a
# Windows has (MS Sans Serif, Tahoma for MS Shell Dlg, ...): Wine's own, from
# fonts-wine, which Debian's Wine 8 does not put in a new prefix (it never opens
# /usr/share/wine/fonts), copied into the prefix's Fonts folder as on Windows. The x86
# run's prefix has none of them but Marlett, the caption buttons' symbols, so the
# module falls back to the faces the system has (DejaVu Sans here) and must still
# show every caption whole. In both, what the system opens for a mailto: address is
# written to the file QM_NATIVE_LINK_LOG names.
prepare_prefix() {
  wineserver -k >/dev/null 2>&1 || true # the previous prefix's, if any
  export WINEPREFIX=$work/prefix-$1
  echo "== native windows: preparing a temporary prefix for $1"
  boot_prefix
  if [[ "$1" == x64 ]]; then
    cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/"
  else
    # Only the symbols of the caption buttons (close box), which every Windows has.
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  fi
  timeout 120 wine reg add 'HKCR\mailto\shell\open\command' /ve /f \
    /d 'cmd.exe /c echo %1>>C:\qm-links.txt' >/dev/null 2>&1 || true
  timeout 120 wineserver -w >/dev/null 2>&1 || true # settled again before the runs
  export QM_NATIVE_LINK_LOG='C:\qm-links.txt'
}

# The reference: the scene that the Linux build saves from the demo.
mkdir -p "$work/linux/build"
(cd "$work/linux" && "$linux/bin/qmhost" "$linux/bin/Qm.tsx" --script "$repo/assets/scenarios/demo.qms" \
  >out.txt 2>&1)
reference=$work/linux/build/demo-face.json

for arch in "$@"; do
  windows=$repo/build/windows-$arch/bin
  dir=$work/$arch
  mkdir -p "$dir/out/screenshots"
  cp "$windows/qmnative.exe" "$windows/tsxapi.dll" "$windows/Qm.tsx" "$windows/qmload.exe" \
    "$repo/assets/scenes/face.json" "$dir/"
  prepare_prefix "$arch"
  echo "== native windows: $arch"
  status=0
  (cd "$dir" && timeout 120 wine ./qmload.exe >/dev/null 2>probe.txt) || status=$?
  if [[ "$status" != 2 ]]; then
    if [[ "$arch" == x86 ]]; then
      echo "SKIP [$arch]: this machine cannot run 32-bit Windows programs under Wine (status $status)"
      skipped=$((skipped + 1))
      continue
    fi
    fail "Wine cannot run the $arch programs (status $status)"
    continue
  fi
  for mode in native automation; do
    status=0
    (cd "$dir" && timeout 300 wine ./qmnative.exe ./Qm.tsx face.json out "$mode" \
      >"$mode.txt" 2>&1) || status=$?
    sed "s/^/  [$arch $mode] /" "$dir/$mode.txt"
    [[ "$status" == 0 ]] && pass "qmnative $mode: every check held" ||
      fail "qmnative $mode: status $status"
    if cmp -s "$reference" "$dir/out/demo-$mode.json"; then
      pass "the demo driven by $mode input saves the Linux demo's scene, byte for byte"
    else
      fail "the demo driven by $mode input saves another scene than the Linux demo"
    fi
  done
  pictures=$repo/build/screenshots
  [[ "$arch" == x64 ]] || pictures=$pictures/$arch
  mkdir -p "$pictures"
  cp "$dir"/out/screenshots/*.png "$pictures/" 2>/dev/null || fail "no screenshots were taken"
  echo "   screenshots: $pictures"
done

echo "Native window tests: $failures failed, $skipped architecture(s) skipped"
((failures == 0))
