#!/usr/bin/env bash
# Static checks of a Windows build of the module, without running it:
#
#   scripts/windows/check-module.sh ARCH MODULE      ARCH: x86 or x64
#
# - the export directory names the module Qm.tsx and exports tsxGetData,
#   tsxOnLeftClick, tsxDeactivate and tsxOnRightClick at ordinals 1 to 4, undecorated,
#   and nothing else but qmAutomation;
# - x86: each entry point returns with a plain `ret` (cdecl: the caller removes the
#   arguments; a `ret N` would be stdcall);
# - it imports from system DLLs only (no libstdc++, libgcc or winpthread DLL);
# - its resources: strings 1 and 2, bitmaps 1 and 2 of 34 x 34 pixels, 8 bits, with
#   a 256-colour palette.
set -euo pipefail

arch=$1
module=$2
case "$arch" in
x86) triplet=i686-w64-mingw32 symbol_prefix=_ ;;
x64) triplet=x86_64-w64-mingw32 symbol_prefix= ;;
*)
  echo "usage: $0 x86|x64 MODULE" >&2
  exit 2
  ;;
esac

failures=0
fail() {
  echo "FAIL [$arch]: $*"
  failures=$((failures + 1))
}
pass() { echo "ok   [$arch]: $*"; }

headers=$("$triplet-objdump" -p "$module")

# The export directory: its name, then "[ordinal - base] name" lines.
name=$(sed -n 's/^Name[[:space:]]\+[0-9a-f]\+[[:space:]]\+\(.*\)$/\1/p' <<<"$headers")
[[ "$name" == "Qm.tsx" ]] && pass "export directory names the module Qm.tsx" ||
  fail "export directory names the module '$name', not Qm.tsx"

base=$(sed -n 's/^Ordinal Base[[:space:]]\+\([0-9]\+\)$/\1/p' <<<"$headers")
exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" |
  sed -n 's/^[[:space:]]*\[[[:space:]]*\([0-9]\+\)\] \(.*\)$/\1 \2/p' |
  while read -r index export; do echo "$((index + base)) $export"; done | sort -n)
expected=$'1 tsxGetData\n2 tsxOnLeftClick\n3 tsxDeactivate\n4 tsxOnRightClick'
entries=$(grep -v ' qmAutomation$' <<<"$exports" || true)
[[ "$entries" == "$expected" ]] && pass "ordinals 1 to 4: tsxGetData tsxOnLeftClick tsxDeactivate tsxOnRightClick" ||
  fail "exports are not the four entry points at ordinals 1 to 4:"$'\n'"$exports"
automation=$(sed -n 's/^\([0-9]\+\) qmAutomation$/\1/p' <<<"$exports")
[[ -n "$automation" && "$automation" -gt 4 ]] && pass "qmAutomation exported by name, at ordinal $automation" ||
  fail "qmAutomation is not exported apart from ordinals 1 to 4"

if [[ "$arch" == x86 ]]; then
  for entry in tsxGetData tsxOnLeftClick tsxDeactivate tsxOnRightClick; do
    code=$("$triplet-objdump" -d --no-show-raw-insn "--disassemble=$symbol_prefix$entry" "$module")
    if ! grep -q '[[:space:]]ret' <<<"$code"; then
      fail "$entry: no code found to check its calling convention"
    elif grep -qE '[[:space:]]ret[l]?[[:space:]]+\$' <<<"$code"; then
      fail "$entry removes its own arguments (ret N): not cdecl"
    else
      pass "$entry is cdecl (plain ret)"
    fi
  done
fi

# Imports: system DLLs only.
system_dlls='^(kernel32|user32|gdi32|comctl32|comdlg32|advapi32|shell32|ole32|oleaut32|uxtheme|msvcrt|ntdll)\.dll$'
imports=$(sed -n 's/^[[:space:]]*DLL Name: \(.*\)$/\1/p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort -u)
foreign=$(grep -vE "$system_dlls" <<<"$imports" || true)
[[ -z "$foreign" ]] && pass "imports system DLLs only: $(echo $imports)" ||
  fail "imports DLLs that are not the system's: $(echo $foreign)"

# Resources, as the resource compiler reads them back.
resources=$("$triplet-windres" -i "$module" -O rc 2>&1 || true)
for string in '1, "trueSpace eXtension"' '2, "Quillmere Morph"'; do
  grep -qF "  $string" <<<"$resources" && pass "string $string" || fail "string $string missing"
done
strings=$(sed -n '/^STRINGTABLE/,/^END/p' <<<"$resources" | grep -c '^  [0-9]' || true)
[[ "$strings" == 2 ]] || fail "the string table holds $strings strings, not 2"
for id in 1 2; do
  # The first words of the bitmap: header size 40, width, height, planes | bits << 16,
  # compression, image size, two resolutions, colours used.
  words=$(sed -n "/^$id 2 \/\* RT_BITMAP \*\//,/^END/p" <<<"$resources" | sed -n '3p' |
    tr -d ' L' | tr ',' ' ')
  read -r size width height planes_bits _ _ _ _ <<<"$words"
  colours=$(sed -n "/^$id 2 \/\* RT_BITMAP \*\//,/^END/p" <<<"$resources" | sed -n '4p' |
    tr -d ' L' | cut -d, -f1)
  if [[ "$size" == 0x28 && $((width)) == 34 && $((height)) == 34 &&
    $((planes_bits)) == $(((8 << 16) | 1)) && $((colours)) == 256 ]]; then
    pass "bitmap $id: 34 x 34, 8 bits, 256-colour palette"
  else
    fail "bitmap $id missing or not 34 x 34 x 8 bits with 256 colours ($words / $colours)"
  fi
done

if ((failures)); then
  echo "$failures check(s) of $module failed"
  exit 1
fi
