#!/usr/bin/env bash
# Static check of a Windows build of the stand-in host library:
#
#   scripts/windows/check-host-library.sh ARCH TSXAPI_DLL EXPORT_GENERATOR
#
# tsxapi.dll must name itself tsxapi.dll and export, undecorated, exactly the names
# that the export generator (qm_standin_exports of a Linux build) lists from the one
# host API name table: the 315 host functions and the control interface entry.
set -euo pipefail

arch=$1 library=$2 generator=$3
case "$arch" in
x86) triplet=i686-w64-mingw32 ;;
x64) triplet=x86_64-w64-mingw32 ;;
*)
  echo "usage: $0 x86|x64 TSXAPI_DLL EXPORT_GENERATOR" >&2
  exit 2
  ;;
esac

expected_file=$(mktemp)
trap 'rm -f "$expected_file"' EXIT
"$generator" module-definition "$expected_file"
expected=$(sed -n '/^EXPORTS$/,$p' "$expected_file" | sed '1d; s/^ *//' | sort)
headers=$("$triplet-objdump" -p "$library")
actual=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" |
  sed -n 's/^[[:space:]]*\[[[:space:]]*[0-9]\+\] \(.*\)$/\1/p' | sort)
name=$(sed -n 's/^Name[[:space:]]\+[0-9a-f]\+[[:space:]]\+\(.*\)$/\1/p' <<<"$headers")

failures=0
if [[ "$name" == tsxapi.dll ]]; then
  echo "ok   [$arch]: the host library names itself tsxapi.dll"
else
  echo "FAIL [$arch]: the host library names itself '$name'"
  failures=1
fi
if [[ "$actual" == "$expected" ]]; then
  echo "ok   [$arch]: tsxapi.dll exports the $(wc -l <<<"$expected") names of the host API list"
else
  echo "FAIL [$arch]: tsxapi.dll's exports differ from the host API list:"
  diff <(echo "$expected") <(echo "$actual") | head -n 20 || true
  failures=1
fi
exit "$failures"
